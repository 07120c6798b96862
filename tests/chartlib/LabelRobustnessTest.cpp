#include "LegendFakeOwner.h"
#include "RobustnessTestSupport.h"
#include "TLxChartLabel.h"
#include "TLxChartLabelMetaData.h"
#include "TLxChartLegend.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace lx;
using lx::test::DrawRects;
using lx::test::LegendFakeOwner;
using lx::test::SurvivesExtremeSettings;

namespace {

// Labels and legends also lay out in a rectangle as wide as int reaches.
std::vector<TRect> LabelRects()
{
    std::vector<TRect> rects = DrawRects();
    rects.emplace_back(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 90);
    return rects;
}

} // namespace

TEST(LabelRobustness, EverySetterTakesAnyValueAndDrawingSurvivesIt)
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetText(QStringLiteral("Extreme"));
    SurvivesExtremeSettings(*label, LabelRects());
    auto style = CreateUnique<TLxChartLabelMetaData>();
    SurvivesExtremeSettings(*style, LabelRects());
}

TEST(LabelRobustness, ALegendTakesAnyValueAndDrawingSurvivesIt)
{
    LegendFakeOwner owner;
    // The font's height at the ends of int is the delta font's own matter; the legend's font
    // stands alone here.
    owner.GiveFont = false;
    owner.AddChart(QStringLiteral("Sales"), clRed, {{1, QStringLiteral("a"), clRed, true}});
    owner.AddChart(QStringLiteral("Costs"), clBlue, {{2, QStringLiteral("b"), clBlue, true}});
    owner.OwnerLines = [](TStrings *Strings) {
        Strings->AddObject(QString(300, QLatin1Char('M')), TLxChartLegend::ColorObject(clLime));
    };
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    SurvivesExtremeSettings(*legend, LabelRects());
    auto alone = CreateUnique<TLxChartLegend>();
    SurvivesExtremeSettings(*alone, LabelRects());
}
