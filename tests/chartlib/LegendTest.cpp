#include "LabelTestSupport.h"
#include "LegendFakeOwner.h"
#include "TLxChartLegend.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;
using labeltest::TChangeCounter;
using lx::test::LegendFakeOwner;
using lx::test::TFakeLegendValue;

namespace {

QStringList LinesOf(TLxChartLegend &Legend)
{
    return Legend.Lines()->ToStringList();
}

std::vector<TColor> ColorsOf(TLxChartLegend &Legend)
{
    std::vector<TColor> colors;
    for (int i = 0; i < Legend.Lines()->Count(); ++i)
        colors.push_back(Legend.LineColor(i));
    return colors;
}

std::vector<TFakeLegendValue> Values(std::initializer_list<double> Numbers)
{
    std::vector<TFakeLegendValue> values;
    const TColor palette[] = {clRed, clGreen, clBlue, clPurple, clTeal};
    int i = 0;
    for (double number : Numbers) {
        values.push_back({number, QStringLiteral("v%1").arg(i), palette[i % 5], true});
        ++i;
    }
    return values;
}

} // namespace

// ---- properties ---------------------------------------------------------------------------

TEST(ChartLegend, Defaults)
{
    auto legend = CreateUnique<TLxChartLegend>();
    EXPECT_EQ(legend->Align(), laRight);
    EXPECT_EQ(legend->BoxSize(), 10);
    EXPECT_EQ(legend->MaxRows(), 10);
    EXPECT_EQ(legend->FirstIndex(), 0);
    EXPECT_EQ(legend->LegendStyle(), lsAutomatic);
    EXPECT_EQ(legend->TextStyle(), ltsValue);
    EXPECT_EQ(legend->RectStyle(), rsRectangle);
    EXPECT_FALSE(legend->Fixed());
    EXPECT_FALSE(legend->Overlay());
    EXPECT_EQ(legend->MaxWidthPct(), 25);
    EXPECT_EQ(legend->Margins()->Rect(), TRect(3, 4, 3, 4));
    EXPECT_EQ(legend->Brush()->Color(), clWhite);
    EXPECT_EQ(legend->Brush()->Style(), bsSolid);
    EXPECT_TRUE(legend->Shadow()->Visible());
    EXPECT_EQ(legend->Shadow()->Size(), 3);
    EXPECT_EQ(legend->Shadow()->Style(), ssRectangle);
    EXPECT_EQ(legend->Alignment(), taLeftJustify);
    EXPECT_EQ(legend->Angle(), 0);
    EXPECT_TRUE(legend->Visible());
    EXPECT_TRUE(legend->NeedsUpdate());
    EXPECT_EQ(legend->Owner(), nullptr);
    EXPECT_EQ(legend->Font()->Color(), clBlack);
    EXPECT_EQ(legend->Lines()->Count(), 0);
    EXPECT_FALSE(legend->NeedsUpdate());
}

