#include "LineChartTestSupport.h"

#include "DrawTextFlags.h"
#include "EInvalidCast.h"
#include "Exception.h"
#include "JsonStreaming.h"
#include "LxCharts.h"
#include "TBrush.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace lx;
using namespace lx::test;

namespace {

constexpr TColor ChartFill = RGB(30, 90, 200);
constexpr TColor OwnFill = RGB(0, 180, 0);
constexpr TColor BrushFill = RGB(200, 0, 200);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void NoLabels(TLxCustomChart *Chart)
{
    TChartOptions options = Chart->Options();
    options.Exclude(coLabelEachPoint);
    Chart->SetOptions(options);
}

} // namespace

TEST(ShapeChart, NewChartLabelsShapesAndGivesThemItsDefaultShape)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxShapeChart>(panel.get());
    EXPECT_EQ(chart->Options(), (TChartOptions{coShowInLegend, coLabelEachPoint}));
    ASSERT_NE(chart->DefaultShape(), nullptr);
    EXPECT_EQ(chart->DefaultShape()->Owner(), nullptr);
    EXPECT_EQ(chart->DefaultShape()->Width(), 25);
    EXPECT_EQ(chart->DefaultShape()->Height(), 25);
    EXPECT_EQ(chart->DefaultShape()->Alignment(), taCentered);
    EXPECT_EQ(chart->Values()->DimensionCount(), 4);
    EXPECT_EQ(GetChartType(chart), ctShapeChart);

    chart->DefaultShape()->SetStyle(ssEllipse);
    chart->DefaultShape()->SetWidth(7);
    chart->DefaultShape()->SetAlignment(taBottomRight);
    chart->DefaultShape()->Font()->SetSize(15);
    TLxShapeChartValue *value = chart->Values()->Add(1, 2);
    EXPECT_EQ(value->Style(), ssEllipse);
    EXPECT_DOUBLE_EQ(value->Width(), 7);
    EXPECT_DOUBLE_EQ(value->Height(), 25);
    EXPECT_EQ(value->Alignment(), taBottomRight);
    EXPECT_EQ(value->Font()->Size(), 15);
    EXPECT_DOUBLE_EQ(value->X(), 1);
}

TEST(ShapeChart, RectangleAddTakesCornerAndSize)
{
    auto chart = CreateUnique<TLxShapeChart>(nullptr);
    TLxShapeChartValue *value =
        chart->Values()->Add(TLxRect{5, 13, 100, 100}, ssDiamond, QStringLiteral("A"), TColor(-1), 2);
    EXPECT_DOUBLE_EQ(value->X(), 5);
    EXPECT_DOUBLE_EQ(value->Y(), 13);
    EXPECT_DOUBLE_EQ(value->Width(), 100);
    EXPECT_DOUBLE_EQ(value->Height(), 100);
    EXPECT_EQ(value->Style(), ssDiamond);
    EXPECT_EQ(value->ImageIndex(), 2);
    EXPECT_EQ(value->Caption(), QStringLiteral("A"));
}

TEST(ShapeChart, ShapeRectangleExchangesTopAndBottomOnly)
{
    TLineChartScene<TLxShapeChart> scene;
    TLxShapeChartValue *value = scene.Chart->Values()->Add(TLxRect{1, 2, 3, 4}, ssRectangle);
    TRect r = scene.Chart->GetShapeRect(scene.Rect, value);
    EXPECT_EQ(r.Top, scene.PixelOf(0, 6).Y);
    EXPECT_EQ(r.Bottom, scene.PixelOf(0, 2).Y);
    EXPECT_EQ(r.Left, scene.PixelOf(1, 0).X);
    EXPECT_EQ(r.Right, scene.PixelOf(4, 0).X);
    value->SetWidth(-3);
    r = scene.Chart->GetShapeRect(scene.Rect, value);
    EXPECT_GT(r.Left, r.Right);
}

TEST(ShapeChart, RadiusScalesBothSides)
{
    auto value = std::unique_ptr<TLxShapeChartValue>(new TLxShapeChartValue);
    EXPECT_EQ(value->ValueCount(), 4);
    value->SetWidth(3);
    value->SetHeight(4);
    EXPECT_DOUBLE_EQ(value->Radius(), 5);
    value->SetRadius(10);
    EXPECT_DOUBLE_EQ(value->Width(), 6);
    EXPECT_DOUBLE_EQ(value->Height(), 8);
    value->SetWidth(0);
    value->SetHeight(0);
    value->SetRadius(10);
    EXPECT_DOUBLE_EQ(value->Width(), 0);
    EXPECT_DOUBLE_EQ(value->Height(), 0);
}

