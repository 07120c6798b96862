// Extreme settings thrown at the axis's measuring and drawing passes: ranges, bases, steps,
// positions, fonts and rectangles that are empty, reversed, tiny, huge, infinite or NaN.
// Every pass must end, raise nothing and draw a bounded number of labels; an axis without a
// usable range draws none.

#include "AxisFakeOwner.h"
#include "TBitmap.h"
#include "TCanvas.h"
#include "TLxAxisSpacing.h"
#include "TLxChartAxis.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <random>
#include <sstream>

using namespace lx;
using lx::test::AxisFakeOwner;

namespace {

class TCountingAxis : public TLxChartAxis
{
public:
    using TLxChartAxis::TLxChartAxis;
    std::int64_t Labels = 0;

protected:
    void DrawLabelText(TCanvas *Canvas, int X, int Y, const QString &Text) override
    {
        ++Labels;
        TLxChartAxis::DrawLabelText(Canvas, X, Y, Text);
    }
};

template<typename T, std::size_t N>
T Pick(std::mt19937 &Rng, const T (&Choices)[N])
{
    return Choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(Rng)];
}

const double Values[] = {0,       -0.0,     1,        -1,        1e-320,   -1e-320, 1e-300,
                         1e300,   -1e300,   DBL_MAX,  -DBL_MAX,  INFINITY, -INFINITY, NAN,
                         0.5,     100,      1e6,      -1e6,      1e15,     1e15 + 1, 7e-5};
const double Steps[] = {0, NAN, 1e-300, -5, 1e300, INFINITY, 1, 0.5, 0.25, 1e-9, 1e9};
const int Ints[] = {INT_MIN, -1000, -1, 0, 1, 2, 3, 10, 50, 100, 1000, 1000000, INT_MAX};
const int Bases[] = {INT_MIN, -10, 0, 1, 2, 3, 10, 16, 1000, INT_MAX};
const int FontSizes[] = {1, 6, 8, 48, 400, 4000};
const QString Formats[] = {QString(), QStringLiteral("#,##0.###"), QStringLiteral("0.0000000000"),
                           QStringLiteral("%.4f"), QStringLiteral("0E+00"),
                           QStringLiteral("#;#;#"), QStringLiteral("\"x\"")};
const TRect Rects[] = {TRect(0, 0, 0, 0),
                       TRect(0, 0, 1, 1),
                       TRect(10, 10, 5, 5),
                       TRect(0, 0, 300, 200),
                       TRect(-50, -50, 2000, 30),
                       TRect(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30),
                       TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)};

struct TCase
{
    std::unique_ptr<TCountingAxis> Axis;
    TRect Rect;
    std::string Description;
};

