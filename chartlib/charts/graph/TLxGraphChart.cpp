#include "TLxGraphChart.h"

#include "DrawTextFlags.h"
#include "LxGeometry.h"
#include "LxGraphics.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace lx {

namespace {

// The options every link's arrow is drawn with: a head at the target. The caption goes to
// the arrow as its text, which these options leave undrawn.
const TArrowOptions LinkArrowOptions{aoEndHead};
constexpr int LinkWidth = 1;

TPoint ConnectionPointOf(const TRect &Rect, TConnectionPoint Where)
{
    const QPoint point = GetPointOnRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), Where);
    return TPoint(point.x(), point.y());
}

bool Overlap(const TRect &A, const TRect &B)
{
    return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

} // namespace

// What Arrange needs to know before it places the nodes.
struct TLxGraphChart::TLayout
{
    // Level + 1 -> the size of the last run of nodes on that level.
    std::unordered_map<long long, int> RunSizes;
    int WidestRun = 0;
    int LastLevel = 0;
    double CellWidth = 0;
    double CellHeight = 0;
};

TLxGraphChart::TLxGraphChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxChart(AOwner, Construction), FArrowPen(std::make_unique<TPen>())
{
}

TLxGraphChart::~TLxGraphChart() = default;

std::unique_ptr<TLxChartValues> TLxGraphChart::CreateChartValues()
{
    return std::make_unique<TLxGraphChartValues>(this);
}

void TLxGraphChart::InitializeChart()
{
    SetLevelGapPercent(DefaultLevelGapPercent);
    TLxChart::InitializeChart();
    Values()->SetSorted(true);
    Values()->SetSortByDimension(TLxGraphChartValues::LevelDim);
    if (Preview()) {
        Values()->Clear();
        CreatePreviewValues();
    }
}

void TLxGraphChart::InitializeChangeEvents()
{
    TLxChart::InitializeChangeEvents();
    FArrowPen->SetOnChange([this](TObject *Sender) { SenderChanged(Sender); });
}

void TLxGraphChart::Assign(const TPersistent *Source)
{
    if (auto *source = dynamic_cast<const TLxGraphChart *>(Source); source && source != this)
        FArrowPen->Assign(source->FArrowPen.get());
    TLxChart::Assign(Source);
}

void TLxGraphChart::SetArrowPen(const TPen *Value)
{
    FArrowPen->Assign(Value);
}

void TLxGraphChart::SetLevelGapPercent(int Value)
{
    if (Value == FLevelGapPercent)
        return;
    FLevelGapPercent = Value;
    Changed();
}

void TLxGraphChart::SetOrientation(TLxChartOrientation Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    OrientationChanged();
}

void TLxGraphChart::OrientationChanged()
{
    Arrange();
}

void TLxGraphChart::LevelChanged(TLxGraphChartValue *) { }

void TLxGraphChart::LinksUpdate(TLxGraphChartLink *) { }

void TLxGraphChart::LinksNotify(TLxGraphChartLink *Link, TCollectionNotification Action)
{
    if (Action == cnAdded)
        Link->SetPen(FArrowPen.get());
}

// Layout ---------------------------------------------------------------------------------

TLxGraphChart::TLayout TLxGraphChart::MeasureLayout() const
{
    TLayout layout;
    TLxGraphChartValues *values = Values();
    int run = 0;
    long long runLevel = 0;
    for (int i = 0; i < values->Count(); ++i) {
        TLxGraphChartValue *node = values->Items(i);
        node->Links()->ArrangeConnections(FOrientation);
        const long long level = node->Level();
        run = (i > 0 && level == runLevel) ? run + 1 : 1;
        runLevel = level;
        layout.RunSizes[level + 1] = run;
        layout.WidestRun = std::max(layout.WidestRun, run);
        layout.LastLevel = int(level);
    }
    const double gap = 1.0 + FLevelGapPercent / 100.0;
    const double maxWidth = values->MaxValue(TLxGraphChartValue::WidthDim);
    const double maxHeight = values->MaxValue(TLxGraphChartValue::HeightDim);
    layout.CellWidth = (std::isfinite(maxWidth) ? maxWidth : 0) * gap;
    layout.CellHeight = (std::isfinite(maxHeight) ? maxHeight : 0) * gap;
    return layout;
}