TEST(ChartLegend, TheFontStartsAsThePanelFontAndFollowsIt)
{
    LegendFakeOwner owner;
    owner.Font.SetName(QStringLiteral("DejaVu Serif"));
    owner.Font.SetColor(clNavy);
    owner.Font.SetSize(11);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(legend->Owner(), &owner);
    EXPECT_EQ(legend->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(legend->Font()->Color(), clNavy);
    EXPECT_TRUE(legend->Font()->HasDeltaBase());

    // a font of its own keeps its differences when the panel's font changes
    TFont bold;
    bold.Assign(&owner.Font);
    bold.SetStyle(TFontStyles{fsBold});
    legend->SetFont(&bold);
    owner.Font.SetSize(15);
    legend->Font()->BaseChanged(&owner.Font);
    EXPECT_EQ(legend->Font()->Size(), 15);
    EXPECT_EQ(legend->Font()->Style(), TFontStyles{fsBold});
}

TEST(ChartLegend, SettersClampTheirValues)
{
    struct TCase
    {
        void (TLxChartLegend::*Set)(int);
        int (TLxChartLegend::*Get)() const;
        int Value;
        int Stored;
    };
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    const TCase cases[] = {
        {&TLxChartLegend::SetBoxSize, &TLxChartLegend::BoxSize, 2, 4},
        {&TLxChartLegend::SetBoxSize, &TLxChartLegend::BoxSize, 4, 4},
        {&TLxChartLegend::SetBoxSize, &TLxChartLegend::BoxSize, 17, 17},
        {&TLxChartLegend::SetBoxSize, &TLxChartLegend::BoxSize, low, 4},
        {&TLxChartLegend::SetMaxRows, &TLxChartLegend::MaxRows, 0, 1},
        {&TLxChartLegend::SetMaxRows, &TLxChartLegend::MaxRows, -5, 1},
        {&TLxChartLegend::SetMaxRows, &TLxChartLegend::MaxRows, 3, 3},
        {&TLxChartLegend::SetFirstIndex, &TLxChartLegend::FirstIndex, -3, 0},
        {&TLxChartLegend::SetFirstIndex, &TLxChartLegend::FirstIndex, 2, 2},
        {&TLxChartLegend::SetMaxWidthPct, &TLxChartLegend::MaxWidthPct, 150, 100},
        {&TLxChartLegend::SetMaxWidthPct, &TLxChartLegend::MaxWidthPct, 0, 1},
        {&TLxChartLegend::SetMaxWidthPct, &TLxChartLegend::MaxWidthPct, -7, 1},
        {&TLxChartLegend::SetMaxWidthPct, &TLxChartLegend::MaxWidthPct, 60, 60},
        {&TLxChartLegend::SetMaxWidthPct, &TLxChartLegend::MaxWidthPct, high, 100},
    };
    for (const TCase &c : cases) {
        auto legend = CreateUnique<TLxChartLegend>();
        (legend.get()->*c.Set)(c.Value);
        EXPECT_EQ((legend.get()->*c.Get)(), c.Stored) << c.Value;
    }
}

TEST(ChartLegend, SettersReportOnlyRealChanges)
{
    auto legend = CreateUnique<TLxChartLegend>();
    TChangeCounter changes;
    legend->SetOnChange(changes.Event());
    legend->SetAlign(laRight);
    legend->SetBoxSize(10);
    legend->SetBoxSize(1); // stored as 4, a change
    EXPECT_EQ(changes.Count, 1);
    legend->SetBoxSize(3); // still 4
    EXPECT_EQ(changes.Count, 1);
    legend->SetAlign(laTop);
    legend->SetMaxRows(4);
    legend->SetFirstIndex(1);
    legend->SetOverlay(true);
    legend->SetMaxWidthPct(40);
    legend->SetLegendStyle(lsValues);
    legend->SetTextStyle(ltsCaption);
    legend->SetRectStyle(rsRoundedRect);
    legend->SetFixed(true);
    EXPECT_GE(changes.Count, 10);
    EXPECT_EQ(changes.LastSender, legend.get());
    const int before = changes.Count;
    legend->SetAlign(laTop);
    legend->SetMaxRows(4);
    legend->SetFirstIndex(1);
    legend->SetOverlay(true);
    legend->SetMaxWidthPct(40);
    legend->SetLegendStyle(lsValues);
    legend->SetTextStyle(ltsCaption);
    legend->SetRectStyle(rsRoundedRect);
    legend->SetFixed(true);
    EXPECT_EQ(changes.Count, before);
}

TEST(ChartLegend, ChangesOfTheOwnedObjectsAreChangesOfTheLegend)
{
    auto legend = CreateUnique<TLxChartLegend>();
    TChangeCounter changes;
    legend->SetOnChange(changes.Event());
    legend->Brush()->SetColor(clYellow);
    EXPECT_EQ(changes.Count, 1);
    legend->Pen()->SetColor(clRed);
    EXPECT_EQ(changes.Count, 2);
    legend->Shadow()->SetSize(6);
    EXPECT_EQ(changes.Count, 3);
    legend->Margins()->SetLeft(9);
    EXPECT_EQ(changes.Count, 4);
    legend->Font()->SetSize(21);
    EXPECT_EQ(changes.Count, 5);
    EXPECT_EQ(changes.LastSender, legend.get());
}

TEST(ChartLegend, NegativeMarginsAreKeptAtZero)
{
    auto legend = CreateUnique<TLxChartLegend>();
    TChangeCounter changes;
    legend->SetOnChange(changes.Event());
    legend->Margins()->SetRect(TRect(-2, 5, -9, 1));
    EXPECT_EQ(legend->Margins()->Rect(), TRect(0, 5, 0, 1));
    EXPECT_GE(changes.Count, 1);
    legend->Margins()->SetBottom(std::numeric_limits<int>::min());
    EXPECT_EQ(legend->Margins()->Rect(), TRect(0, 5, 0, 0));
}

TEST(ChartLegend, TheFrameStyleSetsTheShadowShape)
{
    auto legend = CreateUnique<TLxChartLegend>();
    legend->SetRectStyle(rsRoundedRect);
    EXPECT_EQ(legend->Shadow()->Style(), ssRoundRect);
    legend->SetRectStyle(rsRectangle);
    EXPECT_EQ(legend->Shadow()->Style(), ssRectangle);
}

TEST(ChartLegend, StylesAndClearingFixedOutdateTheLines)
{
    auto legend = CreateUnique<TLxChartLegend>();
    auto outdatedAfter = [&](const std::function<void()> &Change) {
        legend->Lines(); // rebuilt: up to date
        EXPECT_FALSE(legend->NeedsUpdate());
        Change();
        return legend->NeedsUpdate();
    };
    EXPECT_TRUE(outdatedAfter([&] { legend->SetLegendStyle(lsValues); }));
    EXPECT_TRUE(outdatedAfter([&] { legend->SetTextStyle(ltsPercent); }));
    EXPECT_FALSE(outdatedAfter([&] { legend->SetFixed(true); }));
    EXPECT_TRUE(outdatedAfter([&] { legend->SetFixed(false); }));
    EXPECT_FALSE(outdatedAfter([&] { legend->SetAlign(laBottom); }));
    EXPECT_FALSE(outdatedAfter([&] { legend->SetMaxRows(2); }));
}

TEST(ChartLegend, ColourObjectsCarryTheBoxColour)
{
    for (TColor color : {clRed, clBlue, clWhite, TColor(0x00123456), clBtnFace, clNone}) {
        EXPECT_EQ(TLxChartLegend::ObjectColor(TLxChartLegend::ColorObject(color)), color);
    }
    EXPECT_EQ(TLxChartLegend::ColorObject(clBlack), nullptr);
    EXPECT_EQ(TLxChartLegend::ObjectColor(nullptr), TColor(0));
}

// ---- the lines --------------------------------------------------------------------------

TEST(ChartLegendLines, TwoVisibleChartsAreListedByName)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Sales"), clRed, Values({1, 2}));
    owner.AddChart(QStringLiteral("Costs"), clBlue, Values({3}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_TRUE(legend->IsShowingCharts());
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("Sales"), QStringLiteral("Costs")}));
    EXPECT_EQ(ColorsOf(*legend), (std::vector<TColor>{clRed, clBlue}));
}

