// The axis's measuring and drawing passes: the band it takes, where its title, labels, axis
// line, ticks and grid go, and what it leaves out.

#include "AxisFakeOwner.h"
#include "TBitmap.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace lx;
using lx::test::AxisFakeOwner;

namespace {

class TRecordingAxis : public TLxChartAxis
{
public:
    using TLxChartAxis::TLxChartAxis;

    struct TLabel
    {
        int X, Y;
        QString Text;
    };
    std::vector<TLabel> Drawn;
    bool ThrowOnLabel = false;

protected:
    void DrawLabelText(TCanvas *Canvas, int X, int Y, const QString &Text) override
    {
        if (ThrowOnLabel)
            throw std::runtime_error("label");
        Drawn.push_back({X, Y, Text});
        TLxChartAxis::DrawLabelText(Canvas, X, Y, Text);
    }
};

class AxisDraw : public ::testing::Test
{
protected:
    TRecordingAxis &Axis(TLxChartAxisLocation Location, double Min, double Max)
    {
        axis = CreateUnique<TRecordingAxis>(&owner);
        axis->SetLocation(Location);
        axis->SetMaximum(Max);
        axis->SetMinimum(Min);
        axis->SetOptions(axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
        return *axis;
    }

    int TextWidth(const QString &Text)
    {
        canvas.SetFont(axis->Labels()->Font());
        return canvas.TextWidth(Text);
    }
    int TextHeight()
    {
        canvas.SetFont(axis->Labels()->Font());
        return canvas.TextHeight(QStringLiteral("A"));
    }
    bool IsWhite(int X, int Y) const { return image.pixel(X, Y) == qRgb(255, 255, 255); }
    int InkIn(const TRect &R) const
    {
        int ink = 0;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x)
                ink += !IsWhite(x, y);
        return ink;
    }
    void Flush() { canvas.ReleaseHandle(); }

    AxisFakeOwner owner;
    std::unique_ptr<TRecordingAxis> axis;
    QImage image = [] {
        QImage i(400, 300, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();
    TCanvas canvas{&image};
};

} // namespace

TEST_F(AxisDraw, ALeftAxisReservesItsLabelsTicksAndTitleMargin)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(left.MaxLabelWidth(), TextWidth(QStringLiteral("100")));
    EXPECT_EQ(left.Width(), left.MaxLabelWidth() + 4 + 0 + 3);
    EXPECT_TRUE(left.Drawn.empty());
    Flush();
    EXPECT_EQ(InkIn(TRect(0, 0, 400, 300)), 0) << "measuring draws nothing";
}

TEST_F(AxisDraw, ABottomAxisReservesALineTicksAndTitle)
{
    TRecordingAxis &bottom = Axis(caBottom, 0, 100);
    bottom.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(bottom.Height(), TextHeight() + 4 + TextHeight() + 6);
}

TEST_F(AxisDraw, AnAxisWithoutTitleAndLabelsTakesOnlyTheTickStrip)
{
    for (const TLxChartAxisLocation location : {caLeft, caRight, caBottom, caTop}) {
        TRecordingAxis &a = Axis(location, 0, 100);
        a.SetOptions(a.Options() - axShowTitle - axShowLabels);
        a.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
        EXPECT_EQ(a.IsVertical() ? a.Width() : a.Height(), 4) << location;
        a.Grid()->SetTickLength(0);
        a.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
        EXPECT_EQ(a.IsVertical() ? a.Width() : a.Height(), 0) << location;
    }
}

TEST_F(AxisDraw, ATurnedTitleTakesItsTurnedExtent)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.Title()->SetText(QStringLiteral("Pressure"));
    left.Title()->SetAngle(90);
    left.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(left.Width(), left.MaxLabelWidth() + 4 + TextHeight() + 3);
}