class AxisStress : public ::testing::Test
{
protected:
    TCase RandomCase()
    {
        std::ostringstream d;
        TCase c;
        c.Axis = CreateUnique<TCountingAxis>(&owner);
        TLxChartAxis &a = *c.Axis;
        a.SetLocation(TLxChartAxisLocation(rng() % 4));
        const double min = Pick(rng, Values), max = Pick(rng, Values);
        a.SetMaximum(max);
        a.SetMinimum(min);
        TAxisOptions options = TAxisOptions::FromInt(rng() % 128);
        a.SetOptions(options);
        a.SetLogarithmicType(TLxLogarithmicType(rng() % 4));
        a.SetLogCycles(rng() % 2);
        a.SetLogBase(Pick(rng, Bases));
        if (rng() % 2) {
            const double z1 = Pick(rng, Values), z2 = Pick(rng, Values);
            a.Zoom(TLxRect{z1, z1, z2, z2});
        }
        if (rng() % 3 == 0)
            a.Pan(Pick(rng, Values));
        a.SetLabelIncrement(Pick(rng, Steps));
        a.SetMinStepIncrement(Pick(rng, Steps));
        a.SetMinSeparationPct(Pick(rng, Ints));
        a.SetStartPosition(Pick(rng, Ints));
        a.SetEndPosition(Pick(rng, Ints));
        a.SetInwardPosition(rng() % 3 ? 0 : Pick(rng, Ints));
        a.SetTitleMargin(rng() % 2 ? 3 : Pick(rng, Ints));
        a.SetSnapGrid(rng() % 2);
        a.SetFormat(Pick(rng, Formats));
        a.SetDateTimeFormat(rng() % 2 ? QStringLiteral("dd.mm.yyyy hh:nn") : QString());
        a.Title()->SetText(rng() % 2 ? QString() : QString(int(rng() % 200), QChar('W')));
        a.Title()->SetAngle(Pick(rng, Ints));
        a.Labels()->SetAlignment(TAlignment(rng() % 3));
        a.Labels()->Font()->SetSize(Pick(rng, FontSizes));
        a.Title()->Font()->SetSize(Pick(rng, FontSizes));
        TLxAxisGrid &g = *a.Grid();
        g.SetDrawOptions(TAxisDrawGridOptions::FromInt(rng() % 8));
        g.SetTickLength(rng() % 2 ? 4 : Pick(rng, Ints));
        g.SetInnerLength(rng() % 2 ? 0 : Pick(rng, Ints));
        g.SetMinorTickCount(rng() % 2 ? 3 : Pick(rng, Ints));
        g.SetMinorTickLength(rng() % 2 ? 2 : Pick(rng, Ints));
        a.SetLabelStyle(TAxisLabelStyle(rng() % 3));
        owner.Active = TLxAxisActiveChart();
        if (rng() % 3 == 0)
            owner.SetCaptions({"a", "b", "c"}, a.Dimension());
        owner.Active.DateTime = rng() % 2;
        owner.Active.DimensionCount = 1 + rng() % 2;
        c.Rect = Pick(rng, Rects);
        d << "location " << a.Location() << " range " << a.Minimum() << ".." << a.Maximum()
          << " zoom " << a.ZoomMinimum() << ".." << a.ZoomMaximum() << " options "
          << a.Options().ToInt() << " type " << a.LogarithmicType() << " cycles "
          << a.LogCycles() << " base " << a.LogBase() << " increment " << a.LabelIncrement()
          << " least step " << a.MinStepIncrement() << " separation " << a.MinSeparationPct()
          << " positions " << a.StartPosition() << ".." << a.EndPosition() << " rect "
          << c.Rect.Left << "," << c.Rect.Top << "," << c.Rect.Right << "," << c.Rect.Bottom;
        c.Description = d.str();
        return c;
    }

    std::mt19937 rng{20261222};
    AxisFakeOwner owner;
    QImage image{160, 120, QImage::Format_RGB32};
};

std::int64_t ExtentLength(const TLxChartAxis &Axis, const TRect &R)
{
    const std::int64_t length = Axis.IsHorizontal() ? std::int64_t(R.Right) - R.Left
                                                    : std::int64_t(R.Bottom) - R.Top;
    return std::abs(length);
}

} // namespace

TEST_F(AxisStress, ExtremeSettingsNeverHangRaiseOrFloodTheAxisWithLabels)
{
    image.fill(Qt::white);
    TCanvas canvas(&image);
    int labelled = 0;
    for (int i = 0; i < 1000; ++i) {
        TCase c = RandomCase();
        TCountingAxis &axis = *c.Axis;
        ASSERT_LE(axis.Minimum(), axis.Maximum()) << c.Description;
        ASSERT_LE(axis.ZoomMinimum(), axis.ZoomMaximum()) << c.Description;
        ASSERT_LE(axis.StartPosition(), axis.EndPosition()) << c.Description;
        ASSERT_NO_THROW(axis.CalculateBounds(&canvas, c.Rect)) << c.Description;
        ASSERT_NO_THROW(axis.Draw(&canvas, c.Rect)) << c.Description;
        ASSERT_FALSE(axis.IsDrawing());
        const std::int64_t bound = 4 * ExtentLength(axis, c.Rect) + 2;
        ASSERT_LE(axis.Labels, std::min<std::int64_t>(bound, TLxAxisSpacing::MaxLabelsPerPass))
            << c.Description;
        const bool usable = std::isfinite(axis.ZoomMinimum()) && std::isfinite(axis.ZoomMaximum())
                            && std::isfinite(axis.ZoomMaximum() - axis.ZoomMinimum())
                            && axis.ZoomMinimum() < axis.ZoomMaximum();
        if (!usable) {
            ASSERT_EQ(axis.Labels, 0) << c.Description;
        }
        labelled += axis.Labels > 0;
        for (const int pixel : {INT_MIN, -1, 0, 50, INT_MAX}) {
            const double v = axis.PixelToAxis(pixel, c.Rect, false);
            ASSERT_FALSE(std::isnan(v)) << c.Description;
            ASSERT_NO_THROW(axis.AxisToPixel(v, c.Rect)) << c.Description;
        }
    }
    EXPECT_GT(labelled, 50) << "the cases must reach the label pass";
}