TEST(ShapeChart, AxisRangeEnclosesTheFarEdgesOfAllShapes)
{
    auto chart = CreateUnique<TLxShapeChart>(nullptr);
    TLxShapeChartValues *values = chart->Values();
    values->Add(TLxRect{10, 0, 5, 2}, ssRectangle);
    TLxShapeChartValue *narrow = values->Add(TLxRect{20, 1, 1, 1}, ssRectangle);
    // Reaches past both ends of the others at once, and to the left by its negative width.
    values->Add(TLxRect{30, -5, -40, 50}, ssRectangle);
    values->Add(TLxRect{NaN, 0, 1, 1}, ssRectangle);
    values->Add(TLxRect{0, 0, NaN, 1}, ssRectangle);
    EXPECT_DOUBLE_EQ(values->MaxValue(0), 30);
    EXPECT_DOUBLE_EQ(values->MinValue(0), -10);
    EXPECT_DOUBLE_EQ(values->MaxValue(1), 45);
    EXPECT_DOUBLE_EQ(values->MinValue(1), -5);
    narrow->SetWidth(100);
    EXPECT_DOUBLE_EQ(values->MaxValue(0), 120);
}

TEST(ShapeChart, DefaultShapeTakesARoundedSizeFromAValueAndGivesItsLook)
{
    auto chart = CreateUnique<TLxShapeChart>(nullptr);
    TLxShapeChartValue *value = chart->Values()->Add(0, 0);
    value->SetWidth(25.5);
    value->SetHeight(24.5);
    value->SetStyle(ssRoundRect);
    auto shape = CreateUnique<TLxDefaultShape>();
    shape->Assign(value);
    EXPECT_EQ(shape->Width(), 26);
    EXPECT_EQ(shape->Height(), 24);
    EXPECT_EQ(shape->Style(), ssRoundRect);
    value->SetWidth(NaN);
    shape->Assign(value);
    EXPECT_EQ(shape->Width(), 0) << "NaN is no size";

    shape->SetWidth(9);
    shape->SetAlignment(taTopLeft);
    value->Assign(shape.get());
    EXPECT_DOUBLE_EQ(value->Width(), 9);
    EXPECT_EQ(value->Alignment(), taTopLeft);

    std::unique_ptr<TLxChartValue> plain(new TLxChartValue);
    EXPECT_THROW(plain->Assign(shape.get()), EConvertError) << "a default shape gives only to shapes";
}

// The brush's own colour is never drawn: the chart's Color, or the value's with
// coColorEachPoint, or the selection colour.
TEST(ShapeChart, FillIsChosenByTheChartNotByTheValuesBrush)
{
    TLineChartScene<TLxShapeChart> scene;
    NoLabels(scene.Chart);
    scene.Chart->SetColor(ChartFill);
    scene.Chart->SetSelectionColor(RGB(250, 150, 0));
    TLxShapeChartValue *a = scene.Chart->Values()->Add(TLxRect{10, 10, 20, 20}, ssRectangle, QString(), OwnFill);
    TLxShapeChartValue *b = scene.Chart->Values()->Add(TLxRect{60, 60, 20, 20}, ssRectangle, QString(), OwnFill);
    a->Brush()->SetColor(BrushFill);
    b->SetSelected(true);
    scene.Draw();
    const TPoint ca = scene.PixelOf(20, 20);
    const TPoint cb = scene.PixelOf(70, 70);
    EXPECT_EQ(scene.Picture.Pixel(ca.X, ca.Y), ChartFill);
    EXPECT_EQ(scene.Picture.Pixel(cb.X, cb.Y), RGB(250, 150, 0));
    TChartOptions options = scene.Chart->Options();
    options.Include(coColorEachPoint);
    scene.Chart->SetOptions(options);
    scene.Draw();
    EXPECT_EQ(scene.Picture.Pixel(ca.X, ca.Y), OwnFill);
}

TEST(ShapeChart, LabelFlagsFollowTheAlignment)
{
    const struct
    {
        T2DTextAlignment Alignment;
        unsigned Flags;
    } cases[] = {
        {taTopLeft, 0x8010},    {taTopCenter, 0x8011},  {taTopRight, 0x8012},
        {taCenterLeft, 0x8014}, {taCentered, 0x8015},   {taCenterRight, 0x8016},
        {taBottomLeft, 0x8018}, {taBottomCenter, 0x8019}, {taBottomRight, 0x801A},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLxShapeChart::LabelFlags(c.Alignment), c.Flags) << int(c.Alignment);
}