TEST_F(AxisDraw, RightAxisLabelsEndFlushWithTheBand)
{
    TRecordingAxis &right = Axis(caRight, 0, 1000);
    const TRect r(0, 0, 300, 200);
    right.CalculateBounds(&canvas, r);
    right.Draw(&canvas, r);
    ASSERT_FALSE(right.Drawn.empty());
    int end = 0;
    for (const auto &label : right.Drawn) {
        EXPECT_EQ(label.X, 300 - 3 - right.MaxLabelWidth());
        end = std::max(end, label.X + TextWidth(label.Text));
    }
    EXPECT_EQ(end, 300 - 3);
}

TEST_F(AxisDraw, LabelsAreAlignedOnTheirTicks)
{
    const TRect r(0, 0, 400, 200);
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.Draw(&canvas, r);
    ASSERT_FALSE(left.Drawn.empty());
    const int h = TextHeight();
    for (const auto &label : left.Drawn) {
        const int tick = left.AxisToPixel(label.Text.toDouble(), TRect(0, 0, 400, 200));
        EXPECT_EQ(label.Y, tick - h / 2) << "centred on the tick";
        EXPECT_EQ(label.X, 3) << "starting at the strip's edge";
    }
    left.Drawn.clear();
    left.Labels()->SetAlignment(taLeftJustify);
    left.Draw(&canvas, r);
    for (const auto &label : left.Drawn) {
        EXPECT_EQ(label.Y, left.AxisToPixel(label.Text.toDouble(), r) - h) << "above the tick";
    }

    TRecordingAxis &bottom = Axis(caBottom, 0, 100);
    bottom.Labels()->SetAlignment(taLeftJustify);
    bottom.Draw(&canvas, r);
    ASSERT_FALSE(bottom.Drawn.empty());
    for (const auto &label : bottom.Drawn)
        EXPECT_EQ(label.X + TextWidth(label.Text), bottom.AxisToPixel(label.Text.toDouble(), r))
            << "ending at the tick";
}

TEST_F(AxisDraw, OverlappingLabelsAreSkippedFromTheTopDown)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.SetLabelIncrement(1);
    left.Draw(&canvas, TRect(0, 0, 300, 100));
    ASSERT_GE(left.Drawn.size(), 2u);
    EXPECT_LT(left.Drawn.size(), 101u);
    EXPECT_EQ(left.Drawn.front().Text, QStringLiteral("100"));
    const int h = TextHeight();
    for (std::size_t i = 1; i < left.Drawn.size(); ++i) {
        EXPECT_GE(left.Drawn[i].Y - left.Drawn[i - 1].Y, h - 1);
    }
}

// Small ranges labelled through a least step show every step, both ends included, however the
// step's multiples round.
TEST_F(AxisDraw, ALeastStepLabelsSmallRangesFromEndToEnd)
{
    struct TRow
    {
        double Min, Max, Least;
        QStringList Texts;
    };
    const TRow rows[] = {
        {0, 1, 0.2, {"1", "0.8", "0.6", "0.4", "0.2", "0"}},
        {-1, 1, 0.5, {"1", "0.5", "0", "-0.5", "-1"}},
        {0, 0.3, 0.1, {"0.3", "0.2", "0.1", "0"}},
        // the least step is a floor: the step that leaves room between the labels is coarser
        {0, 1, 0.1, {"1", "0.8", "0.6", "0.4", "0.2", "0"}},
    };
    for (const TRow &row : rows) {
        TRecordingAxis &left = Axis(caLeft, row.Min, row.Max);
        left.SetMinStepIncrement(row.Least);
        left.Draw(&canvas, TRect(0, 0, 300, 300));
        QStringList texts;
        for (const auto &label : left.Drawn)
            texts << label.Text;
        EXPECT_EQ(texts, row.Texts) << row.Min << ".." << row.Max << " by " << row.Least;
    }
}

