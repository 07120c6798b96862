#include "LxChartConsts.h"

#include <QMetaEnum>

#include <functional>
#include <type_traits>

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

// The vocabulary unit alone declares the sort order of value collections and the callback
// that fills a list of strings.
TEST(ChartConsts, TheUnitDeclaresTheSortOrderAndTheStringsCallback)
{
    static_assert(std::is_same_v<TGetStringsEvent, std::function<void(TObject *, TStrings *)>>);
    EXPECT_EQ(int(TSortOrder::soAscending), 0);
    EXPECT_EQ(int(TSortOrder::soDescending), 1);
    EXPECT_STREQ(QMetaEnum::fromType<TSortOrder>().valueToKey(1), "soDescending");
    int calls = 0;
    TGetStringsEvent handler = [&](TObject *Sender, TStrings *Strings) {
        calls += Sender == nullptr && Strings == nullptr;
    };
    handler(nullptr, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(ChartConsts, EnumerationsStreamByName)
{
    EXPECT_STREQ(QMetaEnum::fromType<TLxChartType>().valueToKey(ctChartInChart), "ctChartInChart");
    RegisterChartConstsTypes();
    const QVariant v = QVariant::fromValue(TAxisOptions{axShowGrid, axLogarithmic});
    EXPECT_EQ(v.value<QStringList>(), (QStringList{"axShowGrid", "axLogarithmic"}));
}
