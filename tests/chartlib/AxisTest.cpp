// The axis component: defaults, setters and their invariants, zoom, unzoom and pan, the
// visibility of its parts, change notification, copying and streaming.

#include "AxisFakeOwner.h"
#include "Exception.h"
#include "JsonStreaming.h"
#include "TLxChartAxis.h"
#include "TPersistentClass.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace lx;
using lx::test::AxisFakeOwner;
using lx::test::MakeAxis;

namespace {

const TLxChartAxisLocation Locations[] = {caLeft, caRight, caBottom, caTop};

} // namespace

TEST(ChartAxis, Defaults)
{
    const auto axis = CreateUnique<TLxChartAxis>();
    EXPECT_EQ(axis->Format(), QStringLiteral("#,##0.###"));
    EXPECT_TRUE(axis->DateTimeFormat().isEmpty());
    EXPECT_EQ(axis->LogBase(), 10);
    EXPECT_FALSE(axis->LogCycles());
    EXPECT_EQ(axis->LogarithmicType(), ltCompressRight);
    EXPECT_EQ(axis->Options(), (TAxisOptions{axAutomaticMinimum, axAutomaticMaximum,
                                             axShowLabels, axShowGrid, axShowTitle}));
    EXPECT_EQ(axis->Location(), caLeft);
    EXPECT_EQ(axis->Dimension(), 1);
    EXPECT_EQ(axis->StartPosition(), 0);
    EXPECT_EQ(axis->EndPosition(), 100);
    EXPECT_EQ(axis->InwardPosition(), 0);
    EXPECT_EQ(axis->MinSeparationPct(), 10);
    EXPECT_EQ(axis->TitleMargin(), 3);
    EXPECT_TRUE(axis->SnapGrid());
    EXPECT_EQ(axis->LabelIncrement(), 0);
    EXPECT_EQ(axis->LabelStyle(), alsAutomatic);
    EXPECT_EQ(axis->Brush()->Style(), bsClear);
    EXPECT_TRUE(axis->Visible());
    EXPECT_FALSE(axis->Zooming());
    EXPECT_EQ(axis->Labels()->Alignment(), taCenter);
    EXPECT_TRUE(axis->Title()->Visible());
    EXPECT_TRUE(axis->Labels()->Visible());

    const TLxAxisGrid *grid = axis->Grid();
    EXPECT_EQ(grid->Axis(), axis.get());
    EXPECT_EQ(grid->MinorTickCount(), 3);
    EXPECT_EQ(grid->TickLength(), 4);
    EXPECT_EQ(grid->MinorTickLength(), 2);
    EXPECT_EQ(grid->InnerLength(), 0);
    EXPECT_EQ(grid->DrawOptions(), (TAxisDrawGridOptions{goDrawMajorGrid, goDrawTickMarks}));
    EXPECT_EQ(grid->DrawOptions().ToInt(), 0x05u);
    EXPECT_EQ(grid->GridPen()->Style(), psDot);
    EXPECT_EQ(grid->MinorGridPen()->Color(), clInactiveBorder);
    EXPECT_EQ(grid->TicksPen()->Color(), clGray);
    EXPECT_TRUE(grid->Visible());
}

TEST(ChartAxis, LocationSetsTheDimension)
{
    const auto axis = CreateUnique<TLxChartAxis>();
    const std::pair<TLxChartAxisLocation, int> rows[] = {
        {caBottom, 0}, {caLeft, 1}, {caTop, 0}, {caRight, 1}};
    for (const auto &[location, dimension] : rows) {
        axis->SetLocation(location);
        EXPECT_EQ(axis->Dimension(), dimension) << location;
    }
    axis->SetDimension(3);
    EXPECT_EQ(axis->Dimension(), 3);
}