// The faults named one by one, each on an otherwise ordinary axis.
TEST_F(AxisStress, NamedFaultsDrawABoundedNumberOfLabels)
{
    image.fill(Qt::white);
    TCanvas canvas(&image);
    const TRect r(0, 0, 150, 100);
    const auto run = [&](const char *What, auto Setup) {
        auto axis = CreateUnique<TCountingAxis>(&owner);
        axis->SetLocation(caBottom);
        axis->SetMaximum(1000);
        axis->SetMinimum(0);
        Setup(*axis);
        EXPECT_NO_THROW(axis->CalculateBounds(&canvas, r)) << What;
        EXPECT_NO_THROW(axis->Draw(&canvas, r)) << What;
        EXPECT_LE(axis->Labels, 4 * 150 + 2) << What;
        return axis->Labels;
    };
    run("tiny fixed step", [](TLxChartAxis &A) { A.SetLabelIncrement(1e-12); });
    run("tiny least step", [](TLxChartAxis &A) { A.SetMinStepIncrement(1e-300); });
    run("NaN fixed step", [](TLxChartAxis &A) { A.SetLabelIncrement(NAN); });
    run("no separation", [](TLxChartAxis &A) { A.SetMinSeparationPct(0); });
    run("no separation on a zero-width span", [](TLxChartAxis &A) {
        A.SetMinSeparationPct(0);
        A.SetStartPosition(50);
        A.SetEndPosition(50);
    });
    run("log base 1", [](TLxChartAxis &A) {
        A.SetOptions(A.Options() + axLogarithmic);
        A.SetLogCycles(true);
        A.SetLogBase(1);
    });
    run("log base 0", [](TLxChartAxis &A) {
        A.SetOptions(A.Options() + axLogarithmic);
        A.SetLogCycles(true);
        A.SetLogBase(0);
    });
    EXPECT_EQ(run("infinite zoom width",
                  [](TLxChartAxis &A) {
                      A.SetMinimum(-DBL_MAX);
                      A.SetMaximum(DBL_MAX);
                  }),
              0);
    run("log cycles over a range from below 0", [](TLxChartAxis &A) {
        A.SetMinimum(-10);
        A.SetOptions(A.Options() + axLogarithmic);
        A.SetLogCycles(true);
    });
    run("log cycles below 1", [](TLxChartAxis &A) {
        A.SetMinimum(1e-6);
        A.SetMaximum(0.5);
        A.SetMinStepIncrement(1e-7);
        A.SetOptions(A.Options() + axLogarithmic);
        A.SetLogCycles(true);
    });
    run("log cycles with base 2 over the whole double range", [](TLxChartAxis &A) {
        A.SetMinimum(1e-300);
        A.SetMaximum(1e300);
        A.SetMinStepIncrement(1e-300);
        A.SetOptions(A.Options() + axLogarithmic);
        A.SetLogCycles(true);
        A.SetLogBase(2);
    });
    run("many minor ticks", [](TLxChartAxis &A) {
        A.Grid()->SetMinorTickCount(INT_MAX);
        A.Grid()->SetDrawOptions({goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks});
    });
}