TEST(ChartLegendLines, OneVisibleChartIsListedByItsValues)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Hidden"), clRed, Values({9})).Info.Visible = false;
    owner.AddChart(QStringLiteral("Sales"), clRed, Values({1.5, 2, 3}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_FALSE(legend->IsShowingCharts());
    EXPECT_EQ(LinesOf(*legend),
              (QStringList{QStringLiteral("1.5"), QStringLiteral("2.0"), QStringLiteral("3.0")}));
    EXPECT_EQ(ColorsOf(*legend), (std::vector<TColor>{clRed, clGreen, clBlue}));
}

TEST(ChartLegendLines, WhatTheStyleLists)
{
    struct TCase
    {
        TLxLegendStyle Style;
        int VisibleCharts;
        bool ShowsCharts;
    };
    const TCase cases[] = {
        {lsAutomatic, 0, false},  {lsAutomatic, 1, false},   {lsAutomatic, 2, true},
        {lsChartNames, 1, true},  {lsChartNameAndLastValue, 1, true},
        {lsValues, 2, false},     {lsValues, 0, false},
    };
    for (const TCase &c : cases) {
        LegendFakeOwner owner;
        for (int i = 0; i < c.VisibleCharts; ++i)
            owner.AddChart(QStringLiteral("C%1").arg(i), clRed, Values({1}));
        auto legend = CreateUnique<TLxChartLegend>(&owner);
        legend->SetLegendStyle(c.Style);
        EXPECT_EQ(legend->IsShowingCharts(), c.ShowsCharts) << c.Style << " " << c.VisibleCharts;
    }
    auto alone = CreateUnique<TLxChartLegend>();
    alone->SetLegendStyle(lsChartNames);
    EXPECT_TRUE(alone->IsShowingCharts());
    EXPECT_TRUE(LinesOf(*alone).isEmpty());
}

TEST(ChartLegendLines, AChartIsNamedByCaptionThenComponentNameThenClassName)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Caption"), clRed).Info.Name = QStringLiteral("Chart1");
    owner.AddChart(QString(), clRed).Info.Name = QStringLiteral("Chart2");
    owner.AddChart(QString(), clRed).Info.ClassName = QStringLiteral("TLxBarChart");
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("Caption"), QStringLiteral("Chart2"),
                                             QStringLiteral("TLxBarChart")}));
}