TEST(ChartAxis, LinearMappingOnARectangle)
{
    auto bottom = MakeAxis(caBottom, 0, 10);
    EXPECT_EQ(bottom->AxisToPixel(5, TRect(0, 0, 100, 100)), 50);
    EXPECT_EQ(bottom->AxisToPixel(5, TRect(100, 0, 200, 50)), 150);
    auto left = MakeAxis(caLeft, 0, 10);
    EXPECT_EQ(left->AxisToPixel(5, TRect(0, 0, 100, 100)), 50);
    EXPECT_EQ(left->AxisToPixel(10, TRect(0, 0, 100, 100)), 0);
    left->SetOptions(left->Options() + axInverted);
    EXPECT_EQ(left->AxisToPixel(10, TRect(0, 0, 100, 100)), 100);

    bottom->SetStartPosition(20);
    bottom->SetEndPosition(80);
    EXPECT_EQ(bottom->AxisToPixel(0, TRect(0, 0, 100, 100)), 20);
    EXPECT_EQ(bottom->AxisToPixel(10, TRect(0, 0, 100, 100)), 80);
    // Outside the zoom range nothing is clamped.
    EXPECT_EQ(bottom->AxisToPixel(20, TRect(0, 0, 100, 100)), 140);
}

TEST(ChartAxis, MappingWithoutRectangleUsesTheOwnersChartRect)
{
    auto lone = MakeAxis(caBottom, 0, 10);
    EXPECT_EQ(lone->AxisToPixel(5), 50);
    EXPECT_DOUBLE_EQ(lone->PixelToAxis(50, false), 5);

    AxisFakeOwner owner;
    owner.ChartRect = TRect(10, 20, 410, 220);
    auto bottom = MakeAxis(caBottom, 0, 10, &owner);
    EXPECT_EQ(bottom->AxisToPixel(5), 210);
    EXPECT_DOUBLE_EQ(bottom->PixelToAxis(110, false), 2.5);
    auto left = MakeAxis(caLeft, 0, 10, &owner);
    EXPECT_EQ(left->AxisToPixel(10), 20);
}

TEST(ChartAxis, PixelsOutsideTheSpanGiveTheRangeEnds)
{
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            auto axis = MakeAxis(location, 0, 10);
            if (inverted)
                axis->SetOptions(axis->Options() + axInverted);
            axis->SetZoomMinimum(2);
            axis->SetZoomMaximum(8);
            const TRect r(0, 0, 100, 100);
            const double before = axis->PixelToAxis(-5, r, false);
            const double after = axis->PixelToAxis(105, r, false);
            EXPECT_EQ(std::min(before, after), 2) << location << inverted;
            EXPECT_EQ(std::max(before, after), 8) << location << inverted;
            EXPECT_EQ(std::min(axis->PixelToAxis(-5, r, true), axis->PixelToAxis(105, r, true)),
                      0);
        }
    }
}

TEST(ChartAxis, LogarithmicShapes)
{
    const TRect r(0, 0, 100, 100);
    auto axis = MakeAxis(caBottom, 0, 100);
    axis->SetOptions(axis->Options() + axLogarithmic);
    EXPECT_EQ(axis->AxisToPixel(10, r), 29);
    EXPECT_EQ(axis->AxisToPixel(ltCompressRight, 10, r, 0, 100, false), 29);
    axis->SetLogarithmicType(ltCompressLeft);
    EXPECT_EQ(axis->AxisToPixel(10, r), 4);
    axis->SetLogarithmicType(ltFishEye);
    EXPECT_EQ(axis->AxisToPixel(50, r), 50);
    EXPECT_LT(axis->AxisToPixel(25, r), 25); // the lower half compresses towards its start
    axis->SetLogarithmicType(ltHourGlass);
    EXPECT_EQ(axis->AxisToPixel(50, r), 50);
    EXPECT_GT(axis->AxisToPixel(25, r), 25);
}