// Half a day of date-time values with a least step of an hour is labelled on the hours.
TEST_F(AxisDraw, DateTimeLabelsSitOnTheirHours)
{
    owner.Active.Exists = true;
    owner.Active.DateTime = true;
    const double day = 46013; // 22 December 2025
    TRecordingAxis &bottom = Axis(caBottom, day + 8.0 / 24, day + 20.0 / 24);
    bottom.SetDateTimeFormat(QStringLiteral("hh:nn"));
    bottom.SetMinStepIncrement(1.0 / 24);
    bottom.Draw(&canvas, TRect(0, 0, 400, 100));
    ASSERT_GE(bottom.Drawn.size(), 3u);
    EXPECT_EQ(bottom.Drawn.front().Text, QStringLiteral("20:00"));
    EXPECT_EQ(bottom.Drawn.back().Text.right(3), QStringLiteral(":00"));
    for (const auto &label : bottom.Drawn) {
        EXPECT_TRUE(label.Text.endsWith(QStringLiteral(":00"))) << label.Text.toStdString();
    }
}

// Labels drawn side by side on a logarithmic axis, whose steps crowd together where the
// scale compresses, keep at least a space between their texts.
TEST_F(AxisDraw, LabelsOnLogarithmicAxesKeepASpaceApart)
{
    for (const TLxLogarithmicType type : {ltCompressRight, ltCompressLeft, ltFishEye, ltHourGlass}) {
        TRecordingAxis &bottom = Axis(caBottom, 1, 10000);
        bottom.SetOptions(bottom.Options() + axLogarithmic);
        bottom.SetLogarithmicType(type);
        bottom.Draw(&canvas, TRect(30, 0, 204, 100));
        ASSERT_GE(bottom.Drawn.size(), 2u) << int(type);
        EXPECT_EQ(bottom.Drawn.front().Text, QStringLiteral("10,000"));
        const int space = TextWidth(QStringLiteral(" "));
        for (std::size_t i = 1; i < bottom.Drawn.size(); ++i) {
            const auto &right = bottom.Drawn[i - 1];
            const auto &left = bottom.Drawn[i];
            EXPECT_GE(right.X - (left.X + TextWidth(left.Text)), space)
                << int(type) << ": " << left.Text.toStdString() << " against "
                << right.Text.toStdString();
        }
    }
}

// A compress-right axis 1 .. 10000 labels the multiples of its spacing that have room.
TEST_F(AxisDraw, ACompressRightAxisLabelsTheMultiplesOfItsSpacing)
{
    TRecordingAxis &bottom = Axis(caBottom, 1, 10000);
    bottom.SetOptions(bottom.Options() + axLogarithmic);
    bottom.Draw(&canvas, TRect(30, 0, 204, 100));
    QStringList texts;
    for (const auto &label : bottom.Drawn)
        texts << label.Text;
    EXPECT_EQ(texts, QStringList({"10,000", "4,000", "2,000"}));
}

TEST_F(AxisDraw, CaptionsLabelTheValuesAtOrBelowTheirPosition)
{
    owner.SetCaptions({"a", "b", "c", "d", "e"}, 0);
    TRecordingAxis &bottom = Axis(caBottom, 0, 4);
    bottom.SetMinStepIncrement(1);
    EXPECT_EQ(bottom.GetAxisLabelStyle(), alsCaption);
    bottom.Draw(&canvas, TRect(0, 0, 400, 100));
    QStringList texts;
    for (const auto &label : bottom.Drawn)
        texts << label.Text;
    EXPECT_EQ(texts, QStringList({"e", "d", "c", "b", "a"}));
}

TEST_F(AxisDraw, CaptionsOfTwoDimensionalValuesFollowTheirNumbers)
{
    owner.SetCaptions({"low", "mid", "high"}, 0);
    owner.Active.DimensionCount = 2;
    owner.Numbers = {0, 5, 9};
    TRecordingAxis &bottom = Axis(caBottom, 0, 10);
    bottom.SetLabelIncrement(2);
    bottom.Draw(&canvas, TRect(0, 0, 400, 100));
    QStringList texts;
    for (const auto &label : bottom.Drawn)
        texts << label.Text;
    // Labels at 10, 8, 6, 4, 2, 0: the last value at or below each.
    EXPECT_EQ(texts, QStringList({"high", "mid", "mid", "low", "low", "low"}));
}

