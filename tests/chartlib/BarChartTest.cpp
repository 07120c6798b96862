#include "BarChartTestSupport.h"

#include "JsonStreaming.h"
#include "TBitmap.h"
#include "TImageList.h"
#include "TLxChartList.h"
#include "TLxChartShadow.h"
#include "TPen.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace lx;
using namespace lx::test;

namespace {

constexpr TColor Red = RGB(220, 0, 0);
constexpr TColor Blue = RGB(0, 0, 220);
constexpr TColor Selected = RGB(250, 150, 0);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class TDerivedBarChart : public TLxBarChart
{
    Q_OBJECT
public:
    using TLxBarChart::TLxBarChart;
};

// A panel of bar charts on automatic axes, all of them recording.
struct TAutoPanel
{
    std::unique_ptr<TLxChartPanel> Panel = CreateUnique<TLxChartPanel>(nullptr);

    TRecordingBarChart *Add(std::initializer_list<double> Numbers, int Group = 0,
                            TLxGroupStyle Style = gsNone)
    {
        auto *chart = Create<TRecordingBarChart>(Panel.get());
        chart->SetGroup(Group);
        chart->SetGroupStyle(Style);
        for (double x : Numbers)
            chart->Values()->Add(x);
        return chart;
    }
    std::pair<double, double> Range(TLxChartAxis *Axis)
    {
        Axis->UpdateAxisValues();
        return {Axis->Minimum(), Axis->Maximum()};
    }
};

} // namespace

// Values --------------------------------------------------------------------------------

TEST(BarChartValues, ImageIndexKeepsMinusOneAsItsFloorAndIsCopied)
{
    auto chart = CreateUnique<TLxBarChart>(nullptr);
    TLxBarChartValue *value = chart->Values()->Add(5, QStringLiteral("x"), Red, 3);
    EXPECT_EQ(value->ImageIndex(), 3);
    EXPECT_EQ(value->Color(), Red);
    EXPECT_EQ(value->Caption(), QStringLiteral("x"));
    value->SetImageIndex(-5);
    EXPECT_EQ(value->ImageIndex(), -1);
    value->SetImageIndex(7);
    TLxBarChartValue *copy = chart->Values()->Add();
    copy->Assign(value);
    EXPECT_EQ(copy->ImageIndex(), 7);
    EXPECT_EQ(copy->GetDefValue(), 5);
}

TEST(BarChartValues, AddSendsOneChangeForNumberAndPicture)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxBarChart>(panel.get());
    int changes = 0;
    chart->SetOnValueChange([&](TObject *, TLxChartValue *) { ++changes; });
    chart->Values()->Add(2, QStringLiteral("a"), Blue, 4);
    EXPECT_EQ(changes, 1);
}

TEST(BarChartValues, SortDimensionFollowsTheOrientation)
{
    auto chart = CreateUnique<TLxBarChart>(nullptr);
    EXPECT_EQ(chart->Values()->SortByDimension(), 0);
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(chart->Values()->SortByDimension(), 1);
}

TEST(BarChartValues, SortOrdersTheBarsByTheirNumbersInBothOrientations)
{
    for (TBarOrientation orientation : {boVertical, boHorizontal}) {
        auto chart = CreateUnique<TLxBarChart>(nullptr);
        chart->SetOrientation(orientation);
        for (double x : {3.0, NaN, 1.0, 2.0})
            chart->Values()->Add(x);
        ASSERT_NO_THROW(chart->Values()->Sort());
        EXPECT_EQ(chart->Values()->Items(0)->GetDefValue(), 1);
        EXPECT_EQ(chart->Values()->Items(1)->GetDefValue(), 2);
        EXPECT_EQ(chart->Values()->Items(2)->GetDefValue(), 3);
        EXPECT_TRUE(std::isnan(chart->Values()->Items(3)->GetDefValue()));
    }
}

TEST(BarChartValues, VerticalBarsSpanTheirCategoriesAndIncludeTheOrigin)
{
    TAutoPanel scene;
    scene.Add({10, 20, 30});
    EXPECT_EQ(scene.Range(scene.Panel->LeftAxis()), std::make_pair(0.0, 30.0));
    EXPECT_EQ(scene.Range(scene.Panel->BottomAxis()), std::make_pair(-0.5, 2.5));
}

