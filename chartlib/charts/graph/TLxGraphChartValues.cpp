#include "TLxGraphChartValues.h"

#include "TLxGraphChart.h"

#include <array>

namespace lx {

TLxGraphChartValues::TLxGraphChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                         const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(5);
    SetSortByDimension(LevelDim);
}

TLxGraphChartValue *TLxGraphChartValues::AddNode(double X, double Y, double Width, double Height,
                                                 double Level, const QString &Caption, TColor Color)
{
    const std::array<double, 5> numbers{X, Y, Width, Height, Level};
    return static_cast<TLxGraphChartValue *>(TLxChartValues::Add(numbers, Caption, Color));
}

TLxGraphChartValue *TLxGraphChartValues::Add()
{
    return AddNode(0, 0, TLxGraphChartValue::DefaultSize, TLxGraphChartValue::DefaultSize, 0,
                   QString(), TColor(-1));
}

TLxGraphChartValue *TLxGraphChartValues::Add(double Value, const QString &Caption, TColor Color)
{
    return AddNode(0, 0, TLxGraphChartValue::DefaultSize, TLxGraphChartValue::DefaultSize, Value,
                   Caption, Color);
}

TLxGraphChartValue *TLxGraphChartValues::Add(double X, double Y, const QString &Caption, TColor Color)
{
    return AddNode(X, Y, TLxGraphChartValue::DefaultSize, TLxGraphChartValue::DefaultSize, 0,
                   Caption, Color);
}

TLxGraphChartValue *TLxGraphChartValues::Add(const TLxRect &Rect, const QString &Caption, TColor Color)
{
    return AddNode(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, 0,
                   Caption, Color);
}

std::unique_ptr<TLxChartValues> TLxGraphChartValues::Create(TPersistent *Owner,
                                                            const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxGraphChartValues>(Owner, ItemClass);
}

double TLxGraphChartValues::GetValueDimMaximum(const TLxChartValue *Item, int Dim) const
{
    if (Dim == TLxGraphChartValue::XDim)
        return Item->GetValue(Dim) + Item->GetValue(TLxGraphChartValue::WidthDim);
    if (Dim == TLxGraphChartValue::YDim)
        return Item->GetValue(Dim) + Item->GetValue(TLxGraphChartValue::HeightDim);
    return TLxChartValues::GetValueDimMaximum(Item, Dim);
}

void TLxGraphChartValues::Assign(const TPersistent *Source)
{
    TLxChartValues::Assign(Source);
    if (dynamic_cast<const TLxGraphChartValues *>(Source) && Source != this)
        for (int i = 0; i < Count(); ++i)
            Items(i)->Links()->Loaded();
}

void TLxGraphChartValues::LevelChanged(TLxGraphChartValue *Value)
{
    if (auto *chart = dynamic_cast<TLxGraphChart *>(Owner()))
        chart->LevelChanged(Value);
}

void TLxGraphChartValues::LinksNotify(TLxGraphChartLink *Link, TCollectionNotification Action)
{
    if (auto *chart = dynamic_cast<TLxGraphChart *>(Owner()))
        chart->LinksNotify(Link, Action);
}

void TLxGraphChartValues::LinksUpdate(TLxGraphChartLink *Link)
{
    if (auto *chart = dynamic_cast<TLxGraphChart *>(Owner()))
        chart->LinksUpdate(Link);
}

} // namespace lx