TEST_F(AxisDraw, AutomaticLabelStyleNeedsCaptionsOnTheAxisDimension)
{
    owner.SetCaptions({"a", "b"}, 0);
    TRecordingAxis &left = Axis(caLeft, 0, 1);
    EXPECT_EQ(left.GetAxisLabelStyle(), alsValue) << "values sorted by another dimension";
    TRecordingAxis &bottom = Axis(caBottom, 0, 1);
    EXPECT_EQ(bottom.GetAxisLabelStyle(), alsCaption);
    owner.Active.IgnoreCaptions = true;
    EXPECT_EQ(bottom.GetAxisLabelStyle(), alsValue);
    owner.Active.IgnoreCaptions = false;
    owner.Active.HasCaptions = false;
    EXPECT_EQ(bottom.GetAxisLabelStyle(), alsValue);
    bottom.SetLabelStyle(alsCaption);
    EXPECT_EQ(bottom.GetAxisLabelStyle(), alsCaption);
}

TEST_F(AxisDraw, NumbersAndDateTimesAreFormattedByTheirPatterns)
{
    TRecordingAxis &bottom = Axis(caBottom, 0, 1);
    EXPECT_EQ(bottom.FormatValue(1234.5), QStringLiteral("1,234.5"));
    bottom.SetFormat(QStringLiteral("0.00"));
    EXPECT_EQ(bottom.FormatValue(2), QStringLiteral("2.00"));
    owner.Active.Exists = true;
    owner.Active.DateTime = true;
    EXPECT_TRUE(bottom.IsDateTime());
    bottom.SetDateTimeFormat(QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(bottom.FormatValue(46000), QStringLiteral("2025-12-09"));
}

TEST_F(AxisDraw, AnEmptyOrUnlabelledRangeDrawsNoLabelsAndTakesNoRoomForThem)
{
    TRecordingAxis &empty = Axis(caLeft, 5, 5);
    empty.Draw(&canvas, TRect(0, 0, 300, 200));
    EXPECT_TRUE(empty.Drawn.empty());
    empty.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(empty.Width(), 4 + 3);

    TRecordingAxis &unlabelled = Axis(caLeft, 0, 1);
    unlabelled.SetOptions(unlabelled.Options() - axShowLabels);
    unlabelled.Draw(&canvas, TRect(0, 0, 300, 200));
    EXPECT_TRUE(unlabelled.Drawn.empty());
    unlabelled.CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(unlabelled.Width(), 4 + 3);
}

// Ranges that need a step below 1 are labelled without a least step: the step goes on down
// the nice sequence, the labels sit on whole multiples of it (0 among them when in range) and
// follow each other evenly.
TEST_F(AxisDraw, SmallRangesHaveFractionalSteps)
{
    struct TRow
    {
        TLxChartAxisLocation Location;
        double Min, Max, ZoomMin, ZoomMax;
        bool HasZero;
    };
    const TRow rows[] = {
        {caLeft, -1.2, 1.2, -1.2, 1.2, true},
        {caLeft, 0, 1, 0, 1, true},
        {caBottom, 0, 1, 0, 1, true},
        {caLeft, 1e-6, 3e-6, 1e-6, 3e-6, false},
        {caBottom, 0, 100, 4.6, 7.2, false},
        {caLeft, 0, 100, 4.6, 7.2, false},
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.Location << " " << row.ZoomMin << ".." << row.ZoomMax);
        TRecordingAxis &a = Axis(row.Location, row.Min, row.Max);
        a.SetFormat(QStringLiteral("0.0######"));
        if (row.ZoomMin != row.Min)
            a.Zoom(TLxRect{row.ZoomMin, row.ZoomMin, row.ZoomMax, row.ZoomMax});
        const TRect r(0, 0, 300, 300);
        canvas.SetFont(a.Labels()->Font());
        const double step = a.GetLabelSpacing(&canvas, r, a.ZoomMaximum(), a.ZoomMinimum());
        ASSERT_GT(step, 0);
        a.Draw(&canvas, r);
        std::vector<double> values;
        for (const auto &label : a.Drawn)
            values.push_back(label.Text.toDouble());
        ASSERT_GE(values.size(), 3u);
        bool zero = false;
        for (size_t i = 0; i < values.size(); ++i) {
            const double multiple = values[i] / step;
            EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << values[i];
            EXPECT_GE(values[i], a.ZoomMinimum() - step * 1e-9);
            EXPECT_LE(values[i], a.ZoomMaximum() + step * 1e-9);
            if (i > 0) {
                EXPECT_NEAR(values[i - 1] - values[i], step, step * 1e-6);
            }
            zero = zero || values[i] == 0;
        }
        EXPECT_EQ(zero, row.HasZero);
    }
}

