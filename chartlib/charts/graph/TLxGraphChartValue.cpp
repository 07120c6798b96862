#include "TLxGraphChartValue.h"

#include "TLxGraphChart.h"
#include "TLxGraphChartValues.h"

#include <cmath>

namespace lx {

TLxGraphChartValue::TLxGraphChartValue()
    : FLinks(std::make_unique<TLxGraphChartLinks>(this))
{
}

TLxGraphChartValue::~TLxGraphChartValue()
{
    // The links go first, while the node is whole: they may report to it as they leave.
    FLinks.reset();
}

TLxGraphChartValues *TLxGraphChartValue::Collection() const
{
    return dynamic_cast<TLxGraphChartValues *>(TLxChartValue::Collection());
}

int TLxGraphChartValue::Level() const
{
    const double level = GetValue(LevelDim);
    return std::isfinite(level) ? int(std::trunc(level)) : 0;
}

void TLxGraphChartValue::SetLinks(const TLxGraphChartLinks *Value)
{
    FLinks->Assign(Value);
}

bool TLxGraphChartValue::ShapeRect(TLxRect &Rect) const
{
    const double x = X(), y = Y(), w = Width(), h = Height();
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return false;
    Rect = TLxRect{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
    return true;
}

TLxGraphChartValue *TLxGraphChartValue::AddChild(const QString &Caption)
{
    TLxGraphChartValues *values = Collection();
    if (!values)
        return nullptr;
    const int level = Level();
    // Made on its level at once: a sorted collection puts it after the nodes of that level.
    TLxGraphChartValue *child = values->Add(level + 1, Caption);
    TLxGraphChartLink *link = FLinks->Add();
    link->SetValue(child);
    link->SetCaption(Caption);
    if (auto *chart = dynamic_cast<TLxGraphChart *>(values->Owner()))
        link->ArrangeConnection(chart->Orientation());
    return child;
}

bool TLxGraphChartValue::Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const
{
    TLxRect shape;
    const bool hit = ShapeRect(shape) && shape.Left <= Rect.Right && Rect.Left <= shape.Right
        && shape.Top <= Rect.Bottom && Rect.Top <= shape.Bottom;
    return SelectionResult(hit, Action);
}

void TLxGraphChartValue::Assign(const TPersistent *Source)
{
    if (auto *source = dynamic_cast<const TLxGraphChartValue *>(Source); source && source != this)
        FLinks->Assign(source->FLinks.get());
    TLxChartValue::Assign(Source);
}

void TLxGraphChartValue::Loaded()
{
    TLxChartValue::Loaded();
    FLinks->Loaded();
}

void TLxGraphChartValue::ValueChanged(int Index)
{
    TLxChartValue::ValueChanged(Index);
    if (Index == LevelDim)
        LevelChanged();
}

void TLxGraphChartValue::LevelChanged()
{
    const int level = Level();
    for (int i = FLinks->Count() - 1; i >= 0; --i) {
        const TLxGraphChartValue *target = FLinks->Items(i)->Value();
        if (target && target->Level() <= level)
            FLinks->Delete(i);
    }
    if (TLxGraphChartValues *values = Collection())
        values->LevelChanged(this);
}

void TLxGraphChartValue::LinksNotify(TLxGraphChartLink *Link, TCollectionNotification Action)
{
    if (TLxGraphChartValues *values = Collection())
        values->LinksNotify(Link, Action);
}

void TLxGraphChartValue::LinksUpdate(TLxGraphChartLink *Link)
{
    if (TLxGraphChartValues *values = Collection())
        values->LinksUpdate(Link);
}

} // namespace lx
