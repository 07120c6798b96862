#pragma once

#include "LxChartlibExport.h"

// The shared vocabulary of the chart library: enumerations, sets, small records, arrays,
// the exception class and the constant tables.

#include "ELxException.h"
#include "LxCommonConsts.h"
#include "TColor.h"
#include "TObject.h"
#include "TSet.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace lx {

namespace LxChartConsts {
Q_NAMESPACE_EXPORT(LX_CHARTLIB_EXPORT)

// Panel, charts and values.
enum TChartUserAction { cuaZoom, cuaPan, cuaSelection };
Q_ENUM_NS(TChartUserAction)
enum TChartUserActionExt { uaNone, uaZoom, uaPan, uaSelection };
Q_ENUM_NS(TChartUserActionExt)
enum TLxChartState { csNone, csDrawing, csSelecting, csDeselecting, csToggleSelection };
Q_ENUM_NS(TLxChartState)
enum TLxChartSelectionAction { csaSelect, csaDeselect, csaToggle };
Q_ENUM_NS(TLxChartSelectionAction)
enum TLxChartType {
    ctCustom,
    ctAreaChart,
    ctArrowChart,
    ctBarChart,
    ctLineChart,
    ctPieChart,
    ctPointChart,
    ctShapeChart,
    ctGraphChart,
    ctEQChart,
    ctGuideChart,
    ctChartInChart
};
Q_ENUM_NS(TLxChartType)
enum TLxGroupStyle { gsNone, gsStacked, gsStacked100 };
Q_ENUM_NS(TLxGroupStyle)
enum TChartOption {
    coColorEachPoint,
    coShowInLegend,
    coAllowSingleValue,
    coUseVerticalOffset,
    coLabelEachPoint,
    coHideShadow
};
Q_ENUM_NS(TChartOption)
enum THorizontalAxis { haBottomAxis, haTopAxis, haCustomAxis };
Q_ENUM_NS(THorizontalAxis)
enum TVerticalAxis { vaLeftAxis, vaRightAxis, vaCustomAxis };
Q_ENUM_NS(TVerticalAxis)
enum TAxisHint { ahIgnoreCaptions, ahStackable };
Q_ENUM_NS(TAxisHint)
enum TLxChartValueOption { cvoVisible, cvoSelected };
Q_ENUM_NS(TLxChartValueOption)
enum TValueMetaDatum { mdMinimum, mdMaximum, mdSum, mdAbsSum };
Q_ENUM_NS(TValueMetaDatum)
enum TXY { xyX, xyY };
Q_ENUM_NS(TXY)
enum TXYZ { xyzX, xyzY, xyzZ };
Q_ENUM_NS(TXYZ)

// Legend and decorations.
enum TLxLegendStyle { lsAutomatic, lsChartNames, lsValues, lsChartNameAndLastValue };
Q_ENUM_NS(TLxLegendStyle)
enum TLxLegendAlignment { laLeft, laRight, laBottom, laTop };
Q_ENUM_NS(TLxLegendAlignment)
enum TLxLegendRectStyle { rsRectangle, rsRoundedRect };
Q_ENUM_NS(TLxLegendRectStyle)
enum TLxLegendTextStyle {
    ltsCaption,
    ltsValue,
    ltsValueNCaption,
    ltsCaptionNValue,
    ltsPercent,
    ltsPercentNCaption,
    ltsCaptionNPercent
};
Q_ENUM_NS(TLxLegendTextStyle)
enum TImageMode {
    imCenter,
    imLeft,
    imRight,
    imTop,
    imBottom,
    imStretch,
    imTile,
    imProportional,
    imProportionalCenter
};
Q_ENUM_NS(TImageMode)
enum TImageOption { ioCenter, ioStretch, ioProportional, ioTiled, ioTransparent };
Q_ENUM_NS(TImageOption)
enum TLxShadowDirection { sdBottomRight, sdBottomLeft, sdTopRight, sdTopLeft };
Q_ENUM_NS(TLxShadowDirection)

// Axes.
enum TLxChartAxisLocation { caLeft, caRight, caBottom, caTop };
Q_ENUM_NS(TLxChartAxisLocation)
enum TAxisOption {
    axAutomaticMinimum,
    axAutomaticMaximum,
    axShowLabels,
    axShowGrid,
    axShowTitle,
    axInverted,
    axLogarithmic
};
Q_ENUM_NS(TAxisOption)
enum TAxisLabelStyle { alsAutomatic, alsValue, alsCaption };
Q_ENUM_NS(TAxisLabelStyle)
enum TAxisDrawGridOption { goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks };
Q_ENUM_NS(TAxisDrawGridOption)
enum TLxLogarithmicType { ltCompressRight, ltCompressLeft, ltFishEye, ltHourGlass };
Q_ENUM_NS(TLxLogarithmicType)

// Concrete chart types.
enum TLineChartStyle {
    lsStraight,
    lsStairStep,
    lsStairStepInverted,
    lsCurveInterpolation,
    lsCurveApproximation
};
Q_ENUM_NS(TLineChartStyle)
enum TBasicChart { bcLine, bcArea };
Q_ENUM_NS(TBasicChart)
enum TBarChartStyle {
    bsRectangle,
    bsEllipse,
    bsImage,
    bsDiamond,
    bsLeftTriangle,
    bsRightTriangle,
    bsUpTriangle,
    bsDownTriangle,
    bsRoundRect,
    bsGradientRect,
    bsArrow
};
Q_ENUM_NS(TBarChartStyle)
enum TBarOrientation { boHorizontal, boVertical };
Q_ENUM_NS(TBarOrientation)
enum TPieSliceOption { soUseColor, soDrawSlice, soDrawText, soDrawSelection };
Q_ENUM_NS(TPieSliceOption)
enum TEQChartStyle { eqNormal, eqSmooth, eqValue };
Q_ENUM_NS(TEQChartStyle)
enum TEQOption { eqoGradient, eqoPartial, eqoDrawHigh };
Q_ENUM_NS(TEQOption)
enum TLineOrientation { lnHorizontal, lnVertical };
Q_ENUM_NS(TLineOrientation)
enum T2DTextAlignment {
    taTopLeft,
    taTopCenter,
    taTopRight,
    taCenterLeft,
    taCentered,
    taCenterRight,
    taBottomLeft,
    taBottomCenter,
    taBottomRight
};
Q_ENUM_NS(T2DTextAlignment)
enum TLxChartOrientation { coTopDown, coBottomUp, coLeftRight, coRightLeft };
Q_ENUM_NS(TLxChartOrientation)
enum TLxChartMark { cmNone, cmCircle, cmTriangle };
LX_CHARTLIB_EXPORT Q_ENUM_NS(TLxChartMark)

} // namespace LxChartConsts