void TLxGraphChart::PlaceNodes(const TLayout &Layout)
{
    TLxGraphChartValues *values = Values();
    const double w = Layout.CellWidth;
    const double h = Layout.CellHeight;
    const int n = Layout.LastLevel;
    const bool vertical = FOrientation == coTopDown || FOrientation == coBottomUp;
    double groupX = FOrientation == coRightLeft ? (w - 1) * n : 0;
    double groupY = FOrientation == coTopDown ? (h - 1) * n : 0;
    const double stepX = FOrientation == coLeftRight ? w : (FOrientation == coRightLeft ? -w : 0);
    const double stepY = FOrientation == coBottomUp ? h : (FOrientation == coTopDown ? -h : 0);
    const double span = Layout.WidestRun * (vertical ? w : h);
    int i = 0;
    while (i < values->Count()) {
        const auto entry = Layout.RunSizes.find((long long)values->Items(i)->Level() + 1);
        // Every level has an entry of at least 1, so the walk always moves on.
        const int count = std::max(entry == Layout.RunSizes.end() ? 1 : entry->second, 1);
        const double slot = span / count;
        for (int k = 0; k < count; ++k) {
            TLxGraphChartValue *node = values->Items(i + k);
            const double along = slot * (k + 0.5);
            if (vertical) {
                node->SetX(along + (w - node->Width()) / 2);
                node->SetY(groupY + (h - node->Height()) / 2);
            } else {
                node->SetX(groupX + (w - node->Width()) / 2);
                node->SetY(along + (h - node->Height()) / 2);
            }
        }
        i += count;
        groupX += stepX;
        groupY += stepY;
    }
}

void TLxGraphChart::Arrange()
{
    TLxGraphChartValues *values = Values();
    if (!values->Sorted() || values->Count() < 2)
        return;
    const bool preview = Preview();
    values->BeginUpdate();
    try {
        PlaceNodes(MeasureLayout());
    } catch (...) {
        values->EndUpdate();
        SetPreview(preview);
        throw;
    }
    values->EndUpdate();
    SetPreview(preview);
}

bool TLxGraphChart::ValuesInOrder() const
{
    return false;
}

// Preview --------------------------------------------------------------------------------

void TLxGraphChart::CreatePreviewValues()
{
    FillPreviewValues([this] {
        TLxGraphChartValues *values = Values();
        TLxGraphChartValue *startup = values->Add(0, QStringLiteral("Startup"));
        startup->SetLevel(0);
        TLxGraphChartValue *research = startup->AddChild(QStringLiteral("Research"));
        TLxGraphChartValue *development = startup->AddChild(QStringLiteral("Development"));
        development->SetLevel(2);
        research->Links()->Add()->SetValue(development);
        TLxGraphChartValue *manufacturing = development->AddChild(QStringLiteral("Manufacturing"));
        TLxGraphChartValue *marketing = development->AddChild(QStringLiteral("Marketing"));
        development->AddChild(QStringLiteral("Testing"));
        TLxGraphChartValue *purchases = manufacturing->AddChild(QStringLiteral("Purchases"));
        marketing->Links()->Add()->SetValue(purchases);
    });
    if (!ComponentState().testFlag(csLoading)) {
        const bool preview = Preview();
        Arrange();
        SetPreview(preview);
    }
}

// Drawing --------------------------------------------------------------------------------

TRect TLxGraphChart::GetShapeRect(const TRect &Rect, const TLxGraphChartValue *Value) const
{
    TLxRect shape;
    if (!HorizontalAxis() || !VerticalAxis() || !Value->ShapeRect(shape))
        return TRect();
    const double offset = GetAdjOffsetVertical();
    const int x1 = HorizontalAxis()->AxisToPixel(shape.Left, Rect);
    const int x2 = HorizontalAxis()->AxisToPixel(shape.Right, Rect);
    const int y1 = VerticalAxis()->AxisToPixel(shape.Top + offset, Rect);
    const int y2 = VerticalAxis()->AxisToPixel(shape.Bottom + offset, Rect);
    return TRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void TLxGraphChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChart::InternalDraw(Canvas, Rect);
    FDrawnRect = Rect;
    FDrawn = true;
    TLxGraphChartValues *values = Values();
    if (!HorizontalAxis() || !VerticalAxis())
        return;
    for (int i = 0; i < values->Count(); ++i) {
        TLxGraphChartValue *node = values->Items(i);
        if (node->Visible())
            DrawShape(Canvas, Rect, node);
    }
}