TEST(ShapeChart, LabelsAreDrawnInsideTheShape)
{
    TLineChartScene<TLxShapeChart> scene;
    scene.Chart->SetColor(clWhite);
    scene.Chart->Values()->Add(TLxRect{10, 10, 40, 40}, ssRectangle, QStringLiteral("WWWW"));
    scene.Chart->Values()->Items(0)->Font()->SetColor(clBlack);
    scene.Chart->Values()->Items(0)->Pen()->SetColor(clRed);
    scene.Chart->Values()->Items(0)->SetAlignment(taTopLeft);
    scene.Draw();
    const TRect r = scene.Chart->GetShapeRect(scene.Rect, scene.Chart->Values()->Items(0));
    const int top = scene.Picture.CountColor(clBlack, r.Left + 1, r.Top + 1, r.Right - 1, (r.Top + r.Bottom) / 2);
    // The panel's chart shadow falls along the right and bottom edges.
    const int bottom = scene.Picture.CountColor(clBlack, r.Left + 1, (r.Top + r.Bottom) / 2, r.Right - 5, r.Bottom - 5);
    EXPECT_GT(top, 10);
    EXPECT_EQ(bottom, 0);

    std::unique_ptr<TLxChartValue> plain(new TLxChartValue);
    EXPECT_THROW(scene.Chart->DrawLabel(scene.Picture.Canvas(), plain.get(), scene.Rect), EInvalidCast);
}

TEST(ShapeChart, SelectionHitsShapesThatMeetTheRectangle)
{
    auto chart = CreateUnique<TLxShapeChart>(nullptr);
    TLxShapeChartValue *value = chart->Values()->Add(TLxRect{10, 10, 20, 20}, ssRectangle);
    EXPECT_TRUE(value->Selectable(TLxRect{25, 25, 40, 40}, csaSelect)) << "overlaps the corner";
    EXPECT_FALSE(value->Selectable(TLxRect{31, 31, 40, 40}, csaSelect));
    value->SetWidth(-20);
    EXPECT_TRUE(value->Selectable(TLxRect{-5, 15, 0, 20}, csaSelect)) << "reaches left of X";
    EXPECT_FALSE(value->Selectable(TLxRect{25, 25, 40, 40}, csaSelect));
    value->SetSelected(true);
    EXPECT_FALSE(value->Selectable(TLxRect{-5, 15, 0, 20}, csaToggle));
}

TEST(ShapeChart, BadShapesAreSkippedAndZoomKeepsWideShapes)
{
    TLineChartScene<TLxShapeChart> scene;
    NoLabels(scene.Chart);
    scene.Chart->SetColor(ChartFill);
    scene.Chart->Values()->Add(TLxRect{NaN, 10, 10, 10}, ssRectangle);
    scene.Chart->Values()->Add(TLxRect{10, 10, std::numeric_limits<double>::infinity(), 10}, ssRectangle);
    scene.Chart->Values()->Add(TLxRect{0, 40, 100, 20}, ssRectangle);
    scene.Chart->Values()->Add(TLxRect{80, 0, 5, 5}, ssRectangle);
    scene.Panel->BottomAxis()->SetZoomMinimum(40);
    scene.Panel->BottomAxis()->SetZoomMaximum(60);
    ASSERT_TRUE(scene.Panel->BottomAxis()->Zooming());
    EXPECT_EQ(scene.Chart->FirstIndex(), 0);
    EXPECT_EQ(scene.Chart->LastIndex(), 3);
    scene.Draw();
    const TPoint middle = scene.PixelOf(50, 50);
    EXPECT_EQ(scene.Picture.Pixel(middle.X, middle.Y), ChartFill);
}

TEST(ShapeChart, StreamingAndCloneKeepEachValuesLook)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxShapeChart>(panel.get());
    chart->DefaultShape()->SetAlignment(taBottomCenter);
    TLxShapeChartValue *value = chart->Values()->Add(TLxRect{1, 2, 3, 4}, ssStar, QStringLiteral("S"));
    value->Pen()->SetWidth(3);
    value->SetAlignment(taTopRight);
    // Looks of a new value, which the default shape would otherwise give on loading.
    TLxShapeChartValue *plain = chart->Values()->Add(TLxRect{5, 2, 3, 4}, ssRectangle);
    plain->SetAlignment(taCentered);
    plain->Brush()->SetColor(clWhite);
    auto loaded = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJson(*loaded, SaveToJson(*panel));
    ASSERT_EQ(loaded->Charts()->Count(), 1);
    auto *copy = dynamic_cast<TLxShapeChart *>(loaded->Charts()->Items(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->DefaultShape()->Alignment(), taBottomCenter);
    ASSERT_EQ(copy->Values()->Count(), 2);
    EXPECT_EQ(copy->Values()->Items(1)->Alignment(), taCentered);
    EXPECT_EQ(copy->Values()->Items(1)->Brush()->Color(), clWhite);
    const TLxShapeChartValue *read = copy->Values()->Items(0);
    EXPECT_EQ(read->Style(), ssStar);
    EXPECT_EQ(read->Pen()->Width(), 3);
    EXPECT_EQ(read->Alignment(), taTopRight);
    EXPECT_DOUBLE_EQ(read->Width(), 3);
    EXPECT_DOUBLE_EQ(read->Height(), 4);

    std::unique_ptr<TLxCustomChart> clone(chart->Clone());
    auto *shapes = dynamic_cast<TLxShapeChart *>(clone.get());
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->Values()->Items(0)->Style(), ssStar);
    EXPECT_EQ(shapes->Values()->Items(0)->Alignment(), taTopRight);
}
