#include "LxChartPanel.h"
#include "LxCharts.h"
#include "TCanvas.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

using namespace lx;

// Panels, charts and axes shared between them go in every order; the address sanitizer
// finds any reference that outlives what it points to.

namespace {

void DrawAll(TLxCustomChartPanel &Panel)
{
    QImage image(Panel.width(), Panel.height(), QImage::Format_ARGB32);
    TCanvas canvas(&image);
    Panel.Draw(&canvas, Panel.ClientRect());
}

// Two panels; two charts of a form on the first, one of them on the second panel's bottom
// axis; an axis of no owner shared by both charts as their vertical axis, which the scene
// holds (charts free no axis they were given) and frees last.
struct TScene
{
    std::unique_ptr<TLxChartAxis> Shared{new TLxChartAxis(nullptr)};
    TComponent Form;
    TLxChartPanel *First = new TLxChartPanel(nullptr);
    TLxChartPanel *Second = new TLxChartPanel(nullptr);
    TLxLineChart *Left = new TLxLineChart(&Form);
    TLxAreaChart *Right = new TLxAreaChart(&Form);

    TScene()
    {
        for (TLxCustomChart *chart : {static_cast<TLxCustomChart *>(Left), static_cast<TLxCustomChart *>(Right)}) {
            chart->SetParent(First);
            chart->Values()->Add({0.0, 1.0});
            chart->Values()->Add({1.0, 3.0});
            chart->SetVertAxis(vaCustomAxis);
            chart->SetVerticalAxis(Shared.get());
        }
        Right->SetHorizontalAxis(Second->BottomAxis());
    }
    ~TScene()
    {
        delete First;
        delete Second;
    }

    // Destroys one of the four and works with what is left.
    void Destroy(int Which)
    {
        switch (Which) {
        case 0:
            delete std::exchange(First, nullptr);
            break;
        case 1:
            delete std::exchange(Second, nullptr);
            break;
        case 2:
            delete std::exchange(Left, nullptr);
            break;
        case 3:
            delete std::exchange(Right, nullptr);
            break;
        }
        UseWhatIsLeft();
    }

    void UseWhatIsLeft()
    {
        for (TLxCustomChart *chart : {static_cast<TLxCustomChart *>(Left), static_cast<TLxCustomChart *>(Right)})
            if (chart) {
                chart->Values()->Add({2.0, 2.0});
                EXPECT_EQ(chart->VerticalAxis(), Shared.get());
                if (!First)
                    EXPECT_EQ(chart->Parent(), nullptr);
            }
        // The second panel's axis went with it; the chart holds none or its own panel's.
        if (Right && !Second)
            EXPECT_TRUE(!Right->HorizontalAxis() || (First && Right->HorizontalAxis() == First->BottomAxis()));
        for (TLxChartPanel *panel : {First, Second})
            if (panel)
                DrawAll(*panel);
    }
};

} // namespace

TEST(DestructionOrder, PanelsChartsAndSharedAxesGoInAnyOrder)
{
    std::array<int, 4> order{0, 1, 2, 3};
    int orders = 0;
    do {
        std::string name;
        for (int which : order)
            name += "0123"[which];
        SCOPED_TRACE("order " + name);
        TScene scene;
        for (int which : order)
            scene.Destroy(which);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
}

TEST(DestructionOrder, AParentWidgetGoesBeforeTheChartsOfAnotherOwner)
{
    TComponent form;
    auto *window = new QWidget;
    auto *panel = new TLxChartPanel(window);
    QPointer<TLxLineChart> chart = new TLxLineChart(&form);
    chart->SetParent(panel);
    chart->Values()->Add(1, 2);
    delete window;
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(chart->Parent(), nullptr);
    EXPECT_EQ(chart->HorizontalAxis(), nullptr);
    chart->Values()->Add(2, 3);
    TLxChartPanel other;
    chart->SetParent(&other);
    DrawAll(other);
}

TEST(DestructionOrder, NullOwnersAndParentsAreAccepted)
{
    TLxLineChart chart(nullptr);
    chart.SetParent(nullptr);
    chart.SetHorizontalAxis(nullptr);
    chart.SetVerticalAxis(nullptr);
    chart.Values()->Add(1, 1);
    QImage image(100, 100, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    chart.Draw(&canvas, TRect(0, 0, 100, 100));
    TLxChartPanel panel(nullptr, nullptr);
    panel.Legend()->Draw(&canvas, TRect(0, 0, 100, 100));
    TLxChartLegend legend(nullptr);
    legend.Draw(&canvas, TRect(0, 0, 100, 100));
    TLxChartAxis axis(nullptr);
    axis.Draw(&canvas, TRect(0, 0, 100, 100));
    EXPECT_EQ(chart.Values()->Count(), 1);
}