TEST(ChartLegendLines, NameAndLastValue)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Sales"), clRed, Values({1, 2, 7.5}));
    owner.AddChart(QStringLiteral("Empty"), clBlue);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    legend->SetLegendStyle(lsChartNameAndLastValue);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("Sales 7.5"), QStringLiteral("Empty")}));
    legend->SetTextStyle(ltsCaptionNValue);
    EXPECT_EQ(LinesOf(*legend).at(0), QStringLiteral("Sales v2 7.5"));
}

TEST(ChartLegendLines, ChartsThatColourEachPointHaveNoBox)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Pie"), clRed).Info.ColorEachPoint = true;
    owner.AddChart(QStringLiteral("Line"), clGreen);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(ColorsOf(*legend), (std::vector<TColor>{clBlack, clGreen}));
}

TEST(ChartLegendLines, HiddenChartsAndChartsLeftOutOfTheLegendAreSkipped)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("A"), clRed);
    owner.AddChart(QStringLiteral("B"), clRed).Info.Visible = false;
    owner.AddChart(QStringLiteral("C"), clRed).Info.ShowInLegend = false;
    owner.AddChart(QStringLiteral("D"), clRed);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("A"), QStringLiteral("D")}));
}

TEST(ChartLegendLines, FirstIndexSkipsChartsOrValues)
{
    LegendFakeOwner owner;
    for (const char *name : {"A", "B", "C"})
        owner.AddChart(QString::fromLatin1(name), clRed, Values({1, 2, 3, 4}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    legend->SetFirstIndex(1);
    legend->SetNeedsUpdate(true);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    legend->SetLegendStyle(lsValues);
    EXPECT_EQ(LinesOf(*legend),
              (QStringList{QStringLiteral("2.0"), QStringLiteral("3.0"), QStringLiteral("4.0")}));
}

TEST(ChartLegendLines, MaxRowsLimitsChartLinesToMaxRowsAndValueLinesToOneLess)
{
    LegendFakeOwner owner;
    for (const char *name : {"A", "B", "C", "D", "E"})
        owner.AddChart(QString::fromLatin1(name), clRed, Values({1, 2, 3, 4, 5}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    legend->SetMaxRows(3);
    legend->SetLegendStyle(lsChartNames);
    EXPECT_EQ(LinesOf(*legend).size(), 3);
    legend->SetLegendStyle(lsValues);
    EXPECT_EQ(LinesOf(*legend).size(), 2);
    legend->SetMaxRows(1);
    legend->SetNeedsUpdate(true);
    EXPECT_EQ(LinesOf(*legend).size(), 0);
}

TEST(ChartLegendLines, HiddenValuesAreSkippedAndBlackValuesHaveNoBox)
{
    LegendFakeOwner owner;
    auto &chart = owner.AddChart(QStringLiteral("Sales"), clRed, Values({1, 2, 3}));
    chart.Values[1].Visible = false;
    chart.Values[2].Color = clBlack;
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("1.0"), QStringLiteral("3.0")}));
    EXPECT_EQ(ColorsOf(*legend), (std::vector<TColor>{clRed, clBlack}));
}

TEST(ChartLegendLines, TheTextStyleWritesTheValues)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Sales"), clRed, Values({4}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(legend->FormatValue(0, 0), QStringLiteral("4.0"));
    legend->SetTextStyle(ltsValueNCaption);
    EXPECT_EQ(legend->FormatValue(0, 0), QStringLiteral("4.0 v0"));
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("4.0 v0")});
    legend->SetTextStyle(ltsCaption);
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("v0")});
}

