#pragma once

#include "LxChartlibExport.h"

// The concrete chart components: the values of points with two and three numbers and with a
// picture index, the generic chart, the line, area, bar, pie, point, shape, arrow, EQ (level
// meter) and guide charts with their values, and the map between chart classes and their
// identifiers.

#include "LxChartConsts.h"
#include "TLx2DChartValue.h"
#include "TLx2DChartValues.h"
#include "TLx2DImageChartValue.h"
#include "TLx2DImageChartValues.h"
#include "TLx3DChartValue.h"
#include "TLx3DChartValues.h"
#include "TLxAreaChart.h"
#include "TLxArrowChart.h"
#include "TLxArrowChartValue.h"
#include "TLxArrowChartValues.h"
#include "TLxBarChart.h"
#include "TLxBarChartValue.h"
#include "TLxBarChartValues.h"
#include "TLxChart.h"
#include "TLxChartPointInfo.h"
#include "TLxCustomLineChart.h"
#include "TLxCustomPointChart.h"
#include "TLxDefaultShape.h"
#include "TLxEQChart.h"
#include "TLxEQChartValue.h"
#include "TLxEQChartValues.h"
#include "TLxGuideChart.h"
#include "TLxGuideChartBrush.h"
#include "TLxGuideChartPen.h"
#include "TLxGuideChartValue.h"
#include "TLxGuideChartValues.h"
#include "TLxLineChart.h"
#include "TLxLineChartPen.h"
#include "LxGraphCharts.h"
#include "TLxChartInChart.h"
#include "TLxChartInChartValue.h"
#include "TLxChartInChartValues.h"
#include "TLxPointChart.h"
#include "TLxShapeChart.h"
#include "TLxShapeChartValue.h"
#include "TLxShapeChartValues.h"
#include "TLxPieChart.h"
#include "TLxPieChartValue.h"
#include "TLxPieChartValues.h"
#include "TPersistentClass.h"

namespace lx {

class TLxCustomChart;

// The chart class of an identifier (its Create makes a chart of it), or nullptr for
// ctCustom and for kinds this library does not provide.
LX_CHARTLIB_EXPORT const TPersistentClass *GetChartClass(TLxChartType ChartType);
// The identifier of a chart's exact class; ctCustom for no chart, for the generic chart and
// for classes derived from the listed ones.
LX_CHARTLIB_EXPORT TLxChartType GetChartType(const TLxCustomChart *Chart);

} // namespace lx