TEST(BarChartValues, HorizontalBarsSwapTheAxes)
{
    TAutoPanel scene;
    TRecordingBarChart *chart = scene.Add({10, 20, 30});
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(scene.Range(scene.Panel->BottomAxis()), std::make_pair(0.0, 30.0));
    EXPECT_EQ(scene.Range(scene.Panel->LeftAxis()), std::make_pair(-0.5, 2.5));
}

TEST(BarChartValues, ValueRangeReachesTheOriginAndSkipsNumbersThatAreNotFinite)
{
    const struct
    {
        double Origin;
        bool UseOrigin;
        double Min, Max;
    } cases[] = {{5, true, 3, 8}, {-4, true, -4, 8}, {50, false, 0, 8}, {0, true, 0, 8}};
    for (const auto &c : cases) {
        TAutoPanel scene;
        TRecordingBarChart *chart = scene.Add({3, NaN, 8, Inf});
        chart->SetOrigin(c.Origin);
        chart->SetUseOrigin(c.UseOrigin);
        EXPECT_EQ(scene.Range(scene.Panel->LeftAxis()), std::make_pair(c.Min, c.Max)) << c.Origin;
    }
}

TEST(BarChartValues, TheCategoryAxisLabelsTheBarsByCaption)
{
    for (TBarOrientation orientation : {boVertical, boHorizontal}) {
        TAutoPanel scene;
        TRecordingBarChart *chart = scene.Add({});
        chart->SetOrientation(orientation);
        for (const char *caption : {"a", "b", "c"})
            chart->Values()->Add(1, QLatin1String(caption));
        EXPECT_EQ(chart->CategoryAxis()->GetAxisLabelStyle(), alsCaption) << orientation;
        EXPECT_EQ(chart->ValueAxis()->GetAxisLabelStyle(), alsValue) << orientation;
    }
    // Values that are not kept in order give no captions to an axis.
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *generic = Create<TLxChart>(panel.get());
    generic->Values()->Add(1, QStringLiteral("a"));
    EXPECT_EQ(panel->BottomAxis()->GetAxisLabelStyle(), alsValue);
}

TEST(BarChartValues, StackedToAHundredUsesTheWholeAxis)
{
    TAutoPanel scene;
    scene.Add({1, 2}, 1, gsStacked100);
    scene.Add({3, 4}, 1, gsStacked100);
    EXPECT_EQ(scene.Range(scene.Panel->LeftAxis()), std::make_pair(0.0, 100.0));
}

// Properties -----------------------------------------------------------------------------

TEST(BarChart, NewBarChartHasItsDefaults)
{
    auto chart = CreateUnique<TLxBarChart>(nullptr);
    EXPECT_EQ(chart->BarSizePct(), 70);
    EXPECT_EQ(chart->BarStyle(), bsRectangle);
    EXPECT_EQ(chart->Orientation(), boVertical);
    EXPECT_TRUE(chart->UseOrigin());
    EXPECT_EQ(chart->Origin(), 0);
    EXPECT_EQ(chart->ImageList(), nullptr);
    EXPECT_EQ(chart->AxesHints(), TAxisHints{ahStackable});
    EXPECT_EQ(chart->Options(), TLxCustomChart::DefaultOptions);
    EXPECT_EQ(chart->GetGroupDimension(), 1);
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(chart->GetGroupDimension(), 0);
    EXPECT_EQ(SaveToJsonObject(*chart).value(QStringLiteral("Orientation")).toString(),
              QStringLiteral("boHorizontal"));
    chart->SetOrientation(boVertical);
    const QJsonObject saved = SaveToJsonObject(*chart);
    for (const char *name : {"BarSizePct", "BarStyle", "Orientation", "UseOrigin", "Origin", "ImageList"})
        EXPECT_FALSE(saved.contains(QLatin1String(name))) << name;
}

TEST(BarChart, BarSizeIsKeptWithinOneAndAHundredPercent)
{
    const struct
    {
        int Set, Stored;
    } cases[] = {{0, 1}, {-20, 1}, {1, 1}, {55, 55}, {100, 100}, {150, 100}, {std::numeric_limits<int>::max(), 100}};
    for (const auto &c : cases) {
        auto chart = CreateUnique<TLxBarChart>(nullptr);
        chart->SetBarSizePct(c.Set);
        EXPECT_EQ(chart->BarSizePct(), c.Stored) << c.Set;
    }
}