TEST_F(AxisDraw, AnInwardAxisMovesIntoTheChartArea)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.SetOptions(left.Options() - axShowGrid);
    left.SetInwardPosition(50);
    left.CalculateBounds(&canvas, TRect(0, 0, 200, 100));
    left.Draw(&canvas, TRect(0, 0, 200, 100));
    Flush();
    const int line = 100 + 3 + left.MaxLabelWidth();
    for (int y = 10; y < 90; ++y) {
        ASSERT_FALSE(IsWhite(line, y)) << y;
    }
    EXPECT_EQ(InkIn(TRect(0, 0, 100, 100)), 0) << "nothing left of the moved band";
}

TEST_F(AxisDraw, GridLinesAloneAreNotDrawnWithoutTickMarks)
{
    TRecordingAxis &bottom = Axis(caBottom, 0, 100);
    bottom.SetOptions(bottom.Options() - axShowTitle);
    const TRect r(0, 0, 400, 300);
    const int lineY = 300 - TextHeight() - 4;
    const TRect chartArea(1, 0, 400, lineY - 1);

    bottom.Draw(&canvas, r);
    Flush();
    EXPECT_GT(InkIn(chartArea), 0) << "major grid with tick marks";

    image.fill(Qt::white);
    bottom.Grid()->SetDrawOptions({goDrawMajorGrid});
    bottom.Draw(&canvas, r);
    Flush();
    EXPECT_EQ(InkIn(chartArea), 0);

    image.fill(Qt::white);
    bottom.Grid()->SetDrawOptions({goDrawMajorGrid, goDrawTickMarks});
    bottom.Grid()->SetTickLength(0);
    bottom.Grid()->SetInnerLength(0);
    bottom.Draw(&canvas, r);
    Flush();
    EXPECT_EQ(InkIn(chartArea), 0);
}

// The axis line, grid lines and tick marks run along the pixels; antialiasing would only
// soften their end pixels, so they come out as on an aliased canvas, dashed or solid, thin or
// wide.
TEST_F(AxisDraw, LinesAlongThePixelsDrawTheSamePixelsWithAntialiasing)
{
    for (const auto &[style, axisWidth] : {std::pair{psDot, 1}, std::pair{psSolid, 3}}) {
        SCOPED_TRACE(int(style));
        TRecordingAxis &bottom = Axis(caBottom, 0, 100);
        bottom.SetOptions(bottom.Options() - axShowTitle);
        bottom.Pen()->SetWidth(axisWidth);
        bottom.Grid()->SetDrawOptions({goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks});
        bottom.Grid()->GridPen()->SetStyle(style);
        // above the labels: the grid, the axis line and the ticks below it
        const TRect lines(0, 0, 400, 300 - TextHeight());
        QImage pictures[2];
        for (const bool antialiasing : {false, true}) {
            image.fill(Qt::white);
            canvas.SetAntialiasing(antialiasing);
            bottom.Draw(&canvas, TRect(20, 0, 380, 300));
            Flush();
            pictures[antialiasing] = image.copy(lines.Left, lines.Top, lines.Width(), lines.Height());
        }
        canvas.SetAntialiasing(false);
        EXPECT_TRUE(pictures[0] == pictures[1]);
        EXPECT_GT(InkIn(lines), 1000);
    }
}