TEST(ChartAxis, HalfRectangles)
{
    auto bottom = MakeAxis(caBottom, 0, 1);
    EXPECT_EQ(bottom->GetHalfRect(TRect(0, 0, 101, 50), true), TRect(0, 0, 50, 50));
    EXPECT_EQ(bottom->GetHalfRect(TRect(0, 0, 101, 50), false), TRect(50, 0, 101, 50));
    auto left = MakeAxis(caLeft, 0, 1);
    EXPECT_EQ(left->GetHalfRect(TRect(0, 0, 50, 100), true), TRect(0, 50, 50, 100));
    EXPECT_EQ(left->GetHalfRect(TRect(0, 0, 50, 100), false), TRect(0, 0, 50, 50));
}

TEST(ChartAxis, LogCyclesRaiseForARangeThatIsNotPositiveButTheMappingDoesNot)
{
    auto axis = MakeAxis(caBottom, -10, 100);
    axis->SetOptions(axis->Options() + axLogarithmic);
    axis->SetLogCycles(true);
    try {
        axis->CalcLogCycles(axis->ZoomMinimum(), axis->ZoomMaximum());
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Illegal Value entered for log cycles!"));
    }
    EXPECT_NO_THROW(axis->AxisToPixel(5, TRect(0, 0, 100, 100)));
    EXPECT_NO_THROW(axis->PixelToAxis(50, TRect(0, 0, 100, 100), false));

    const TLogCycles cycles = axis->CalcLogCycles(5, 400);
    ASSERT_EQ(cycles.size(), 4u);
    EXPECT_DOUBLE_EQ(cycles[1].Percent, 5.0 / 9);
    EXPECT_DOUBLE_EQ(cycles[3].Percent, 1.0 / 3);
}

TEST(ChartAxis, LogCycleRectanglesFollowTheValues)
{
    auto axis = MakeAxis(caBottom, 1, 1000);
    axis->SetOptions(axis->Options() + axLogarithmic);
    axis->SetLogCycles(true);
    double min = 1, max = 1000;
    const TRect cycle = axis->GetLogCycleZoomChart(TRect(0, 0, 300, 10), 50, min, max);
    EXPECT_EQ(cycle, TRect(100, 0, 200, 10));
    EXPECT_EQ(min, 10);
    EXPECT_EQ(max, 100);
    min = 1, max = 1000;
    EXPECT_EQ(axis->GetLogCycleAxis(TRect(0, 0, 300, 10), 250, min, max), TRect(200, 0, 300, 10));
    EXPECT_EQ(min, 100);
    EXPECT_EQ(max, 1000);
}

TEST(ChartAxis, RangeSettersKeepMinimumBelowMaximumAndSwitchOffTheAutomaticEnds)
{
    const TAxisOptions automatic{axAutomaticMinimum, axAutomaticMaximum};
    auto axis = CreateUnique<TLxChartAxis>();
    axis->SetMaximum(3);
    axis->SetOptions(axis->Options() + automatic);
    axis->SetMinimum(5);
    EXPECT_EQ(axis->Minimum(), 5);
    EXPECT_EQ(axis->Maximum(), 5);
    EXPECT_TRUE((axis->Options() * automatic).IsEmpty());

    axis = CreateUnique<TLxChartAxis>();
    axis->SetMaximum(3);
    axis->SetOptions(axis->Options() + automatic);
    axis->SetMinimum(1);
    EXPECT_EQ(axis->Maximum(), 3);
    EXPECT_FALSE(axis->Options().Contains(axAutomaticMinimum));
    EXPECT_TRUE(axis->Options().Contains(axAutomaticMaximum));

    axis->SetMaximum(-2);
    EXPECT_EQ(axis->Minimum(), -2);
    EXPECT_LE(axis->ZoomMinimum(), axis->ZoomMaximum());
    EXPECT_FALSE(axis->Zooming());
}