TEST(BarChart, OriginSettersKeepThePreviewAndReportAValueChange)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxBarChart>(panel.get());
    chart->SetPreview(true);
    ASSERT_EQ(chart->Values()->Count(), 5);
    int changes = 0;
    chart->SetOnValueChange([&](TObject *, TLxChartValue *Value) {
        EXPECT_EQ(Value, nullptr);
        ++changes;
    });
    chart->SetOrigin(2);
    chart->SetOrigin(2);
    chart->SetUseOrigin(false);
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(chart->Preview());
    EXPECT_EQ(chart->Values()->Items(3)->Caption(), QStringLiteral("Development"));
    EXPECT_EQ(chart->Values()->Items(3)->GetDefValue(), 4000);
}

TEST(BarChart, OrientationIsSharedByTheGroup)
{
    TAutoPanel scene;
    TRecordingBarChart *a = scene.Add({1}, 1, gsStacked);
    TRecordingBarChart *b = scene.Add({1}, 1, gsStacked);
    TRecordingBarChart *other = scene.Add({1}, 2, gsStacked);
    TRecordingBarChart *plain = scene.Add({1}, 0, gsNone);
    b->SetOrientation(boHorizontal);
    EXPECT_EQ(a->Orientation(), boHorizontal);
    EXPECT_EQ(other->Orientation(), boVertical);
    EXPECT_EQ(plain->Orientation(), boVertical);
    plain->SetOrientation(boHorizontal);
    EXPECT_EQ(other->Orientation(), boVertical);
}

TEST(BarChart, AssignAndCloneCopyTheBarSettings)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto images = std::make_unique<TImageList>(8, 8);
    auto *source = Create<TLxBarChart>(panel.get());
    source->SetBarSizePct(40);
    source->SetBarStyle(bsArrow);
    source->SetOrigin(3);
    source->SetUseOrigin(false);
    source->SetOrientation(boHorizontal);
    source->SetImageList(images.get());
    source->Values()->Add(4, QStringLiteral("a"), Red, 2);
    std::unique_ptr<TLxCustomChart> cloned(source->Clone());
    auto *copy = dynamic_cast<TLxBarChart *>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->BarSizePct(), 40);
    EXPECT_EQ(copy->BarStyle(), bsArrow);
    EXPECT_EQ(copy->Origin(), 3);
    EXPECT_FALSE(copy->UseOrigin());
    EXPECT_EQ(copy->Orientation(), boHorizontal);
    EXPECT_EQ(copy->ImageList(), images.get());
    ASSERT_EQ(copy->Values()->Count(), 1);
    EXPECT_EQ(copy->Values()->Items(0)->ImageIndex(), 2);
    images.reset();
    EXPECT_EQ(copy->ImageList(), nullptr);
    EXPECT_EQ(source->ImageList(), nullptr);
    cloned.release(); // the panel owns it
}

TEST(BarChart, FreedImageListIsLetGoAndTheChartStillDraws)
{
    TBarScene scene;
    scene.SetRange(-0.5, 0.5, 0, 100);
    auto images = std::make_unique<TImageList>(4, 4);
    scene.Chart->SetImageList(images.get());
    scene.Chart->SetBarStyle(bsImage);
    scene.Chart->Values()->Add(50, QString(), Red, 0);
    int changes = 0;
    scene.Chart->SetOnChange([&](TObject *) { ++changes; });
    images.reset();
    EXPECT_EQ(scene.Chart->ImageList(), nullptr);
    EXPECT_EQ(changes, 1);
    scene.Chart->SetOptions(scene.Chart->Options() - coLabelEachPoint);
    EXPECT_GT(scene.Draw().CountColor(Red), 0);
}