using namespace LxChartConsts;

using TChartUserActions = TSet<TChartUserAction>;
using TLxChartTypes = TSet<TLxChartType>;
using TChartOptions = TSet<TChartOption>;
using TAxisHints = TSet<TAxisHint>;
using TLxChartValueOptions = TSet<TLxChartValueOption>;
using TValueMetaData = TSet<TValueMetaDatum>;
using TXYSet = TSet<TXY>;
using TXYZSet = TSet<TXYZ>;
using TImageOptions = TSet<TImageOption>;
using TLxChartAxisLocations = TSet<TLxChartAxisLocation>;
using TAxisOptions = TSet<TAxisOption>;
using TAxisDrawGridOptions = TSet<TAxisDrawGridOption>;
using TBasicCharts = TSet<TBasicChart>;
using TPieSliceOptions = TSet<TPieSliceOption>;
using TEQOptions = TSet<TEQOption>;
using TLineOrientations = TSet<TLineOrientation>;

// The one-sided types a logarithmic type uses on the lower and upper half of an axis.
struct LX_CHARTLIB_EXPORT TLxLogarithmicTypePart
{
    TLxLogarithmicType Left;
    TLxLogarithmicType Right;
};
using TLxLogarithmicTypeParts = std::array<TLxLogarithmicTypePart, 4>;

// One log cycle of an axis range: Cycle is the power of the base where it ends, Percent the
// share of its power step inside the range (TLxAxisLogCycles::Calc lists them).
struct LX_CHARTLIB_EXPORT TLogCycle
{
    double Percent = 0;
    double Cycle = 0;
};
using TLogCycles = std::vector<TLogCycle>;

using TLxChartValueTypeArray = std::vector<double>;
using TLxChartColorArray = std::vector<TColor>;
using TLxChartLabelArray = QStringList;
using TColorList = std::array<TColor, 10>;

// The chart library's exception class for applications; the library itself raises none.
class LX_CHARTLIB_EXPORT ELxChartException : public ELxException
{
public:
    using ELxException::ELxException;
};

inline constexpr TLxChartAxisLocations HorizontalAxes{caBottom, caTop};
inline constexpr TLxChartAxisLocations VerticalAxes{caLeft, caRight};
inline constexpr TLxLogarithmicTypeParts LogTypeParts{{
    {ltCompressRight, ltCompressRight},
    {ltCompressLeft, ltCompressLeft},
    {ltCompressLeft, ltCompressRight},
    {ltCompressRight, ltCompressLeft},
}};

class TStrings;

// Order of a sorted value collection: the common library's sort order (the same values).
using LxCommonConsts::TSortOrder;
// Lets a handler fill or change a list of strings, e.g. the legend lines.
using TGetStringsEvent = std::function<void(TObject *Sender, TStrings *Strings)>;

// Registers the set types with QVariant so that they stream as lists of names.
LX_CHARTLIB_EXPORT void RegisterChartConstsTypes();

} // namespace lx

Q_DECLARE_METATYPE(lx::TChartUserActions)
Q_DECLARE_METATYPE(lx::TLxChartTypes)
Q_DECLARE_METATYPE(lx::TChartOptions)
Q_DECLARE_METATYPE(lx::TAxisHints)
Q_DECLARE_METATYPE(lx::TLxChartValueOptions)
Q_DECLARE_METATYPE(lx::TValueMetaData)
Q_DECLARE_METATYPE(lx::TXYSet)
Q_DECLARE_METATYPE(lx::TXYZSet)
Q_DECLARE_METATYPE(lx::TImageOptions)
Q_DECLARE_METATYPE(lx::TLxChartAxisLocations)
Q_DECLARE_METATYPE(lx::TAxisOptions)
Q_DECLARE_METATYPE(lx::TAxisDrawGridOptions)
Q_DECLARE_METATYPE(lx::TBasicCharts)
Q_DECLARE_METATYPE(lx::TPieSliceOptions)
Q_DECLARE_METATYPE(lx::TEQOptions)
Q_DECLARE_METATYPE(lx::TLineOrientations)