TEST_F(AxisDraw, MinorTicksDivideEachStepIntoEqualParts)
{
    TRecordingAxis &bottom = Axis(caBottom, 0, 10);
    bottom.SetOptions(bottom.Options() - axShowTitle);
    bottom.SetLabelIncrement(5);
    bottom.Grid()->SetDrawOptions({goDrawTickMarks});
    bottom.Draw(&canvas, TRect(0, 0, 400, 300));
    Flush();
    const int lineY = 300 - TextHeight() - 4;
    std::set<int> minorColumns;
    for (int x = 0; x < 400; ++x)
        if (!IsWhite(x, lineY + 1) && IsWhite(x, lineY + 3))
            minorColumns.insert(x);
    EXPECT_EQ(minorColumns, (std::set<int>{50, 100, 150, 250, 300, 350}));
    for (const int major : {0, 200}) {
        EXPECT_FALSE(IsWhite(major, lineY + 3)) << major;
    }
}

TEST_F(AxisDraw, DrawingEventsCanDeclineTheDrawing)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    int after = 0;
    left.SetOnDrawing([](TObject *, TCanvas *, const TRect &, bool &DoDraw) { DoDraw = false; });
    left.SetOnDraw([&](TObject *, TCanvas *, const TRect &) { ++after; });
    left.Draw(&canvas, TRect(0, 0, 300, 200));
    Flush();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(InkIn(TRect(0, 0, 400, 300)), 0);
    left.SetOnDrawing(nullptr);
    left.Draw(&canvas, TRect(0, 0, 300, 200));
    EXPECT_EQ(after, 1);
}

TEST_F(AxisDraw, TheDrawingFlagIsResetWhenAPassFails)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.ThrowOnLabel = true;
    EXPECT_THROW(left.Draw(&canvas, TRect(0, 0, 300, 200)), std::runtime_error);
    EXPECT_FALSE(left.IsDrawing());
}

TEST_F(AxisDraw, MeasuringRecomputesADueAutomaticRange)
{
    TLxAxisChartSummary chart;
    chart.AxisMinimum = 3;
    chart.AxisMaximum = 70;
    owner.Charts = {chart};
    axis = CreateUnique<TRecordingAxis>(&owner);
    axis->ValueChanged(nullptr);
    ASSERT_TRUE(axis->NeedAxisUpdate());
    axis->CalculateBounds(&canvas, TRect(0, 0, 300, 200));
    EXPECT_FALSE(axis->NeedAxisUpdate());
    EXPECT_EQ(axis->Minimum(), 3);
    EXPECT_EQ(axis->Maximum(), 70);
}

TEST_F(AxisDraw, EveryLogCycleIsLabelled)
{
    TRecordingAxis &bottom = Axis(caBottom, 1, 1000);
    bottom.SetOptions(bottom.Options() + axLogarithmic);
    bottom.SetLogCycles(true);
    bottom.SetMinStepIncrement(1);
    bottom.Draw(&canvas, TRect(0, 0, 400, 100));
    bool below10 = false, below100 = false, below1000 = false;
    for (const auto &label : bottom.Drawn) {
        const double v = label.Text.toDouble();
        below10 |= v < 10;
        below100 |= v >= 10 && v < 100;
        below1000 |= v >= 100 && v < 1000;
    }
    EXPECT_TRUE(below10 && below100 && below1000);
}

