#include "LxCharts.h"

#include "LxChartClasses.h"

#include <array>
#include <utility>

namespace lx {

namespace {

struct TChartKind
{
    TLxChartType Type;
    TPersistentClass Class;
};

// The kinds this library provides, in the order of their identifiers.
const std::array<TChartKind, 6> &ChartKinds()
{
    static const std::array<TChartKind, 6> kinds{{
        {ctAreaChart, TPersistentClass::Of<TLxAreaChart>()},
        {ctBarChart, TPersistentClass::Of<TLxBarChart>()},
        {ctLineChart, TPersistentClass::Of<TLxLineChart>()},
        {ctPieChart, TPersistentClass::Of<TLxPieChart>()},
        {ctEQChart, TPersistentClass::Of<TLxEQChart>()},
        {ctGuideChart, TPersistentClass::Of<TLxGuideChart>()},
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
    const QMetaObject *meta = Chart->metaObject();
    for (const TChartKind &kind : ChartKinds())
        if (kind.Class.MetaObject == meta)
            return kind.Type;
    return ctCustom;
}

} // namespace lx
