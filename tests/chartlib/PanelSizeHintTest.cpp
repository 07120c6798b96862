#include "LxCharts.h"
#include "TLxChartAxis.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"
#include "TFont.h"
#include "TLxObjectRect.h"
#include "TStrings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace lx;

namespace {

std::unique_ptr<TLxChartPanel> PanelWithChart()
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    for (double x : {0.0, 250.0, 1000.0})
        chart->Values()->Add(x, x * 3);
    return panel;
}

// The chart area the panel's own drawing lays out at its present size.
TRect LaidOutChartArea(TLxChartPanel &Panel)
{
    Panel.Invalidate();
    Panel.Picture();
    return Panel.ChartRect();
}

} // namespace

TEST(PanelSizeHint, PreferredIs400By300AroundAChartAreaOfAtLeastTheMinimum)
{
    auto panel = PanelWithChart();
    const QSize minimum = panel->minimumSizeHint();
    EXPECT_EQ(panel->sizeHint(), QSize(400, 300));
    EXPECT_GT(minimum.width(), TLxCustomChartPanel::MinimumChartArea.width());
    EXPECT_GT(minimum.height(), TLxCustomChartPanel::MinimumChartArea.height());
    EXPECT_LT(minimum.width(), 400);
    EXPECT_LT(minimum.height(), 300);
    // At its minimum the panel still shows a chart area of about the minimum's size.
    panel->resize(minimum);
    const TRect area = LaidOutChartArea(*panel);
    EXPECT_NEAR(area.Width(), TLxCustomChartPanel::MinimumChartArea.width(), 8);
    EXPECT_NEAR(area.Height(), TLxCustomChartPanel::MinimumChartArea.height(), 8);
}

TEST(PanelSizeHint, TheMinimumGrowsWithWhatSurroundsTheChartArea)
{
    struct Case
    {
        const char *Name;
        std::function<void(TLxChartPanel &)> Change;
        // The growth of the minimum: exact, or at least the given amount when AtLeast.
        QSize Growth;
        bool AtLeast;
    };
    const Case cases[] = {
        {"margins", [](TLxChartPanel &P) { P.Margins()->SetRect(TRect(13, 14, 23, 34)); }, QSize(30, 40), false},
        {"border", [](TLxChartPanel &P) {
             P.SetBorderStyle(TLxCustomChartPanel::bsSingle);
             P.SetBorderWidth(5);
         }, QSize(10, 10), false},
        {"taller header", [](TLxChartPanel &P) { P.Header()->SetHeight(P.Header()->Height() + 25); }, QSize(0, 25), false},
        {"legend at the left",
         [](TLxChartPanel &P) {
             P.Legend()->SetAlign(laLeft);
             P.Legend()->SetFixed(true);
             P.Legend()->Lines()->SetText(QStringLiteral("a rather long legend line"));
         },
         QSize(40, 0), true},
        {"larger font", [](TLxChartPanel &P) { P.Font()->SetSize(P.Font()->Size() + 12); }, QSize(10, 10), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        auto panel = PanelWithChart();
        const QSize before = panel->minimumSizeHint();
        c.Change(*panel);
        const QSize growth = panel->minimumSizeHint() - before;
        if (c.AtLeast) {
            EXPECT_GE(growth.width(), c.Growth.width());
            EXPECT_GE(growth.height(), c.Growth.height());
        } else {
            EXPECT_EQ(growth, c.Growth);
        }
    }
}

TEST(PanelSizeHint, HidingTheBandsAndAxesLeavesMarginsFrameAndTenPixelsASide)
{
    auto panel = PanelWithChart();
    panel->Header()->SetVisible(false);
    panel->Footer()->SetVisible(false);
    panel->Legend()->SetVisible(false);
    for (TLxChartAxis *axis : {panel->LeftAxis(), panel->RightAxis(), panel->TopAxis(), panel->BottomAxis()})
        axis->SetVisible(false);
    const QSize area = TLxCustomChartPanel::MinimumChartArea;
    // Margins 3 + 3 and 4 + 4, a raised bevel of 1 on each side, 10 pixels of axis space.
    EXPECT_EQ(panel->minimumSizeHint(), QSize(area.width() + 6 + 2 + 20, area.height() + 8 + 2 + 20));
}

TEST(PanelSizeHint, InAVerticalLayoutThePanelNeitherCollapsesNorShrinksBelowItsMinimum)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("A chart below"), &window);
    auto *panel = Create<TLxChartPanel>(nullptr, &window);
    Create<TLxLineChart>(panel)->Values()->Add(1.0, 2.0);
    layout->addWidget(label);
    layout->addWidget(panel);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(panel->size(), QSize(400, 300));

    window.resize(50, 50);
    QApplication::processEvents();
    EXPECT_GE(panel->width(), panel->minimumSizeHint().width());
    EXPECT_GE(panel->height(), panel->minimumSizeHint().height());
    EXPECT_GE(window.height(), label->height() + panel->minimumSizeHint().height());

    window.resize(900, 700);
    QApplication::processEvents();
    EXPECT_GT(panel->height(), 300) << "the panel takes the room it is given";
}