TEST(BarChart, ImageIndexBeyondTheListDrawsAPlainBar)
{
    TBarScene scene(100, 100);
    scene.SetRange(-0.5, 0.5, 0, 100);
    TImageList images(4, 4);
    TBitmap picture;
    picture.SetSize(4, 4);
    picture.Canvas()->Brush()->SetColor(Blue);
    picture.Canvas()->FillRect(TRect(0, 0, 4, 4));
    ASSERT_EQ(images.Add(&picture), 0);
    scene.Chart->SetImageList(&images);
    scene.Chart->SetBarStyle(bsImage);
    scene.Chart->SetOptions(scene.Chart->Options() - coLabelEachPoint);
    TLxBarChartValue *value = scene.Chart->Values()->Add(80, QString(), Red, 0);
    EXPECT_GT(scene.Draw().CountColor(Blue), 1000);
    value->SetImageIndex(5);
    TPixelImage &picture2 = scene.Draw();
    EXPECT_EQ(picture2.CountColor(Blue), 0);
    EXPECT_GT(picture2.CountColor(Red), 1000);
    scene.Chart->SetImageList(nullptr);
}

// Drawing --------------------------------------------------------------------------------

TEST(BarChartDrawing, BarsAreTheirPercentOfACategoryStepCentredOnTheirIndex)
{
    TBarScene scene(200, 100);
    scene.SetRange(-0.5, 1.5, 0, 100);
    scene.Panel->ChartShadow()->SetVisible(false);
    scene.Chart->Values()->Add(50);
    scene.Chart->Values()->Add(100);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Bars.size(), 2u);
    EXPECT_EQ(scene.Chart->BarSize(), 70);
    const TRect first = scene.Chart->Bars[0].Rect;
    EXPECT_EQ(first.Right - first.Left, 70);
    EXPECT_EQ((first.Left + first.Right) / 2, scene.PixelOf(0, 0).X);
    EXPECT_EQ(first.Top, scene.PixelOf(0, 50).Y);
    EXPECT_EQ(first.Bottom, scene.PixelOf(0, 0).Y);
    EXPECT_EQ((scene.Chart->Bars[1].Rect.Left + scene.Chart->Bars[1].Rect.Right) / 2, scene.PixelOf(1, 0).X);
}

TEST(BarChartDrawing, BarsStartAtTheOriginOrAtZero)
{
    const struct
    {
        TBarOrientation Orientation;
        bool UseOrigin;
        double From;
    } cases[] = {{boVertical, true, 5}, {boVertical, false, 0}, {boHorizontal, true, 5}, {boHorizontal, false, 0}};
    for (const auto &c : cases) {
        TBarScene scene(100, 100);
        scene.SetRange(-0.5, 0.5, -0.5, 0.5);
        scene.Panel->ChartShadow()->SetVisible(false);
        scene.Chart->SetOrientation(c.Orientation);
        scene.Chart->SetOrigin(5);
        scene.Chart->SetUseOrigin(c.UseOrigin);
        TLxChartAxis *valueAxis = scene.Chart->ValueAxis();
        TLineChartScene<TRecordingBarChart>::FixRange(valueAxis, 0, 10);
        scene.Chart->Values()->Add(3);
        scene.Draw();
        ASSERT_EQ(scene.Chart->Bars.size(), 1u);
        const TRect bar = scene.Chart->Bars[0].Rect;
        if (c.Orientation == boVertical) {
            EXPECT_EQ(bar.Bottom, valueAxis->AxisToPixel(c.From, scene.Rect));
            EXPECT_EQ(bar.Top, valueAxis->AxisToPixel(3, scene.Rect));
        } else {
            EXPECT_EQ(bar.Right, valueAxis->AxisToPixel(c.From, scene.Rect));
            EXPECT_EQ(bar.Left, valueAxis->AxisToPixel(3, scene.Rect));
        }
    }
}

