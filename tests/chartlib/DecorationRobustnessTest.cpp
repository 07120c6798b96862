#include "RobustnessTestSupport.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "TLxChartShadow.h"

#include <gtest/gtest.h>

using namespace lx;
using lx::test::SurvivesExtremeSettings;

TEST(DecorationRobustness, EverySetterTakesAnyValueAndDrawingSurvivesIt)
{
    SurvivesExtremeSettings(*CreateUnique<TLxChartLayer>());
    SurvivesExtremeSettings(*CreateUnique<TLxChartGradient>());
    SurvivesExtremeSettings(*CreateUnique<TLxChartShadow>());
    SurvivesExtremeSettings(*CreateUnique<TLxChartHeader>(true));
    SurvivesExtremeSettings(*CreateUnique<TLxChartHeader>(false));
}
