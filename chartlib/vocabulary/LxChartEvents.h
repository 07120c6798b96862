#pragma once

// Callback types and class references of the chart panel and its charts.

#include "LxChartConsts.h"
#include "TLxClassReference.h"
#include "TObject.h"
#include "TRect.h"

#include <QString>

#include <functional>

namespace lx {

class TCanvas;
class TStrings;
class TLxChartAxis;
class TLxChartGraphic;
class TLxChartValue;
class TLxChartValues;
class TLxCustomChart;
class TLx2DChartValue;
class TLx3DChartValue;
class TLx2DImageChartValue;
class TLxArrowChartValue;
class TLxBarChartValue;
class TLxChartInChartValue;
class TLxEQChartValue;
class TLxGuideChartValue;
class TLxPieChartValue;
class TLxShapeChartValue;
class TLxGraphChartValue;

using TLxChartEvent = std::function<void(TObject *Sender, TLxCustomChart *Chart)>;
// Raised before a part is drawn; a handler that clears DoDraw suppresses the part's drawing
// and its after-drawing event.
using TLxChartDrawingEvent =
    std::function<void(TObject *Sender, TCanvas *Canvas, const TRect &ARect, bool &DoDraw)>;
using TLxChartDrawEvent = std::function<void(TObject *Sender, TCanvas *Canvas, const TRect &ARect)>;
using TLxChartValueEvent =
    std::function<void(TObject *Sender, TLxCustomChart *Chart, TLxChartValue *Value)>;
using TLxChartValueEvent2 = std::function<void(TObject *Sender, TLxChartValue *Value)>;
using TLx2DChartValueEvent = std::function<void(TObject *Sender, TLx2DChartValue *Value)>;
using TLx3DChartValueEvent = std::function<void(TObject *Sender, TLx3DChartValue *Value)>;
using TLx2DImageChartValueEvent =
    std::function<void(TObject *Sender, TLx2DImageChartValue *Value)>;
using TLxArrowChartValueEvent = std::function<void(TObject *Sender, TLxArrowChartValue *Value)>;
using TLxBarChartValueEvent = std::function<void(TObject *Sender, TLxBarChartValue *Value)>;
using TLxChartInChartValueEvent =
    std::function<void(TObject *Sender, TLxChartInChartValue *Value)>;
using TLxEQChartValueEvent = std::function<void(TObject *Sender, TLxEQChartValue *Value)>;
using TLxGuideChartValueEvent = std::function<void(TObject *Sender, TLxGuideChartValue *Value)>;
using TLxPieChartValueEvent = std::function<void(TObject *Sender, TLxPieChartValue *Value)>;
using TLxShapeChartValueEvent = std::function<void(TObject *Sender, TLxShapeChartValue *Value)>;
using TLxGraphChartValueEvent = std::function<void(TObject *Sender, TLxGraphChartValue *Value)>;
using TLxChartAxisEvent = std::function<void(TObject *Sender, TLxChartAxis *Axis)>;
using TLxChartAxisUpdateEvent =
    std::function<void(TObject *Sender, TLxChartAxis *Axis, bool &Handled)>;
using TGetTextDimMethod = std::function<int(const QString &Text)>;
using TValuesSortCompare = int (*)(TLxChartValues *List, int Index1, int Index2);

// Class references: TLxCustomChartClass::Of<TLxLineChart>().Create(Owner) makes a line chart.
// (The class reference of chart values, TLxChartValueClass, also places them in the
// collection's pool: it is declared with the values.)
using TLxChartAxisClass = TLxClassReference<TLxChartAxis>;
using TLxChartValuesClass = TLxClassReference<TLxChartValues>;
using TLxCustomChartClass = TLxClassReference<TLxCustomChart>;
using TLxChartGraphicClass = TLxClassReference<TLxChartGraphic>;

} // namespace lx