TEST(ChartLegendLines, ThePanelsOwnLinesComeFirstAndCountAgainstTheLimit)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Sales"), clRed, Values({1, 2, 3, 4, 5}));
    owner.OwnerLines = [](TStrings *Strings) {
        Strings->AddObject(QStringLiteral("Target"), TLxChartLegend::ColorObject(clLime));
        Strings->Add(QStringLiteral("Note"));
    };
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    legend->SetMaxRows(5);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("Target"), QStringLiteral("Note"),
                                             QStringLiteral("1.0"), QStringLiteral("2.0")}));
    EXPECT_EQ(ColorsOf(*legend), (std::vector<TColor>{clLime, clBlack, clRed, clGreen}));
}

TEST(ChartLegendLines, LinesAreRebuiltOnlyWhenOutdated)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("A"), clRed);
    owner.AddChart(QStringLiteral("B"), clRed);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_EQ(LinesOf(*legend).size(), 2);
    owner.AddChart(QStringLiteral("C"), clRed);
    EXPECT_EQ(LinesOf(*legend).size(), 2);
    EXPECT_EQ(owner.OwnerLinesCalls, 1);
    legend->SetNeedsUpdate(true);
    EXPECT_EQ(LinesOf(*legend).size(), 3);
    EXPECT_EQ(owner.OwnerLinesCalls, 2);
}

TEST(ChartLegendLines, FixedLinesStayAsTheyAre)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("A"), clRed);
    owner.AddChart(QStringLiteral("B"), clRed);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    TStringList mine;
    mine.AddObject(QStringLiteral("Mine"), TLxChartLegend::ColorObject(clAqua));
    legend->SetLines(&mine);
    EXPECT_FALSE(legend->Fixed()); // not being designed: the next rebuild replaces them
    legend->SetFixed(true);
    legend->SetNeedsUpdate(true);
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("Mine")});
    EXPECT_EQ(legend->LineColor(0), clAqua);
    legend->SetFixed(false);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(ChartLegendLines, EditingTheLinesInTheDesignerFixesTheLegend)
{
    LegendFakeOwner owner;
    owner.Designing = true;
    owner.AddChart(QStringLiteral("A"), clRed, Values({8}));
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    TChangeCounter changes;
    legend->SetOnChange(changes.Event());
    TStringList mine;
    mine.Add(QStringLiteral("Typed in"));
    legend->SetLines(&mine);
    EXPECT_TRUE(legend->Fixed());
    EXPECT_GE(changes.Count, 1);
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("Typed in")});
    // clearing Fixed rebuilds the lines the next time they are asked for
    legend->SetFixed(false);
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("8.0")});
}

TEST(ChartLegendLines, WithoutAnOwnerOnlyGivenLinesAreShown)
{
    auto legend = CreateUnique<TLxChartLegend>();
    TStringList mine;
    mine.Add(QStringLiteral("Given"));
    legend->SetLines(&mine);
    legend->SetFixed(true);
    EXPECT_EQ(LinesOf(*legend), QStringList{QStringLiteral("Given")});
    EXPECT_EQ(legend->FormatValue(0, 0), QString());
}