TEST(ChartAxis, ZoomSettersClampIntoTheFullRange)
{
    auto axis = MakeAxis(caBottom, 0, 10);
    axis->SetZoomMinimum(-5);
    EXPECT_EQ(axis->ZoomMinimum(), 0);
    axis->SetZoomMaximum(50);
    EXPECT_EQ(axis->ZoomMaximum(), 10);
    EXPECT_FALSE(axis->Zooming());
    axis->SetZoomMinimum(4);
    EXPECT_TRUE(axis->Zooming());
    axis->SetZoomMaximum(2); // below the zoom minimum: the minimum follows
    EXPECT_EQ(axis->ZoomMinimum(), 2);
    EXPECT_EQ(axis->ZoomMaximum(), 2);
    axis->SetZoomMinimum(7); // above the zoom maximum: the maximum follows
    EXPECT_EQ(axis->ZoomMaximum(), 7);
    EXPECT_LE(axis->ZoomMinimum(), axis->ZoomMaximum());
    axis->SetZoomMaximum(10 + 1e-13);
    axis->SetZoomMinimum(1e-13);
    EXPECT_FALSE(axis->Zooming()) << "ends within 1e-12 of the range count as unzoomed";
}

TEST(ChartAxis, PositionsAndStepsKeepTheirInvariants)
{
    auto axis = CreateUnique<TLxChartAxis>();
    axis->SetStartPosition(120);
    EXPECT_EQ(axis->EndPosition(), 120);
    axis->SetEndPosition(30);
    EXPECT_EQ(axis->StartPosition(), 30);
    axis->SetMinSeparationPct(-4);
    EXPECT_EQ(axis->MinSeparationPct(), 0);
    axis->SetMinStepIncrement(-0.5);
    EXPECT_EQ(axis->MinStepIncrement(), 0);
    axis->SetLogBase(-3); // stored unchanged; the mapping copes with it
    EXPECT_EQ(axis->LogBase(), -3);
}

TEST(ChartAxis, ZoomToAPixelRectangle)
{
    AxisFakeOwner owner;
    owner.ChartRect = TRect(0, 0, 100, 100);
    auto bottom = MakeAxis(caBottom, 0, 100, &owner);
    bottom->Zoom(TRect(20, 0, 60, 100));
    EXPECT_DOUBLE_EQ(bottom->ZoomMinimum(), 20);
    EXPECT_DOUBLE_EQ(bottom->ZoomMaximum(), 60);
    EXPECT_TRUE(bottom->Zooming());
    auto left = MakeAxis(caLeft, 0, 100, &owner);
    left->Zoom(TRect(0, 20, 100, 60));
    EXPECT_DOUBLE_EQ(left->ZoomMinimum(), 40);
    EXPECT_DOUBLE_EQ(left->ZoomMaximum(), 80);
    left->Unzoom();
    EXPECT_EQ(left->ZoomMinimum(), 0);
    EXPECT_EQ(left->ZoomMaximum(), 100);
    EXPECT_FALSE(left->Zooming());
}

TEST(ChartAxis, ZoomToAValueRectangleTakesTheAxisDirection)
{
    auto bottom = MakeAxis(caBottom, 0, 100);
    auto left = MakeAxis(caLeft, 0, 100);
    const TLxRect values{70, 10, 30, 50};
    bottom->Zoom(values);
    left->Zoom(values);
    EXPECT_EQ(bottom->ZoomMinimum(), 30);
    EXPECT_EQ(bottom->ZoomMaximum(), 70);
    EXPECT_EQ(left->ZoomMinimum(), 10);
    EXPECT_EQ(left->ZoomMaximum(), 50);
    left->Zoom(TLxRect{0, NAN, 0, 20}); // not a range: ignored
    EXPECT_EQ(left->ZoomMinimum(), 10);
    EXPECT_EQ(left->ZoomMaximum(), 50);
}

TEST(ChartAxis, PanKeepsTheWindowWidthAndStopsAtTheEnds)
{
    auto axis = MakeAxis(caBottom, 0, 100);
    axis->Zoom(TLxRect{20, 0, 40, 0});
    axis->Pan(10.0);
    EXPECT_EQ(axis->ZoomMinimum(), 30);
    EXPECT_EQ(axis->ZoomMaximum(), 50);
    axis->Pan(1000.0);
    EXPECT_EQ(axis->ZoomMinimum(), 80);
    EXPECT_EQ(axis->ZoomMaximum(), 100);
    axis->Pan(-1000.0);
    EXPECT_EQ(axis->ZoomMinimum(), 0);
    EXPECT_EQ(axis->ZoomMaximum(), 20);
    axis->Pan(10); // pixels of the default rectangle: 10 of 100 pixels is a tenth of 20
    EXPECT_DOUBLE_EQ(axis->ZoomMinimum(), 2);
    EXPECT_DOUBLE_EQ(axis->ZoomMaximum(), 22);
    EXPECT_DOUBLE_EQ(axis->UnboundPixelToAxis(-50, TRect(0, 0, 100, 100)), -10);
}