void TLxGraphChart::DrawShape(TCanvas *Canvas, const TRect &Rect, TLxGraphChartValue *Value)
{
    const TRect shape = GetShapeRect(Rect, Value);
    if (!shape.IsEmpty()) {
        Canvas->SetBrush(Brush());
        if (Options().Contains(coColorEachPoint))
            Canvas->Brush()->SetColor(Value->Color());
        Canvas->SetPen(Pen());
        if (Value->Selected()) {
            Canvas->Pen()->SetColor(SelectionColor());
            Canvas->Pen()->SetWidth(std::max(2, Pen()->Width()));
        }
        Canvas->Rectangle(shape);
        if (!Value->Caption().isEmpty()) {
            Canvas->SetFont(Font());
            Canvas->Brush()->SetStyle(bsClear);
            TRect text = shape;
            Canvas->DrawText(Value->Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    DrawLinks(Canvas, Rect, Value);
}

void TLxGraphChart::DrawLinks(TCanvas *Canvas, const TRect &Rect, TLxGraphChartValue *Value)
{
    TLxGraphChartLinks *links = Value->Links();
    for (int i = 0; i < links->Count(); ++i) {
        TLxGraphChartLink *link = links->Items(i);
        if (link->Value() && link->Value()->Visible())
            DrawLink(Canvas, Rect, link);
    }
}

void TLxGraphChart::DrawLink(TCanvas *Canvas, const TRect &Rect, TLxGraphChartLink *Link)
{
    const TRect from = GetShapeRect(Rect, Link->Owner());
    const TRect to = GetShapeRect(Rect, Link->Value());
    if (from.IsEmpty() || to.IsEmpty())
        return;
    Canvas->SetPen(Link->Pen());
    if (Link->Value()->Selected())
        Canvas->Pen()->SetColor(SelectionColor());
    Canvas->SetBrush(Brush());
    Canvas->Brush()->SetColor(Canvas->Pen()->Color());
    Canvas->SetFont(Font());
    const TPoint start = ConnectionPointOf(from, Link->ConnectionPoint());
    const TPoint end = ConnectionPointOf(to, Link->ValueConnectionPoint());
    const TArrowOptions options = LinkArrowOptions;
    if (Link->LinePoints().empty()) {
        DrawArrow(Canvas, start.X, start.Y, end.X, end.Y, ArrowHeadSize, Link->Caption(), options,
                  LinkWidth);
        return;
    }
    std::vector<TPoint> points;
    points.reserve(Link->LinePoints().size() + 2);
    points.push_back(start);
    const double offset = GetAdjOffsetVertical();
    for (const TLxPoint &p : Link->LinePoints())
        points.emplace_back(HorizontalAxis()->AxisToPixel(p.X, Rect),
                            VerticalAxis()->AxisToPixel(p.Y + offset, Rect));
    points.push_back(end);
    DrawArrow(Canvas, points, ArrowHeadSize, Link->Caption(), options, LinkWidth, -1);
}

// Selection ------------------------------------------------------------------------------

int TLxGraphChart::NodeAt(TPoint Point) const
{
    if (!FDrawn)
        return -1;
    TLxGraphChartValues *values = Values();
    for (int i = values->Count() - 1; i >= 0; --i) {
        const TLxGraphChartValue *node = values->Items(i);
        if (node->Visible() && GetShapeRect(FDrawnRect, node).Contains(Point))
            return i;
    }
    return -1;
}

void TLxGraphChart::InternalSelect(const TRect &Rect, TLxChartSelectionAction Action)
{
    if (!FDrawn)
        return;
    TLxGraphChartValues *values = Values();
    for (int i = 0; i < values->Count(); ++i) {
        TLxGraphChartValue *node = values->Items(i);
        if (!node->Visible())
            continue;
        const TRect shape = GetShapeRect(FDrawnRect, node);
        const bool hit = !shape.IsEmpty() && Overlap(shape, Rect);
        if (!hit)
            continue;
        node->SetSelected(Action == csaSelect || (Action == csaToggle && !node->Selected()));
    }
}

bool TLxGraphChart::IsSelectable(const TRect &Rect) const
{
    if (!FDrawn)
        return false;
    TLxGraphChartValues *values = Values();
    for (int i = 0; i < values->Count(); ++i) {
        const TLxGraphChartValue *node = values->Items(i);
        const TRect shape = GetShapeRect(FDrawnRect, node);
        if (node->Visible() && !shape.IsEmpty() && Overlap(shape, Rect))
            return true;
    }
    return false;
}

} // namespace lx
