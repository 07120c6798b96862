#include "TLxGraphChartValues.h"

#include "TLxGraphChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
    if (!Sorted() || SortByDimension() != LevelDim)
        return static_cast<TLxGraphChartValue *>(TLxChartValues::Add(numbers, Caption, Color));
    // Appended unsorted, then moved behind the nodes of its level: the nodes of one level
    // keep the order in which they were added, which the layout shows.
    SetSorted(false);
    TLxGraphChartValue *node = nullptr;
    try {
        node = static_cast<TLxGraphChartValue *>(TLxChartValues::Add(numbers, Caption, Color));
    } catch (...) {
        SetSorted(true);
        throw;
    }
    SetSorted(true);
    const int last = Count() - 1;
    const int place = PlaceAfterLevel(Level, last);
    if (place != last)
        Move(last, place);
    return node;
}

int TLxGraphChartValues::PlaceAfterLevel(double Level, int Count) const
{
    const bool ascending = SortOrder() == LxCommonConsts::soAscending;
    int lo = 0;
    int hi = Count;
    while (lo < hi) {
        const int m = lo + (hi - lo) / 2;
        const double level = Items(m)->GetValue(LevelDim);
        if (ascending ? !(Level < level) : !(Level > level))
            lo = m + 1;
        else
            hi = m;
    }
    return lo;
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

double TLxGraphChartValues::GetAxisMaximum(int Dim)
{
    if (Dim != TLxGraphChartValue::XDim && Dim != TLxGraphChartValue::YDim)
        return TLxChartValues::GetAxisMaximum(Dim);
    const int sizeDim = Dim == TLxGraphChartValue::XDim ? TLxGraphChartValue::WidthDim
                                                        : TLxGraphChartValue::HeightDim;
    double maximum = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < Count(); ++i) {
        const TLxChartValue *node = Items(i);
        const double start = node->GetValue(Dim);
        const double far = start + node->GetValue(sizeDim);
        if (std::isfinite(start) && std::isfinite(far))
            maximum = std::max({maximum, start, far});
    }
    return std::isfinite(maximum) ? maximum : TLxChartValues::GetAxisMaximum(Dim);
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
