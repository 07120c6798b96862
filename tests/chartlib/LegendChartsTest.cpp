#include "TFont.h"
#include "TLxChartAxis.h"
#include "TLxChartLegend.h"
#include "TLxChartLegendCharts.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lx;

namespace {

// A legend owner that lists the charts of a panel's chart list.
class TPanelChartsOwner : public TLxChartLegendCharts
{
public:
    explicit TPanelChartsOwner(const TLxChartList *Charts) : FCharts(Charts) { }

    const TFont *LegendOwnerFont() const override { return nullptr; }
    bool LegendOwnerDesigning() const override { return false; }
    bool IsLegendOwnerCanvas(const TCanvas *) const override { return false; }
    void GetLegendStrings(TStrings *) override { }

protected:
    const TLxChartList *LegendChartList() const override { return FCharts; }

private:
    const TLxChartList *FCharts;
};

class LegendOfPanelCharts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Panel = CreateUnique<TLxChartPanel>(nullptr);
        Owner = std::make_unique<TPanelChartsOwner>(Panel->Charts());
        Legend = CreateUnique<TLxChartLegend>(Owner.get());
    }

    TLxCustomChart *NewChart(const QString &Caption, std::initializer_list<double> Numbers = {})
    {
        auto *chart = Create<TLxCustomChart>(Panel.get());
        chart->SetCaption(Caption);
        int i = 0;
        for (double number : Numbers)
            chart->Values()->Add(number, QStringLiteral("c%1").arg(i++));
        return chart;
    }

    QStringList Lines()
    {
        Legend->SetNeedsUpdate(true);
        return Legend->Lines()->ToStringList();
    }

    std::unique_ptr<TLxChartPanel> Panel;
    std::unique_ptr<TPanelChartsOwner> Owner;
    std::unique_ptr<TLxChartLegend> Legend;
};

} // namespace

TEST_F(LegendOfPanelCharts, TwoVisibleChartsAreListedOneChartByItsValues)
{
    Panel->LeftAxis()->SetFormat(QStringLiteral("0.0"));
    TLxCustomChart *sales = NewChart(QStringLiteral("Sales"), {3, 4.25});
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("3.0"), QStringLiteral("4.3")}));
    EXPECT_EQ(Legend->LineColor(0), sales->Values()->Items(0)->Color());
    NewChart(QStringLiteral("Costs"), {1});
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Sales"), QStringLiteral("Costs")}));
    sales->SetVisible(false);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("1.0")});
}

TEST_F(LegendOfPanelCharts, AChartWithoutCaptionOrNameIsListedByItsClassName)
{
    NewChart(QString());
    TLxCustomChart *named = NewChart(QString());
    named->SetName(QStringLiteral("Turnover"));
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("TLxCustomChart"), QStringLiteral("Turnover")}));
}

TEST_F(LegendOfPanelCharts, ChartsThatColourEachValueHaveNoBox)
{
    TLxCustomChart *first = NewChart(QStringLiteral("A"));
    TLxCustomChart *second = NewChart(QStringLiteral("B"));
    TChartOptions options = second->Options();
    options.Exclude(coColorEachPoint);
    second->SetOptions(options);
    ASSERT_TRUE(first->Options().Contains(coColorEachPoint));
    Lines();
    EXPECT_EQ(Legend->LineColor(0), TColor(0));
    EXPECT_EQ(Legend->LineColor(1), second->Color());
    options.Exclude(coShowInLegend);
    second->SetOptions(options);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("A")});
}

TEST_F(LegendOfPanelCharts, NameAndLastValueUsesTheChartsFormatting)
{
    Panel->LeftAxis()->SetFormat(QStringLiteral("0.00"));
    NewChart(QStringLiteral("Sales"), {1, 2.5});
    NewChart(QStringLiteral("Empty"));
    Legend->SetLegendStyle(lsChartNameAndLastValue);
    Legend->SetTextStyle(ltsCaptionNValue);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("Sales c1 2.50"), QStringLiteral("Empty")}));
}

TEST_F(LegendOfPanelCharts, ValueLinesFollowTheTextStyleAndLeaveOutHiddenValues)
{
    TLxCustomChart *chart = NewChart(QStringLiteral("Shares"), {1, 3});
    Legend->SetTextStyle(ltsPercentNCaption);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("25.00 % c0"), QStringLiteral("75.00 % c1")}));
    chart->Values()->Items(0)->SetVisible(false);
    Legend->SetTextStyle(ltsCaption);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("c1")});
}

TEST_F(LegendOfPanelCharts, WithMaxRows3ThreeChartsButTwoValues)
{
    for (const char *name : {"A", "B", "C", "D"})
        NewChart(QString::fromLatin1(name), {1, 2, 3, 4});
    Legend->SetMaxRows(3);
    Legend->SetLegendStyle(lsChartNames);
    EXPECT_EQ(Lines().size(), 3);
    Legend->SetLegendStyle(lsValues);
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(LegendOfPanelCharts, AValueDrawnInBlackHasNoBox)
{
    TLxCustomChart *chart = NewChart(QStringLiteral("Sales"), {1, 2});
    chart->Values()->Items(1)->SetColor(clBlack);
    Lines();
    EXPECT_NE(Legend->LineColor(0), TColor(0));
    EXPECT_EQ(Legend->LineColor(1), TColor(0));
}

TEST(LegendCharts, WithoutAChartListNothingIsListed)
{
    TPanelChartsOwner owner(nullptr);
    EXPECT_EQ(owner.LegendChartCount(), 0);
    EXPECT_EQ(owner.LegendVisibleChartCount(), 0);
    EXPECT_EQ(owner.LegendActiveChart(), -1);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(legend->Lines()->Count(), 0);
}
