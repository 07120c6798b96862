#include "TLxChartLegend.h"

#include "MathUtils.h"
#include "TCanvas.h"
#include "TClipScope.h"
#include "TColor.h"

#include <algorithm>
#include <optional>

namespace lx {

namespace {

constexpr int MinBoxSize = 4;
constexpr int RoundedShadowStyle = ssRoundRect;

int ClampedInt(qint64 Value)
{
    return SaturatedAdd(Value, 0);
}

TRect ShrunkByMargins(const TRect &Rect, const TRect &Margins)
{
    return TRect(SaturatedAdd(Rect.Left, Margins.Left), SaturatedAdd(Rect.Top, Margins.Top),
                 SaturatedAdd(Rect.Right, -qint64(Margins.Right)),
                 SaturatedAdd(Rect.Bottom, -qint64(Margins.Bottom)));
}

QString ChartName(const TLxLegendChart &Chart)
{
    if (!Chart.Caption.isEmpty())
        return Chart.Caption;
    if (!Chart.Name.isEmpty())
        return Chart.Name;
    return Chart.ClassName;
}

} // namespace

TLxChartLegend::TLxChartLegend(ILxChartLegendOwner *Owner, const TConstruction &Construction)
    : TLxChartLabelMetaData(Construction), FOwner(Owner)
{
}

TLxChartLegend::~TLxChartLegend()
{
    SetOnDraw(nullptr);
    SetOnDrawing(nullptr);
    FBrush.SetOnChange(nullptr);
    FPen.SetOnChange(nullptr);
    FMargins.SetOnChange(nullptr);
    if (FShadow)
        FShadow->SetOnChange(nullptr);
}

void TLxChartLegend::AfterConstruction()
{
    TLxChartLabelMetaData::AfterConstruction();
    if (const TFont *panelFont = FOwner ? FOwner->LegendOwnerFont() : nullptr) {
        Font()->Assign(panelFont);
        Font()->SetDeltaBase(panelFont);
    }
}

void TLxChartLegend::Initialize()
{
    TLxChartLabelMetaData::Initialize();
    FAlign = laRight;
    FMaxRows = 10;
    FBoxSize = 10;
    FBrush.SetColor(clWhite);
    FBrush.SetStyle(bsSolid);
    FMargins.SetRect(DefaultMargins());
    FLines.Clear();
    FNeedsUpdate = true;
    FTextStyle = ltsValue;
    FShadow = CreateUnique<TLxChartShadow>();
    FMaxWidthPct = 25;
    SetAlignment(taLeftJustify);
}

void TLxChartLegend::InitializeEvents()
{
    TLxChartLabelMetaData::InitializeEvents();
    FBrush.SetOnChange(SenderChangedEvent());
    FPen.SetOnChange(SenderChangedEvent());
    FMargins.SetOnChange(SenderChangedEvent());
    FShadow->SetOnChange(SenderChangedEvent());
}

TRect TLxChartLegend::DefaultMargins()
{
    return TRect(3, 4, 3, 4);
}

TObject *TLxChartLegend::ColorObject(TColor Color)
{
    // The colour travels as the object's value; the object is never dereferenced.
    return reinterpret_cast<TObject *>(quintptr(Color.Bits()));
}

TColor TLxChartLegend::ObjectColor(const TObject *Object)
{
    return TColorFromBits(quint32(reinterpret_cast<quintptr>(Object)));
}

void TLxChartLegend::Assign(const TPersistent *Source)
{
    if (auto *legend = dynamic_cast<const TLxChartLegend *>(Source)) {
        FBrush.Assign(&legend->FBrush);
        FPen.Assign(&legend->FPen);
        FMaxRows = legend->FMaxRows;
        FBoxSize = legend->FBoxSize;
        FFirstIndex = legend->FFirstIndex;
        FLegendStyle = legend->FLegendStyle;
        FRectStyle = legend->FRectStyle;
        FTextStyle = legend->FTextStyle;
        FAlign = legend->FAlign;
        FLines.Assign(&legend->FLines);
        FFixed = legend->FFixed;
        FNeedsUpdate = legend->FNeedsUpdate;
        FMargins.Assign(&legend->FMargins);
        FShadow->Assign(legend->FShadow.get());
        // The shadow's shape is not part of its own copy; it follows the frame's.
        FShadow->SetStyle(FRectStyle == rsRoundedRect ? TLxShapeStyle(RoundedShadowStyle)
                                                      : ssRectangle);
    }
    TLxChartLabelMetaData::Assign(Source);
}

void TLxChartLegend::SenderChanged(TObject *Sender)
{
    if (Sender == &FMargins) {
        const TRect m = FMargins.Rect();
        if (m.Left < 0 || m.Top < 0 || m.Right < 0 || m.Bottom < 0)
            FMargins.SetRect(TRect(std::max(m.Left, 0), std::max(m.Top, 0),
                                   std::max(m.Right, 0), std::max(m.Bottom, 0)));
    }
    TLxChartLabelMetaData::SenderChanged(Sender);
}

void TLxChartLegend::SetFont(const TFont *Value)
{
    TLxChartLabelMetaData::SetFont(Value);
    if (const TFont *panelFont = FOwner ? FOwner->LegendOwnerFont() : nullptr)
        Font()->SetDeltaBase(panelFont);
}

// ---- setters --------------------------------------------------------------------------

void TLxChartLegend::SetAlign(TLxLegendAlignment Value)
{
    if (Value == FAlign)
        return;
    FAlign = Value;
    Changed();
}

void TLxChartLegend::SetBoxSize(int Value)
{
    Value = std::max(Value, MinBoxSize);
    if (Value == FBoxSize)
        return;
    FBoxSize = Value;
    Changed();
}

void TLxChartLegend::SetMaxRows(int Value)
{
    Value = std::max(Value, 1);
    if (Value == FMaxRows)
        return;
    FMaxRows = Value;
    Changed();
}

void TLxChartLegend::SetFirstIndex(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FFirstIndex)
        return;
    FFirstIndex = Value;
    Changed();
}

