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
    // The exact C++ class: a subclass without a meta-object of its own shares its base's.
    const std::type_info *Exact;
};

template<class T>
TChartKind Kind(TLxChartType Type)
{
    return {Type, TPersistentClass::Of<T>(), &typeid(T)};
}

// The kinds this library provides, in the order of their identifiers.
const std::array<TChartKind, 7> &ChartKinds()
{
    static const std::array<TChartKind, 7> kinds{{
        Kind<TLxAreaChart>(ctAreaChart),
        Kind<TLxArrowChart>(ctArrowChart),
        Kind<TLxBarChart>(ctBarChart),
        Kind<TLxLineChart>(ctLineChart),
        Kind<TLxPieChart>(ctPieChart),
        Kind<TLxPointChart>(ctPointChart),
        Kind<TLxShapeChart>(ctShapeChart),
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
    for (const TChartKind &kind : ChartKinds())
        if (*kind.Exact == typeid(*Chart))
            return kind.Type;
    return ctCustom;
}

} // namespace lx
