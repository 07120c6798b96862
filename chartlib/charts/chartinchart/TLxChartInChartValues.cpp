#include "TLxChartInChartValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lx {

TLxChartInChartValues::TLxChartInChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                             const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(4);
}

TLxChartInChartValue *TLxChartInChartValues::AddFrame(const TLxRect &Rect, const QString &Caption,
                                                      TColor Color)
{
    const std::array<double, 4> numbers{Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top};
    return static_cast<TLxChartInChartValue *>(TLxChartValues::Add(numbers, Caption, Color));
}

TLxChartInChartValue *TLxChartInChartValues::Add()
{
    return AddFrame(TLxRect{0, 0, TLxChartInChartValue::DefaultSize, TLxChartInChartValue::DefaultSize},
                    QString(), TColor(-1));
}

TLxChartInChartValue *TLxChartInChartValues::Add(TLxCustomChart *Chart, const TLxRect &Rect,
                                                 const QString &Caption, TColor Color)
{
    BeginUpdate();
    TLxChartInChartValue *value = nullptr;
    try {
        value = AddFrame(Rect, Caption, Color);
        value->SetSubChart(Chart);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return value;
}

TLxChartInChartValue *TLxChartInChartValues::Add(TLxChartType ChartType, const TLxRect &Rect,
                                                 const QString &Caption, TColor Color)
{
    BeginUpdate();
    TLxChartInChartValue *value = nullptr;
    try {
        value = AddFrame(Rect, Caption, Color);
        value->SetSubChartType(ChartType);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return value;
}

std::unique_ptr<TLxChartValues> TLxChartInChartValues::Create(TPersistent *Owner,
                                                              const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxChartInChartValues>(Owner, ItemClass);
}

double TLxChartInChartValues::GetAxisMaximum(int Dim)
{
    if (Dim != 0 && Dim != 1)
        return TLxChartValues::GetAxisMaximum(Dim);
    double maximum = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < Count(); ++i) {
        const TLxChartValue *frame = Items(i);
        const double start = frame->GetValue(Dim);
        const double far = start + frame->GetValue(Dim + 2);
        if (std::isfinite(start) && std::isfinite(far))
            maximum = std::max({maximum, start, far});
    }
    return std::isfinite(maximum) ? maximum : TLxChartValues::GetAxisMaximum(Dim);
}

} // namespace lx