void TLxChartLegend::SetLegendStyle(TLxLegendStyle Value)
{
    if (Value == FLegendStyle)
        return;
    FLegendStyle = Value;
    FNeedsUpdate = true;
    Changed();
}

void TLxChartLegend::SetTextStyle(TLxLegendTextStyle Value)
{
    if (Value == FTextStyle)
        return;
    FTextStyle = Value;
    FNeedsUpdate = true;
    Changed();
}

void TLxChartLegend::SetRectStyle(TLxLegendRectStyle Value)
{
    if (Value == FRectStyle)
        return;
    FRectStyle = Value;
    FShadow->SetStyle(Value == rsRoundedRect ? TLxShapeStyle(RoundedShadowStyle) : ssRectangle);
    Changed();
}

void TLxChartLegend::SetFixed(bool Value)
{
    if (Value == FFixed)
        return;
    FFixed = Value;
    if (!FFixed)
        FNeedsUpdate = true;
    Changed();
}

void TLxChartLegend::SetOverlay(bool Value)
{
    if (Value == FOverlay)
        return;
    FOverlay = Value;
    Changed();
}

void TLxChartLegend::SetMaxWidthPct(int Value)
{
    Value = std::clamp(Value, 1, 100);
    if (Value == FMaxWidthPct)
        return;
    FMaxWidthPct = Value;
    Changed();
}

void TLxChartLegend::SetLines(const TStrings *Value)
{
    if (Value != &FLines)
        FLines.Assign(Value);
    if (FOwner && FOwner->LegendOwnerDesigning())
        SetFixed(true);
    Changed();
}

// ---- the lines ------------------------------------------------------------------------

TStrings *TLxChartLegend::Lines()
{
    if (!FFixed && FNeedsUpdate)
        GetLegendStrings();
    return &FLines;
}

TColor TLxChartLegend::LineColor(int Index) const
{
    return ObjectColor(FLines.Objects(Index));
}

bool TLxChartLegend::IsShowingCharts() const
{
    switch (FLegendStyle) {
    case lsChartNames:
    case lsChartNameAndLastValue:
        return true;
    case lsAutomatic:
        return FOwner && FOwner->LegendVisibleChartCount() > 1;
    default:
        return false;
    }
}