TEST_F(AxisDraw, TheTitleBoxLiesOnTheAxisSideAndFollowsItsAlignment)
{
    TRecordingAxis &left = Axis(caLeft, 0, 100);
    left.Title()->SetText(QStringLiteral("Pressure"));
    left.Title()->SetAngle(90);
    TRect box;
    left.Title()->SetOnDraw([&](TObject *, TCanvas *, const TRect &R) { box = R; });
    const TRect r(10, 20, 300, 220);
    canvas.SetFont(left.Title()->Font());
    const int w = canvas.TextHeight(QStringLiteral("Pressure")); // turned: its height across
    const int h = canvas.TextWidth(QStringLiteral("Pressure"));
    left.Draw(&canvas, r);
    EXPECT_EQ(box, TRect(10, 20, 10 + w, 220));
    left.Title()->SetAlignment(taLeftJustify);
    left.Draw(&canvas, r);
    EXPECT_EQ(box, TRect(10, 220 - h, 10 + w, 220)) << "at the lower end";
    left.Title()->SetAlignment(taRightJustify);
    left.Draw(&canvas, r);
    EXPECT_EQ(box, TRect(10, 20, 10 + w, 20 + h)) << "at the upper end";

    TRecordingAxis &bottom = Axis(caBottom, 0, 100);
    bottom.Title()->SetText(QStringLiteral("Time"));
    bottom.Title()->SetOnDraw([&](TObject *, TCanvas *, const TRect &R) { box = R; });
    bottom.Title()->SetAlignment(taLeftJustify);
    bottom.Draw(&canvas, r);
    const int lineHeight = TextHeight();
    EXPECT_EQ(box, TRect(10, 220 - 3 - lineHeight, 300, 220)) << "the whole width";
}

TEST_F(AxisDraw, TheTitleIsWrittenInsideItsBox)
{
    TRecordingAxis &bottom = Axis(caBottom, 0, 100);
    bottom.SetOptions(bottom.Options() - axShowLabels - axShowGrid);
    bottom.Title()->SetText(QStringLiteral("Time"));
    bottom.Pen()->SetStyle(psClear);
    bottom.Draw(&canvas, TRect(0, 0, 400, 300));
    Flush();
    const int lineHeight = TextHeight();
    const TRect band(0, 300 - 3 - lineHeight, 400, 300);
    EXPECT_GT(InkIn(band), 0);
    EXPECT_EQ(InkIn(TRect(0, 0, 400, band.Top)), 0);
    EXPECT_EQ(InkIn(TRect(0, band.Top, 150, 300)), 0) << "centred: nothing at the left end";
}

TEST_F(AxisDraw, ALogCycleGridHasLinesInEveryCycle)
{
    for (const TLxChartAxisLocation location : {caBottom, caLeft}) {
        image.fill(Qt::white);
        TRecordingAxis &a = Axis(location, 1, 1000);
        a.SetOptions(a.Options() + axLogarithmic - axShowTitle);
        a.SetLogCycles(true);
        a.SetMinStepIncrement(1);
        const TRect r(0, 0, 390, 300);
        a.Draw(&canvas, r);
        Flush();
        // Each cycle gets a third of the span and its own lines: count the grid lines crossing
        // a strip inside the chart area (a few pixels wide, since the grid pen is dotted).
        const bool vertical = a.IsVertical();
        const int span = vertical ? 300 : 390;
        for (int cycle = 0; cycle < 3; ++cycle) {
            const int from = cycle * span / 3 + 5, to = (cycle + 1) * span / 3 - 5;
            const TRect third = vertical ? TRect(200, from, 210, to) : TRect(from, 100, to, 110);
            int lines = 0;
            for (int along = from; along < to; ++along) {
                const TRect row = vertical ? TRect(third.Left, along, third.Right, along + 1)
                                           : TRect(along, third.Top, along + 1, third.Bottom);
                lines += InkIn(row) > 0;
            }
            EXPECT_GE(lines, 3) << "location " << int(location) << " cycle " << cycle;
        }
    }
}