TEST(BarChartDrawing, StackedBarsSitOnTheEarlierChartsOfTheirGroup)
{
    const struct
    {
        TLxGroupStyle Style;
        double Spans[2][2][2]; // chart, index, from/to
    } cases[] = {
        {gsStacked, {{{0, 1}, {0, 2}}, {{1, 4}, {2, 6}}}},
        {gsStacked100, {{{0, 25}, {0, 100.0 / 3}}, {{25, 100}, {100.0 / 3, 100}}}},
    };
    for (const auto &c : cases) {
        auto panel = CreateUnique<TLxChartPanel>(nullptr);
        panel->ChartShadow()->SetVisible(false);
        TLxChartAxis *left = panel->LeftAxis();
        TLineChartScene<TRecordingBarChart>::FixRange(left, 0, 100);
        TLineChartScene<TRecordingBarChart>::FixRange(panel->BottomAxis(), -0.5, 1.5);
        TRecordingBarChart *charts[2];
        const double numbers[2][2] = {{1, 2}, {3, 4}};
        for (int k = 0; k < 2; ++k) {
            charts[k] = Create<TRecordingBarChart>(panel.get());
            charts[k]->SetGroup(1);
            charts[k]->SetGroupStyle(c.Style);
            charts[k]->Values()->Add(numbers[k][0]);
            charts[k]->Values()->Add(numbers[k][1]);
        }
        const TRect rect(0, 0, 200, 1000);
        TPixelImage picture(200, 1000);
        for (TRecordingBarChart *chart : charts)
            chart->Draw(picture.Canvas(), rect);
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(charts[k]->Bars.size(), 2u);
            for (int e = 0; e < 2; ++e) {
                const TRect bar = charts[k]->Bars[size_t(e)].Rect;
                EXPECT_EQ(bar.Bottom, left->AxisToPixel(c.Spans[k][e][0], rect)) << c.Style << k << e;
                EXPECT_EQ(bar.Top, left->AxisToPixel(c.Spans[k][e][1], rect)) << c.Style << k << e;
            }
        }
    }
}

TEST(BarChartDrawing, ZeroWholeOfAHundredPercentStackDrawsNoBar)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->ChartShadow()->SetVisible(false);
    TLineChartScene<TRecordingBarChart>::FixRange(panel->LeftAxis(), 0, 100);
    TLineChartScene<TRecordingBarChart>::FixRange(panel->BottomAxis(), -0.5, 1.5);
    auto *a = Create<TRecordingBarChart>(panel.get());
    auto *b = Create<TRecordingBarChart>(panel.get());
    for (TRecordingBarChart *chart : {a, b}) {
        chart->SetGroup(1);
        chart->SetGroupStyle(gsStacked100);
    }
    a->Values()->Add(0);
    a->Values()->Add(1);
    b->Values()->Add(0);
    b->Values()->Add(NaN);
    TPixelImage picture;
    a->Draw(picture.Canvas(), TRect(0, 0, 200, 200));
    b->Draw(picture.Canvas(), TRect(0, 0, 200, 200));
    ASSERT_EQ(a->Bars.size(), 1u);
    EXPECT_EQ(a->Bars[0].Index, 1);
    EXPECT_EQ(a->Bars[0].Rect.Top, panel->LeftAxis()->AxisToPixel(100, TRect(0, 0, 200, 200)));
    EXPECT_TRUE(b->Bars.empty());
}

TEST(BarChartDrawing, HiddenAndNonFiniteValuesDrawNoBarShadowOrLabel)
{
    TBarScene scene;
    scene.SetRange(-0.5, 4.5, 0, 100);
    ASSERT_TRUE(scene.Panel->ChartShadow()->Visible());
    scene.Chart->SetValueLabelStyle(ltsValue);
    for (double x : {10.0, 20.0, NaN, Inf, -Inf})
        scene.Chart->Values()->Add(x);
    scene.Chart->Values()->Items(1)->SetVisible(false);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Bars.size(), 2u); // the shadow and the bar of value 0
    EXPECT_EQ(scene.Chart->Bars[0].Index, 0);
    EXPECT_EQ(scene.Chart->Bars[1].Index, 0);
    EXPECT_EQ(scene.Chart->Labels.size(), 1u);
}

TEST(BarChartDrawing, ShadowIsDrawnFirstInTheShadowColourUnlessHidden)
{
    TBarScene scene;
    scene.SetRange(-0.5, 0.5, 0, 100);
    scene.Chart->Values()->Add(60, QString(), Red);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Bars.size(), 2u);
    EXPECT_EQ(scene.Chart->Bars[0].Brush, scene.Panel->ChartShadow()->Brush()->Color());
    EXPECT_EQ(scene.Chart->Bars[1].Brush, Red);
    const TLxChartShadow *shadow = scene.Panel->ChartShadow();
    const int size = shadow->Size();
    EXPECT_EQ(scene.Chart->Bars[0].Rect.Offset(-size, -size), scene.Chart->Bars[1].Rect);
    scene.Chart->Bars.clear();
    scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
    scene.Draw();
    EXPECT_EQ(scene.Chart->Bars.size(), 1u);
}