// ---- copying ----------------------------------------------------------------------------

TEST(ChartLegend, AssignCopiesAllButOverlayAndMaxWidthPct)
{
    auto source = CreateUnique<TLxChartLegend>();
    source->Brush()->SetColor(clYellow);
    source->Pen()->SetColor(clRed);
    source->SetMaxRows(4);
    source->SetBoxSize(7);
    source->SetFirstIndex(2);
    source->SetLegendStyle(lsChartNames);
    source->SetRectStyle(rsRoundedRect);
    source->SetTextStyle(ltsCaption);
    source->SetAlign(laBottom);
    TStringList mine;
    mine.AddObject(QStringLiteral("Line"), TLxChartLegend::ColorObject(clFuchsia));
    source->SetLines(&mine);
    source->SetFixed(true);
    source->Margins()->SetRect(TRect(1, 2, 3, 5));
    source->Shadow()->SetSize(6);
    source->SetOverlay(true);
    source->SetMaxWidthPct(80);
    source->SetAlignment(taCenter);
    source->SetAngle(90);
    source->Font()->SetColor(clGreen);

    auto target = CreateUnique<TLxChartLegend>();
    target->Assign(source.get());
    EXPECT_EQ(target->Brush()->Color(), clYellow);
    EXPECT_EQ(target->Pen()->Color(), clRed);
    EXPECT_EQ(target->MaxRows(), 4);
    EXPECT_EQ(target->BoxSize(), 7);
    EXPECT_EQ(target->FirstIndex(), 2);
    EXPECT_EQ(target->LegendStyle(), lsChartNames);
    EXPECT_EQ(target->RectStyle(), rsRoundedRect);
    EXPECT_EQ(target->Shadow()->Style(), ssRoundRect);
    EXPECT_EQ(target->TextStyle(), ltsCaption);
    EXPECT_EQ(target->Align(), laBottom);
    EXPECT_TRUE(target->Fixed());
    EXPECT_EQ(LinesOf(*target), QStringList{QStringLiteral("Line")});
    EXPECT_EQ(target->LineColor(0), clFuchsia);
    EXPECT_EQ(target->Margins()->Rect(), TRect(1, 2, 3, 5));
    EXPECT_EQ(target->Shadow()->Size(), 6);
    EXPECT_EQ(target->Alignment(), taCenter);
    EXPECT_EQ(target->Angle(), 90);
    EXPECT_EQ(target->Font()->Color(), clGreen);
    EXPECT_FALSE(target->Overlay());
    EXPECT_EQ(target->MaxWidthPct(), 25);

    std::unique_ptr<TLxChartGraphic> clone(source->Clone());
    auto *copy = dynamic_cast<TLxChartLegend *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Align(), laBottom);
}

// ---- subclasses ---------------------------------------------------------------------------

namespace {

// A legend whose own set-up and line building replace the base's.
class TCustomLegend : public TLxChartLegend
{
public:
    using TLxChartLegend::TLxChartLegend;
    int Rebuilds = 0;

protected:
    void Initialize() override
    {
        TLxChartLegend::Initialize();
        SetBoxSize(20);
        SetAlign(laBottom);
    }
    void GetLegendStrings() override
    {
        TLxChartLegend::GetLegendStrings();
        ++Rebuilds;
        LineList()->Add(QStringLiteral("added by the subclass"));
    }
};

} // namespace

TEST(ChartLegend, ASubclassSetUpAndLineBuildingRun)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("A"), clRed);
    owner.AddChart(QStringLiteral("B"), clRed);
    auto legend = CreateUnique<TCustomLegend>(&owner);
    EXPECT_EQ(legend->BoxSize(), 20);
    EXPECT_EQ(legend->Align(), laBottom);
    EXPECT_EQ(LinesOf(*legend), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                             QStringLiteral("added by the subclass")}));
    LinesOf(*legend);
    EXPECT_EQ(legend->Rebuilds, 1);
}
