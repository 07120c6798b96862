#include "LxChartConsts.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace lx;

TEST(ChartConsts, DefaultSetsHaveTheirDocumentedBytes)
{
    const TChartOptions chartDefault{coColorEachPoint, coShowInLegend, coAllowSingleValue,
                                     coLabelEachPoint};
    EXPECT_EQ(chartDefault.ToInt(), 0x17u);
    const TAxisDrawGridOptions gridDefault{goDrawMajorGrid, goDrawTickMarks};
    EXPECT_EQ(gridDefault.ToInt(), 0x05u);
}

TEST(ChartConsts, LogarithmicTypesDecomposeIntoHalves)
{
    struct Row {
        TLxLogarithmicType type, left, right;
    };
    const Row rows[] = {{ltCompressRight, ltCompressRight, ltCompressRight},
                        {ltCompressLeft, ltCompressLeft, ltCompressLeft},
                        {ltFishEye, ltCompressLeft, ltCompressRight},
                        {ltHourGlass, ltCompressRight, ltCompressLeft}};
    for (const Row &row : rows) {
        EXPECT_EQ(LogTypeParts[row.type].Left, row.left) << row.type;
        EXPECT_EQ(LogTypeParts[row.type].Right, row.right) << row.type;
    }
}

TEST(ChartConsts, AxisLocationTables)
{
    EXPECT_TRUE(HorizontalAxes.Contains(caBottom) && HorizontalAxes.Contains(caTop));
    EXPECT_FALSE(HorizontalAxes.Contains(caLeft) || HorizontalAxes.Contains(caRight));
    EXPECT_TRUE(VerticalAxes.Contains(caLeft) && VerticalAxes.Contains(caRight));
}

TEST(ChartConsts, SelectionActionsMapToChartStates)
{
    const auto stateOf = [](TLxChartSelectionAction a) { return TLxChartState(int(a) + 2); };
    EXPECT_EQ(stateOf(csaSelect), csSelecting);
    EXPECT_EQ(stateOf(csaDeselect), csDeselecting);
    EXPECT_EQ(stateOf(csaToggle), csToggleSelection);
}

TEST(ChartConsts, EnumerationsStreamByName)
{
    EXPECT_STREQ(QMetaEnum::fromType<TLxChartType>().valueToKey(ctChartInChart), "ctChartInChart");
    RegisterChartConstsTypes();
    const QVariant v = QVariant::fromValue(TAxisOptions{axShowGrid, axLogarithmic});
    EXPECT_EQ(v.value<QStringList>(), (QStringList{"axShowGrid", "axLogarithmic"}));
}