TEST(BarChartDrawing, SelectedBarsTakeTheSelectionColour)
{
    TBarScene scene;
    scene.SetRange(-0.5, 1.5, 0, 100);
    scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
    scene.Chart->SetSelectionColor(Selected);
    scene.Chart->Values()->Add(60, QString(), Red);
    scene.Chart->Values()->Add(60, QString(), Red)->SetSelected(true);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Bars.size(), 2u);
    EXPECT_EQ(scene.Chart->Bars[0].Brush, Red);
    EXPECT_EQ(scene.Chart->Bars[1].Brush, Selected);
    scene.Chart->Bars.clear();
    scene.Chart->SetOptions(scene.Chart->Options() - coColorEachPoint);
    scene.Chart->Brush()->SetColor(Blue);
    scene.Draw();
    EXPECT_EQ(scene.Chart->Bars[0].Brush, Blue);
    EXPECT_EQ(scene.Chart->Bars[1].Brush, Selected);
}

TEST(BarChartDrawing, LabelsSitAboveVerticalBars)
{
    TBarScene scene;
    scene.SetRange(-0.5, 1.5, 0, 100);
    scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
    scene.Chart->SetValueLabelStyle(ltsValue);
    scene.Chart->Values()->Add(50);
    scene.Chart->Values()->Add(-50);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Labels.size(), 2u);
    const TRect bar = scene.Chart->Bars[0].Rect;
    EXPECT_EQ(scene.Chart->Labels[0].X, (bar.Left + bar.Right) / 2);
    EXPECT_LT(scene.Chart->Labels[0].Y, bar.Top);
    EXPECT_GT(scene.Chart->Labels[0].Y, bar.Top - 2 * scene.Picture.Canvas()->TextHeight(QStringLiteral("W")));
}

TEST(BarChartDrawing, LabelsOfHorizontalBarsSitAcrossTheirBars)
{
    TBarScene scene;
    scene.SetRange(0, 100, -0.5, 1.5);
    scene.Chart->SetOrientation(boHorizontal);
    scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
    scene.Chart->SetValueLabelStyle(ltsValue);
    scene.Chart->Values()->Add(50);
    scene.Chart->Values()->Add(80);
    scene.Draw();
    ASSERT_EQ(scene.Chart->Labels.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const TRect bar = scene.Chart->Bars[size_t(i)].Rect.Normalized();
        EXPECT_GT(scene.Chart->Labels[size_t(i)].Y, bar.Top) << i;
        EXPECT_LT(scene.Chart->Labels[size_t(i)].Y, bar.Bottom) << i;
        EXPECT_GT(scene.Chart->Labels[size_t(i)].X, (bar.Left + bar.Right) / 2) << i;
    }
}

TEST(BarChartDrawing, ArrowsPointFromTheBaseToTheValue)
{
    for (TBarOrientation orientation : {boVertical, boHorizontal}) {
        TBarScene scene(100, 100);
        scene.SetRange(-0.5, 0.5, -0.5, 0.5);
        scene.Chart->SetOrientation(orientation);
        TLineChartScene<TRecordingBarChart>::FixRange(scene.Chart->ValueAxis(), 0, 10);
        scene.Chart->SetBarStyle(bsArrow);
        scene.Plain(Red);
        scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
        scene.Chart->Values()->Add(10);
        scene.Draw();
        // The head, wider than the shaft, is at the value's end: near the top or the right.
        const bool vertical = orientation == boVertical;
        auto inkAcross = [&](int At) {
            int n = 0;
            for (int i = 0; i < 100; ++i)
                n += scene.Picture.Pixel(vertical ? i : At, vertical ? At : i) != clWhite;
            return n;
        };
        const int nearValue = vertical ? inkAcross(40) : inkAcross(59);
        const int nearBase = vertical ? inkAcross(85) : inkAcross(14);
        EXPECT_GT(nearValue, nearBase) << orientation;
    }
}