TEST(ChartAxis, OptionsAndPartVisibilityFollowEachOther)
{
    auto axis = CreateUnique<TLxChartAxis>();
    axis->SetOptions(axis->Options() - axShowTitle - axShowLabels - axShowGrid);
    EXPECT_FALSE(axis->Title()->Visible());
    EXPECT_FALSE(axis->Labels()->Visible());
    EXPECT_FALSE(axis->Grid()->Visible());

    int changes = 0;
    axis->SetOnChange([&](TObject *) { ++changes; });
    axis->Title()->SetVisible(true);
    EXPECT_TRUE(axis->Options().Contains(axShowTitle));
    axis->Labels()->SetVisible(true);
    EXPECT_TRUE(axis->Options().Contains(axShowLabels));
    axis->Grid()->SetVisible(true);
    EXPECT_TRUE(axis->Options().Contains(axShowGrid));
    EXPECT_GE(changes, 3);
    axis->Grid()->SetVisible(false);
    EXPECT_FALSE(axis->Options().Contains(axShowGrid));
}

TEST(ChartAxis, OptionsWithAnAutomaticEndAskForAnUpdate)
{
    auto axis = CreateUnique<TLxChartAxis>();
    axis->UpdateAxisValues();
    EXPECT_FALSE(axis->NeedAxisUpdate());
    axis->SetOptions(axis->Options() + axInverted);
    EXPECT_TRUE(axis->NeedAxisUpdate());
    axis->UpdateAxisValues();
    axis->ValueChanged(nullptr);
    EXPECT_TRUE(axis->NeedAxisUpdate());

    auto fixed = MakeAxis(caLeft, 0, 1);
    fixed->UpdateAxisValues();
    fixed->VisibleChanged(nullptr);
    EXPECT_FALSE(fixed->NeedAxisUpdate());
}