QString TLxChartLegend::FormatValue(int Chart, int Index) const
{
    return FOwner ? FOwner->LegendFormatValue(Chart, Index, FTextStyle) : QString();
}

void TLxChartLegend::GetLegendStrings()
{
    FLines.BeginUpdate();
    try {
        FLines.Clear();
        if (FOwner) {
            FOwner->GetLegendStrings(&FLines);
            if (IsShowingCharts())
                AddChartLines();
            else
                AddValueLines();
        }
    } catch (...) {
        FLines.EndUpdate();
        throw;
    }
    FLines.EndUpdate();
    FNeedsUpdate = false;
}

QString TLxChartLegend::ChartLine(int Index, const TLxLegendChart &Chart) const
{
    QString line = ChartName(Chart);
    if (FLegendStyle == lsChartNameAndLastValue && Chart.ValueCount > 0)
        line += QLatin1Char(' ') + FormatValue(Index, Chart.ValueCount - 1);
    return line;
}

void TLxChartLegend::AddChartLines()
{
    const int count = FOwner->LegendChartCount();
    for (int i = FFirstIndex; FLines.Count() < FMaxRows && i < count; ++i) {
        const TLxLegendChart chart = FOwner->LegendChart(i);
        if (!chart.Visible || !chart.ShowInLegend)
            continue;
        const QString line = ChartLine(i, chart);
        if (chart.ColorEachPoint)
            FLines.Add(line);
        else
            FLines.AddObject(line, ColorObject(chart.Color));
    }
}

void TLxChartLegend::AddValueLines()
{
    const int active = FOwner->LegendActiveChart();
    if (active < 0)
        return;
    const int count = FOwner->LegendChart(active).ValueCount;
    for (int i = FFirstIndex; FLines.Count() < FMaxRows - 1 && i < count; ++i) {
        const TLxLegendValue value = FOwner->LegendValue(active, i);
        if (value.Visible)
            FLines.AddObject(FormatValue(active, i), ColorObject(value.Color));
    }
}

// ---- size and place -------------------------------------------------------------------

TSize TLxChartLegend::Size(TCanvas *Canvas, const TRect &R, int &TextWidth)
{
    Canvas->SetFont(Font());
    const TStrings *lines = Lines();
    const int cap = int(Round(double(R.Width()) * FMaxWidthPct / 100));
    TextWidth = 0;
    for (int i = 0; i < lines->Count(); ++i)
        TextWidth = std::max(TextWidth, std::min(Canvas->TextWidth(lines->Strings(i)), cap));
    // Sums are taken in 64 bits and held within int, for settings near the ends of int.
    const qint64 lineHeight = Canvas->TextHeight(QStringLiteral("A"));
    const qint64 shadow = FShadow->Visible() ? FShadow->Size() : 0;
    const TRect m = FMargins.Rect();
    const qint64 count = lines->Count();
    const qint64 column = qint64(TextWidth) + 2 * qint64(FBoxSize);
    if (FAlign == laLeft || FAlign == laRight)
        return TSize{ClampedInt(m.Left + column + m.Right + shadow),
                     ClampedInt(shadow + m.Top + count * lineHeight + m.Bottom)};
    // The columns must fit inside the frame once the box is placed with its margins around
    // it and shrunk by them again (see BoundsRect), so the margins and the shadow are taken
    // from the width first.
    const qint64 room = qint64(R.Width()) - 2 * (qint64(m.Left) + m.Right) - shadow;
    const qint64 columns = std::max<qint64>(room / column, 1);
    const qint64 rows = std::min<qint64>(FMaxRows, (count + columns - 1) / columns);
    return TSize{ClampedInt(m.Left + columns * column + m.Right + shadow),
                 ClampedInt(shadow + m.Top + rows * lineHeight + m.Bottom)};
}

