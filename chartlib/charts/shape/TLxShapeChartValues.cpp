#include "TLxShapeChartValues.h"

#include "TLxShapeChart.h"

#include <algorithm>

namespace lx {

TLxShapeChartValues::TLxShapeChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                         const TConstruction &Construction)
    : TLx2DImageChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(TLxShapeChartValue::NumberCount);
}

template<class TAdd>
TLxShapeChartValue *TLxShapeChartValues::AddInBracket(TAdd &&AddValue)
{
    BeginUpdate();
    try {
        TLxShapeChartValue *value = AddValue();
        EndUpdate();
        return value;
    } catch (...) {
        EndUpdate();
        throw;
    }
}

TLxShapeChartValue *TLxShapeChartValues::Add(double X, double Y, const QString &Caption,
                                             TColor Color, int ImageIndex)
{
    return AddInBracket([&] {
        auto *value = static_cast<TLxShapeChartValue *>(TLxChartValues::Add({X, Y}, Caption, Color));
        value->SetImageIndex(ImageIndex);
        return value;
    });
}

TLxShapeChartValue *TLxShapeChartValues::Add(const TLxRect &Rect, TLxShapeStyle Style,
                                             const QString &Caption, TColor Color, int ImageIndex)
{
    return AddInBracket([&] {
        auto *value = static_cast<TLxShapeChartValue *>(
            TLxChartValues::Add({Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}, Caption, Color));
        value->SetStyle(Style);
        value->SetImageIndex(ImageIndex);
        return value;
    });
}

void TLxShapeChartValues::ReadStreamedItem(const QJsonValue &Value, const QString &Path)
{
    FReadingItems = true;
    try {
        TLx2DImageChartValues::ReadStreamedItem(Value, Path);
    } catch (...) {
        FReadingItems = false;
        throw;
    }
    FReadingItems = false;
}

void TLxShapeChartValues::Notify(TGCollectionItem *Item, TCollectionNotification Action)
{
    auto *value = dynamic_cast<TLxShapeChartValue *>(Item);
    if (Action == cnAdded && value && !FReadingItems) {
        const auto *chart = dynamic_cast<TLxCustomPointChart *>(Owner());
        if (const TLxChartPointInfo *info = chart ? chart->PointsInfo() : nullptr) {
            value->SetBrush(info->Brush());
            value->SetPen(info->Pen());
            value->SetStyle(info->Style());
            value->SetWidth(info->Width());
            value->SetHeight(info->Height());
        }
        const auto *shapes = dynamic_cast<TLxShapeChart *>(Owner());
        if (const TLxDefaultShape *shape = shapes ? shapes->DefaultShape() : nullptr) {
            value->SetFont(shape->Font());
            value->SetAlignment(shape->Alignment());
        }
    }
    TLx2DImageChartValues::Notify(Item, Action);
}

double TLxShapeChartValues::FarEdge(const TLxChartValue *Item, int Dim) const
{
    const int size = Dim == XDim() ? WidthDim() : HeightDim();
    return Item->GetValue(Dim) + Item->GetValue(size);
}

double TLxShapeChartValues::GetValueDimMaximum(const TLxChartValue *Item, int Dim) const
{
    if (Dim != XDim() && Dim != YDim())
        return TLx2DImageChartValues::GetValueDimMaximum(Item, Dim);
    return std::max(Item->GetValue(Dim), FarEdge(Item, Dim));
}

double TLxShapeChartValues::GetValueDimMinimum(const TLxChartValue *Item, int Dim) const
{
    if (Dim != XDim() && Dim != YDim())
        return TLx2DImageChartValues::GetValueDimMinimum(Item, Dim);
    return std::min(Item->GetValue(Dim), FarEdge(Item, Dim));
}

std::unique_ptr<TLxChartValues> TLxShapeChartValues::Create(TPersistent *Owner,
                                                            const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxShapeChartValues>(Owner, ItemClass);
}

} // namespace lx