TEST(BarChartDrawing, DrawingEventsFrameTheBarsAndCanSuppressThem)
{
    TBarScene scene;
    scene.SetRange(-0.5, 0.5, 0, 100);
    scene.Chart->Values()->Add(50);
    std::vector<std::string> events;
    bool draw = true;
    scene.Chart->SetOnDrawing([&](TObject *Sender, TCanvas *, const TRect &R, bool &DoDraw) {
        EXPECT_EQ(Sender, scene.Chart);
        EXPECT_EQ(R, scene.Rect);
        events.push_back("drawing");
        DoDraw = draw;
    });
    scene.Chart->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { events.push_back("draw"); });
    scene.Draw();
    EXPECT_EQ(events, (std::vector<std::string>{"drawing", "draw"}));
    EXPECT_FALSE(scene.Chart->Bars.empty());
    scene.Chart->Bars.clear();
    events.clear();
    draw = false;
    EXPECT_TRUE(scene.Draw().AllWhite());
    EXPECT_EQ(events, (std::vector<std::string>{"drawing"}));
    EXPECT_TRUE(scene.Chart->Bars.empty());
}

TEST(BarChartDrawing, RectangleSelectionSelectsNothing)
{
    TBarScene scene;
    scene.SetRange(-0.5, 1.5, 0, 100);
    scene.Chart->Values()->Add(50);
    scene.Chart->Values()->Add(50);
    scene.Chart->Select(TRect(0, 0, 200, 200), csaSelect);
    scene.Chart->Select(TRect(0, 0, 200, 200), csaToggle);
    EXPECT_EQ(scene.Chart->Values()->SelCount(), 0);
    EXPECT_EQ(scene.Chart->State(), csNone);
}

TEST(BarChartDrawing, ZoomedCategoryAxisLimitsTheBarsDrawn)
{
    const struct
    {
        TBarOrientation Orientation;
        double ZoomMin, ZoomMax;
        int First, Last;
    } cases[] = {
        {boVertical, 0.6, 2.2, 0, 3},   {boVertical, 1.5, 9, 1, 4},     {boVertical, -3, -2.5, 0, -1},
        {boHorizontal, 0.6, 2.2, 0, 3}, {boHorizontal, 2.1, 3.5, 2, 4},
    };
    for (const auto &c : cases) {
        TBarScene scene;
        scene.SetRange(-5, 10, -5, 10);
        scene.Chart->SetOrientation(c.Orientation);
        for (int i = 0; i < 5; ++i)
            scene.Chart->Values()->Add(1);
        TLxChartAxis *axis = scene.Chart->CategoryAxis();
        axis->SetZoomMinimum(c.ZoomMin);
        axis->SetZoomMaximum(c.ZoomMax);
        ASSERT_TRUE(axis->Zooming());
        EXPECT_EQ(scene.Chart->FirstIndex(), c.First) << c.ZoomMin;
        EXPECT_EQ(scene.Chart->LastIndex(), c.Last) << c.ZoomMin;
        // The value axis's zoom does not decide which bars are drawn.
        scene.Chart->ValueAxis()->Unzoom();
        axis->Unzoom();
        EXPECT_EQ(scene.Chart->LastIndex(), 4);
    }
}

TEST(BarChartDrawing, EmptyChartOrRectangleDrawsNothingWithoutError)
{
    TBarScene scene;
    EXPECT_NO_THROW(scene.Draw());
    EXPECT_TRUE(scene.Picture.AllWhite());
    scene.Chart->Values()->Add(50);
    scene.Chart->SetValueLabelStyle(ltsValue);
    scene.Picture.Image().fill(Qt::white);
    EXPECT_NO_THROW(scene.Chart->Draw(scene.Picture.Canvas(), TRect(0, 0, 0, 0)));
    EXPECT_NO_THROW(scene.Chart->Draw(scene.Picture.Canvas(), TRect(50, 50, 50, 50)));
    EXPECT_TRUE(scene.Picture.AllWhite());
    EXPECT_TRUE(scene.Chart->Bars.empty());
}