TEST(ChartAxis, ChangesReachTheCallbackAndTheOwner)
{
    AxisFakeOwner owner;
    auto axis = CreateUnique<TLxChartAxis>(&owner);
    int changes = 0;
    axis->SetOnChange([&](TObject *Sender) {
        EXPECT_EQ(Sender, axis.get());
        ++changes;
    });
    owner.ChangeCount = 0;
    owner.ChartInfoCount = 0;
    axis->SetFormat(QStringLiteral("0.0"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(owner.ChangeCount, 1);
    EXPECT_EQ(owner.ChartInfoCount, 1);
    axis->SetFormat(QStringLiteral("0.0"));
    axis->SetInwardPosition(0);
    axis->SetTitleMargin(3);
    EXPECT_EQ(changes, 1) << "equal values change nothing";
    axis->Pen()->SetColor(clRed);
    axis->Grid()->SetTickLength(7);
    axis->Title()->SetText(QStringLiteral("Time"));
    EXPECT_EQ(changes, 4);
}

TEST(ChartAxis, TakesTheOwnersFont)
{
    AxisFakeOwner owner;
    owner.GiveFont = true;
    owner.Font.SetName(QStringLiteral("DejaVu Serif"));
    owner.Font.SetColor(clBlue);
    auto axis = CreateUnique<TLxChartAxis>(&owner);
    EXPECT_EQ(axis->Title()->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(axis->Labels()->Font()->Color(), clBlue);
    EXPECT_EQ(axis->Owner(), &owner);
}

TEST(ChartAxis, TitleAngleTurnsItsFont)
{
    auto axis = CreateUnique<TLxChartAxis>();
    axis->Title()->SetAngle(450);
    EXPECT_EQ(axis->Title()->Angle(), 90);
    EXPECT_EQ(axis->Title()->Font()->Orientation(), 900);
    TFont font;
    axis->Title()->SetFont(&font);
    EXPECT_EQ(axis->Title()->Font()->Orientation(), 900);
    axis->Title()->SetAngle(-90);
    EXPECT_EQ(axis->Title()->Angle(), 270);
}

namespace {

class TPercentAxis : public TLxChartAxis
{
public:
    explicit TPercentAxis(ILxChartAxisOwner *Owner = nullptr, const TConstruction &Construction = {})
        : TLxChartAxis(Owner, Construction)
    {
    }

protected:
    void Initialize() override
    {
        TLxChartAxis::Initialize();
        SetFormatField();
    }

private:
    void SetFormatField() { SetFormat(QStringLiteral("0 %")); }
};

} // namespace

TEST(ChartAxis, SetUpRunsTheOverrideOfASubclass)
{
    const auto axis = CreateUnique<TPercentAxis>();
    EXPECT_EQ(axis->Format(), QStringLiteral("0 %"));
}

TEST(ChartAxis, AssignCopiesTheRangeAndTheStyleButNotThePlace)
{
    auto source = MakeAxis(caBottom, -5, 50);
    source->SetZoomMinimum(0);
    source->SetZoomMaximum(20);
    source->SetFormat(QStringLiteral("0.00"));
    source->SetDateTimeFormat(QStringLiteral("hh:nn"));
    source->SetLogBase(2);
    source->SetLogCycles(true);
    source->SetMinSeparationPct(25);
    source->SetMinStepIncrement(0.5);
    source->SetLabelStyle(alsCaption);
    source->SetInwardPosition(30);
    source->SetStartPosition(10);
    source->SetTitleMargin(9);
    source->Title()->SetText(QStringLiteral("Depth"));
    source->Grid()->SetMinorTickCount(1);
    source->Pen()->SetWidth(3);
    source->SetOptions(source->Options() - axShowGrid + axInverted);
    source->SetSnapGrid(false);
    source->SetLabelIncrement(4);
    source->SetLogarithmicType(ltFishEye);

    auto target = CreateUnique<TLxChartAxis>();
    target->Assign(source.get());
    EXPECT_EQ(target->Minimum(), -5);
    EXPECT_EQ(target->Maximum(), 50);
    EXPECT_EQ(target->ZoomMinimum(), 0);
    EXPECT_EQ(target->ZoomMaximum(), 20);
    EXPECT_TRUE(target->Zooming());
    EXPECT_EQ(target->Format(), QStringLiteral("0.00"));
    EXPECT_EQ(target->DateTimeFormat(), QStringLiteral("hh:nn"));
    EXPECT_EQ(target->LogBase(), 2);
    EXPECT_TRUE(target->LogCycles());
    EXPECT_EQ(target->MinSeparationPct(), 25);
    EXPECT_EQ(target->MinStepIncrement(), 0.5);
    EXPECT_EQ(target->LabelStyle(), alsCaption);
    EXPECT_EQ(target->InwardPosition(), 30);
    EXPECT_EQ(target->StartPosition(), 10);
    EXPECT_EQ(target->TitleMargin(), 9);
    EXPECT_EQ(target->Title()->Text(), QStringLiteral("Depth"));
    EXPECT_EQ(target->Grid()->MinorTickCount(), 1);
    EXPECT_EQ(target->Pen()->Width(), 3);
    EXPECT_EQ(target->Options(), source->Options());
    EXPECT_FALSE(target->Grid()->Visible());
    // Not copied:
    EXPECT_EQ(target->Location(), caLeft);
    EXPECT_EQ(target->Dimension(), 1);
    EXPECT_TRUE(target->SnapGrid());
    EXPECT_EQ(target->LabelIncrement(), 0);
    EXPECT_EQ(target->LogarithmicType(), ltCompressRight);
}

TEST(ChartAxis, ChartListDecidesTheVisibility)
{
    auto axis = CreateUnique<TLxChartAxis>();
    axis->UpdateAxisValues();
    axis->ChartListNotify(0);
    EXPECT_FALSE(axis->Visible());
    EXPECT_TRUE(axis->NeedAxisUpdate());
    axis->ChartListNotify(2);
    EXPECT_TRUE(axis->Visible());
}

TEST(ChartAxis, StreamsItsOptionsAndShapeAlwaysAndOtherDefaultsNot)
{
    TLxChartAxis::RegisterClasses();
    const auto axis = CreateUnique<TLxChartAxis>();
    const QJsonObject saved = SaveToJsonObject(*axis);
    EXPECT_TRUE(saved.contains(QStringLiteral("Options")));
    EXPECT_TRUE(saved.contains(QStringLiteral("LogarithmicType")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Format")));
    EXPECT_FALSE(saved.contains(QStringLiteral("LogBase")));
    EXPECT_FALSE(saved.contains(QStringLiteral("MinSeparationPct")));
    EXPECT_EQ(saved.value(QStringLiteral("LogarithmicType")).toString(),
              QStringLiteral("ltCompressRight"));
}

TEST(ChartAxis, StreamingRoundTrip)
{
    TLxChartAxis::RegisterClasses();
    auto source = MakeAxis(caBottom, -5, 50);
    source->SetZoomMinimum(1);
    source->SetZoomMaximum(20);
    source->SetLogBase(2);
    source->SetOptions(source->Options() + axLogarithmic - axShowGrid);
    source->SetLogarithmicType(ltHourGlass);
    source->Title()->SetText(QStringLiteral("Load"));
    source->Title()->SetAngle(90);
    source->Grid()->SetTickLength(6);
    source->Grid()->GridPen()->SetColor(clRed);
    source->Labels()->SetAlignment(taLeftJustify);

    auto target = CreateUnique<TLxChartAxis>();
    LoadFromJson(*target, SaveToJson(*source));
    EXPECT_EQ(target->Minimum(), -5);
    EXPECT_EQ(target->Maximum(), 50);
    EXPECT_EQ(target->ZoomMinimum(), 1);
    EXPECT_EQ(target->ZoomMaximum(), 20);
    EXPECT_EQ(target->LogBase(), 2);
    EXPECT_EQ(target->Options(), source->Options());
    EXPECT_FALSE(target->Grid()->Visible());
    EXPECT_EQ(target->LogarithmicType(), ltHourGlass);
    EXPECT_EQ(target->Title()->Text(), QStringLiteral("Load"));
    EXPECT_EQ(target->Title()->Angle(), 90);
    EXPECT_EQ(target->Grid()->TickLength(), 6);
    EXPECT_EQ(target->Grid()->GridPen()->Color(), clRed);
    EXPECT_EQ(target->Labels()->Alignment(), taLeftJustify);
}

TEST(ChartAxis, FontsFollowTheOwnersFontAndKeepTheirOwnChanges)
{
    AxisFakeOwner owner;
    owner.GiveFont = true;
    owner.Font.SetName(QStringLiteral("DejaVu Sans"));
    owner.Font.SetSize(10);
    auto axis = CreateUnique<TLxChartAxis>(&owner);
    axis->Title()->SetAngle(90);
    axis->Labels()->Font()->SetColor(clRed);
    int changes = 0;
    axis->SetOnChange([&](TObject *) { ++changes; });
    owner.Font.SetName(QStringLiteral("DejaVu Serif"));
    owner.Font.SetSize(14);
    axis->OwnerFontChanged();
    EXPECT_EQ(axis->Title()->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(axis->Labels()->Font()->Size(), 14);
    EXPECT_EQ(axis->Labels()->Font()->Color(), clRed) << "its own colour stays";
    EXPECT_EQ(axis->Title()->Font()->Orientation(), 900) << "and the title stays turned";
    EXPECT_GE(changes, 1);
}
