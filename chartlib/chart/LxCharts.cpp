#include "LxCharts.h"

#include "LxChartClasses.h"

#include <array>
#include <typeinfo>
#include <utility>

namespace lx {

namespace {

struct TChartKind
{
    TLxChartType Type;
    TPersistentClass Class;
    // The exact class: a subclass without a meta-object of its own shares its base's.
    const std::type_info *Exact;

    template<class T>
    static TChartKind Of(TLxChartType Type)
    {
        return {Type, TPersistentClass::Of<T>(), &typeid(T)};
    }
};

// The kinds this library provides, in the order of their identifiers.
const std::array<TChartKind, 11> &ChartKinds()
{
    static const std::array<TChartKind, 11> kinds{{
        TChartKind::Of<TLxAreaChart>(ctAreaChart),
        TChartKind::Of<TLxArrowChart>(ctArrowChart),
        TChartKind::Of<TLxBarChart>(ctBarChart),
        TChartKind::Of<TLxLineChart>(ctLineChart),
        TChartKind::Of<TLxPieChart>(ctPieChart),
        TChartKind::Of<TLxPointChart>(ctPointChart),
        TChartKind::Of<TLxShapeChart>(ctShapeChart),
        TChartKind::Of<TLxEQChart>(ctEQChart),
        TChartKind::Of<TLxGuideChart>(ctGuideChart),
        TChartKind::Of<TLxGraphChart>(ctGraphChart),
        TChartKind::Of<TLxChartInChart>(ctChartInChart),
    }};
    return kinds;
}

} // namespace

const TPersistentClass *GetChartClass(TLxChartType ChartType)
{
    RegisterChartClasses();
    for (const TChartKind &kind : ChartKinds())
        if (kind.Type == ChartType)
            return &kind.Class;
    return nullptr;
}

TLxChartType GetChartType(const TLxCustomChart *Chart)
{
    if (!Chart)
        return ctCustom;
    const std::type_info &exact = typeid(*Chart);
    for (const TChartKind &kind : ChartKinds())
        if (*kind.Exact == exact)
            return kind.Type;
    return ctCustom;
}

} // namespace lx
