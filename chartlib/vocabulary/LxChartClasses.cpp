#include "LxChartClasses.h"

#include "LxChartConsts.h"
#include "LxCommonConsts.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLabel.h"
#include "TLxChartLabelMetaData.h"
#include "TLxChartLegend.h"
#include "TLxChartLayer.h"
#include "TLxChartPanel.h"
#include "TLxChartShadow.h"
#include "TLxAreaChart.h"
#include "TLxArrowChart.h"
#include "TLxBarChart.h"
#include "TLxPieChart.h"
#include "TLxChart.h"
#include "TLxChartPointInfo.h"
#include "TLxDefaultShape.h"
#include "TLxPointChart.h"
#include "TLxShapeChart.h"
#include "TLxEQChart.h"
#include "TLxGuideChart.h"
#include "TLxGuideChartBrush.h"
#include "TLxChartInChart.h"
#include "TLxGraphChart.h"
#include "TLxGuideChartPen.h"
#include "TLxLineChart.h"
#include "TLxLineChartPen.h"
#include "TPersistentClass.h"

namespace lx {

namespace {

void RegisterAll()
{
    RegisterCommonConstsTypes();
    RegisterChartConstsTypes();
    RegisterClass<TLxChartLayer>();
    RegisterClass<TLxChartGradient>();
    RegisterClass<TLxChartShadow>();
    RegisterClass<TLxChartHeader>();
    RegisterClass<TLxChartLabelMetaData>();
    RegisterClass<TLxChartLabel>();
    RegisterClass<TLxChartLegend>();
    RegisterClass<TLxLineChartPen>();
    RegisterClass<TLxChart>();
    RegisterClass<TLxCustomLineChart>();
    RegisterClass<TLxLineChart>();
    RegisterClass<TLxAreaChart>();
    RegisterClass<TLxChartPointInfo>();
    RegisterClass<TLxDefaultShape>();
    RegisterClass<TLxPointChart>();
    RegisterClass<TLxShapeChart>();
    RegisterClass<TLxArrowChart>();
    RegisterClass<TLxBarChart>();
    RegisterClass<TLxPieChart>();
    RegisterClass<TLxGuideChartPen>();
    RegisterClass<TLxGuideChartBrush>();
    RegisterClass<TLxEQChart>();
    RegisterClass<TLxGuideChart>();
    RegisterClass<TLxGraphChart>();
    RegisterClass<TLxChartInChart>();
    RegisterClass<TLxChartPanel>();
}

} // namespace

void RegisterChartClasses()
{
    static const bool registered = (RegisterAll(), true);
    (void)registered;
}

} // namespace lx