// Every style draws inside its bar and nowhere else.
TEST(BarChartDrawing, EveryStyleDrawsWithinItsBar)
{
    for (int style = bsRectangle; style <= bsArrow; ++style) {
        for (TBarOrientation orientation : {boVertical, boHorizontal}) {
            TBarScene scene(120, 120);
            scene.SetRange(-0.5, 0.5, -0.5, 0.5);
            scene.Chart->SetOrientation(orientation);
            TLineChartScene<TRecordingBarChart>::FixRange(scene.Chart->ValueAxis(), 0, 10);
            scene.Chart->SetBarStyle(TBarChartStyle(style));
            scene.Plain(Red);
            scene.Chart->SetOptions(scene.Chart->Options() + coHideShadow);
            scene.Chart->Values()->Add(8);
            scene.Draw();
            ASSERT_EQ(scene.Chart->Bars.size(), 1u);
            const TRect bar = scene.Chart->Bars[0].Rect.Normalized();
            const int inside = scene.Picture.CountColor(Red, bar.Left, bar.Top, bar.Right, bar.Bottom);
            int inked = 0;
            const QImage &image = scene.Picture.Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu && !bar.Inflate(1, 1).Contains(TPoint(x, y)))
                        ++inked;
            EXPECT_GT(inside, 0) << style << " " << orientation;
            EXPECT_EQ(inked, 0) << style << " " << orientation;
            if (inked)
                scene.Picture.Image().save(QStringLiteral("/tmp/bp/style%1_%2.png").arg(style).arg(orientation));
        }
    }
}

// Registry and streaming -----------------------------------------------------------------

TEST(BarChart, RegistryKnowsBarAndPieCharts)
{
    ASSERT_NE(GetChartClass(ctBarChart), nullptr);
    EXPECT_EQ(GetChartClass(ctBarChart)->MetaObject, &TLxBarChart::staticMetaObject);
    ASSERT_NE(GetChartClass(ctPieChart), nullptr);
    EXPECT_EQ(GetChartClass(ctPieChart)->MetaObject, &TLxPieChart::staticMetaObject);
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    EXPECT_EQ(GetChartType(Create<TLxBarChart>(panel.get())), ctBarChart);
    EXPECT_EQ(GetChartType(Create<TLxPieChart>(panel.get())), ctPieChart);
    EXPECT_EQ(GetChartType(Create<TDerivedBarChart>(panel.get())), ctCustom);
}

TEST(BarChartStreaming, RoundTripKeepsSettingsAndValues)
{
    auto source = CreateUnique<TLxBarChart>(nullptr);
    source->SetBarSizePct(45);
    source->SetBarStyle(bsGradientRect);
    source->SetOrigin(2.5);
    source->SetUseOrigin(false);
    source->SetOrientation(boHorizontal);
    source->Values()->Add(7, QStringLiteral("Seven"), Red, 3);
    source->Values()->Add(NaN, QStringLiteral("Gap"));
    const QByteArray saved = SaveToJson(*source);
    auto target = CreateUnique<TLxBarChart>(nullptr);
    LoadFromJson(*target, saved);
    EXPECT_EQ(target->BarSizePct(), 45);
    EXPECT_EQ(target->BarStyle(), bsGradientRect);
    EXPECT_EQ(target->Origin(), 2.5);
    EXPECT_FALSE(target->UseOrigin());
    EXPECT_EQ(target->Orientation(), boHorizontal);
    ASSERT_EQ(target->Values()->Count(), 2);
    EXPECT_EQ(target->Values()->Items(0)->ImageIndex(), 3);
    EXPECT_EQ(target->Values()->Items(0)->Caption(), QStringLiteral("Seven"));
    EXPECT_TRUE(std::isnan(target->Values()->Items(1)->GetDefValue()));
}

TEST(BarChart, PreviewAddsTheFiveSampleBars)
{
    auto chart = CreateUnique<TLxBarChart>(nullptr);
    chart->SetPreview(true);
    ASSERT_EQ(chart->Values()->Count(), 5);
    EXPECT_TRUE(chart->Preview());
    const char *captions[] = {"Manufacturing", "Marketing", "Research", "Development", "Purchases"};
    const double numbers[] = {1000, 3000, 500, 4000, 1500};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(chart->Values()->Items(i)->Caption(), QLatin1String(captions[i]));
        EXPECT_EQ(chart->Values()->Items(i)->GetDefValue(), numbers[i]);
        EXPECT_EQ(chart->Values()->Items(i)->ImageIndex(), -1);
    }
}

#include "BarChartTest.moc"