TRect TLxChartLegend::BoundsRect(TCanvas *Canvas, const TRect &R, int &TextWidth)
{
    const TSize size = Size(Canvas, R, TextWidth);
    const TRect m = FMargins.Rect();
    const qint64 width = qint64(m.Left) + size.cx + m.Right;
    const qint64 height = qint64(m.Top) + size.cy + m.Bottom;
    // A top or bottom box is centred with its margins on both sides, as a side box has them,
    // so that shrinking it by the margins leaves the columns their whole width.
    const qint64 left = R.CenterPoint().X - width / 2;
    switch (FAlign) {
    case laLeft:
        return TRect(R.Left, R.Top, SaturatedAdd(R.Left, width), SaturatedAdd(R.Top, height));
    case laBottom:
        return TRect(ClampedInt(left), SaturatedAdd(R.Bottom, -height),
                     ClampedInt(left + width), R.Bottom);
    case laTop:
        return TRect(ClampedInt(left), R.Top, ClampedInt(left + width),
                     SaturatedAdd(R.Top, height));
    case laRight:
    default:
        return TRect(SaturatedAdd(R.Right, -width), R.Top, R.Right, SaturatedAdd(R.Top, height));
    }
}

// ---- drawing --------------------------------------------------------------------------

void TLxChartLegend::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    Canvas->SetFont(Font());
    int textWidth = 0;
    TRect box = ShrunkByMargins(BoundsRect(Canvas, Rect, textWidth), FMargins.Rect());
    if (FShadow->Visible()) {
        FShadow->Draw(Canvas, box);
        box = FShadow->NonShadowRect(box);
    }
    DrawBox(Canvas, box);
    DrawLines(Canvas, box, textWidth);
}

TRect TLxChartLegend::DrawBox(TCanvas *Canvas, const TRect &Box)
{
    Canvas->SetBrush(&FBrush);
    Canvas->SetPen(&FPen);
    if (FRectStyle == rsRoundedRect)
        Canvas->RoundRect(Box, Box.Width() / 5, Box.Height() / 5);
    else
        Canvas->Rectangle(Box);
    return ShrunkByMargins(Box, FMargins.Rect());
}

void TLxChartLegend::DrawLines(TCanvas *Canvas, const TRect &Box, int TextWidth)
{
    const TRect text = ShrunkByMargins(Box, FMargins.Rect());
    std::optional<TClipScope> clip;
    if (FOwner && FOwner->IsLegendOwnerCanvas(Canvas))
        clip.emplace(Canvas, text);
    const int lineHeight = Canvas->TextHeight(QStringLiteral("A"));
    const qint64 column = 2 * qint64(FBoxSize) + TextWidth;
    qint64 x = text.Left;
    qint64 y = text.Top;
    int rows = 0;
    for (int i = 0; i < FLines.Count(); ++i) {
        DrawItem(Canvas, i, int(x), int(y), TextWidth, lineHeight);
        x += column;
        if (x >= text.Right) {
            ++rows;
            y += lineHeight;
            x = text.Left;
            if (rows == FMaxRows || y >= text.Bottom)
                break;
        }
    }
}

void TLxChartLegend::DrawItem(TCanvas *Canvas, int Index, int X, int Y, int TextWidth,
                              int LineHeight)
{
    const TColor color = LineColor(Index);
    int x = X;
    if (color != clBlack) {
        const TColor brushColor = Canvas->Brush()->Color();
        Canvas->Brush()->SetColor(color);
        Canvas->Rectangle(x, SaturatedAdd(Y, 1), SaturatedAdd(x, FBoxSize),
                          SaturatedAdd(Y, qint64(LineHeight) - 2));
        Canvas->Brush()->SetColor(brushColor);
        x = SaturatedAdd(x, 2 * qint64(FBoxSize));
    }
    const QString line = FLines.Strings(Index);
    const qint64 width = Canvas->TextWidth(line);
    qint64 textX = x;
    if (Alignment() == taRightJustify)
        textX = qint64(x) + TextWidth - width;
    else if (Alignment() == taCenter)
        textX = qint64(x) + (TextWidth - width) / 2;
    // A line wider than the column is cut at the column's end rather than running into the
    // next column.
    Canvas->TextRect(TRect(x, Y, SaturatedAdd(x, TextWidth), SaturatedAdd(Y, LineHeight)),
                     ClampedInt(textX), Y, line);
}

} // namespace lx
