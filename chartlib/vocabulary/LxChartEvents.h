#pragma once

// Callback types and class references of the chart panel and its charts.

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
class TLxBarChartValue;
class TLxPieChartValue;
class TLxEQChartValue;
class TLxGuideChartValue;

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
using TLxBarChartValueEvent = std::function<void(TObject *Sender, TLxBarChartValue *Value)>;
using TLxPieChartValueEvent = std::function<void(TObject *Sender, TLxPieChartValue *Value)>;
using TLxEQChartValueEvent = std::function<void(TObject *Sender, TLxEQChartValue *Value)>;
using TLxGuideChartValueEvent = std::function<void(TObject *Sender, TLxGuideChartValue *Value)>;
using TLxChartAxisEvent = std::function<void(TObject *Sender, TLxChartAxis *Axis)>;
using TLxChartAxisUpdateEvent =
    std::function<void(TObject *Sender, TLxChartAxis *Axis, bool &Handled)>;
using TGetStringsEvent = std::function<void(TObject *Sender, TStrings *Strings)>;
using TGetTextDimMethod = std::function<int(const QString &Text)>;
using TValuesSortCompare = int (*)(TLxChartValues *List, int Index1, int Index2);

} // namespace lx
