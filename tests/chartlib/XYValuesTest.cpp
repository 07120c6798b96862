#include "TLx2DChartValues.h"
#include "TLx2DImageChartValues.h"
#include "TLx3DChartValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lx;

TEST(XYValues, AddByValueTakesTheGreatestXSoFar)
{
    TLx2DChartValues values;
    EXPECT_EQ(values.DimensionCount(), 2);
    EXPECT_EQ(values.XDim(), 0);
    EXPECT_EQ(values.YDim(), 1);
    TLx2DChartValue *first = values.Add(5.0);
    EXPECT_EQ(first->X(), 0);
    EXPECT_EQ(first->Y(), 5);
    values.Add(3.0, 7.0);
    TLx2DChartValue *third = values.Add(9.0, QStringLiteral("nine"));
    EXPECT_EQ(third->X(), 3);
    EXPECT_EQ(third->Y(), 9);
    EXPECT_EQ(third->Caption(), QStringLiteral("nine"));
    TLx2DChartValue *zero = values.Add();
    EXPECT_EQ(zero->X(), 0);
    EXPECT_EQ(zero->Y(), 0);
}

TEST(XYValues, TheDefaultNumberIsY)
{
    TLx2DChartValues values;
    TLx2DChartValue *point = values.Add(2.0, 4.0);
    point->SetDefValue(11);
    EXPECT_EQ(point->Y(), 11);
    EXPECT_EQ(point->X(), 2);
    EXPECT_EQ(point->GetDefValue(), 11);

    TLx3DChartValues cube;
    TLx3DChartValue *p = cube.Add(1.0, 2.0, 3.0);
    EXPECT_EQ(p->GetDefValue(), 2);
    EXPECT_EQ(p->Z(), 3);
    EXPECT_EQ(cube.ZDim(), 2);
    EXPECT_EQ(cube.Add(6.0)->Z(), 0);
    EXPECT_EQ(cube.Items(1)->X(), 1);
}

TEST(XYValues, FreeStandingValuesHoldTheirNumbers)
{
    std::unique_ptr<TLx3DChartValue> cube(new TLx3DChartValue());
    ASSERT_EQ(cube->ValueCount(), 3);
    EXPECT_EQ(cube->X(), 0);
    EXPECT_EQ(cube->Y(), 0);
    EXPECT_EQ(cube->Z(), 0);
    cube->SetZ(4);
    EXPECT_EQ(cube->Z(), 4);

    std::unique_ptr<TLx2DImageChartValue> image(new TLx2DImageChartValue());
    EXPECT_EQ(image->ValueCount(), 2);
    EXPECT_EQ(image->ImageIndex(), -1);
}

TEST(XYValues, ImageIndexNeverBelowMinusOne)
{
    TLx2DImageChartValues values;
    TLx2DImageChartValue *v = values.Add(1.0, 2.0, QString(), TColor(-1), 4);
    EXPECT_EQ(v->ImageIndex(), 4);
    v->SetImageIndex(-5);
    EXPECT_EQ(v->ImageIndex(), -1);
    v->SetImageIndex(std::numeric_limits<int>::min());
    EXPECT_EQ(v->ImageIndex(), -1);
    TLx2DImageChartValue *w = values.Add(8.0, QStringLiteral("w"), clRed, 2);
    EXPECT_EQ(w->X(), 1);
    EXPECT_EQ(w->Color(), clRed);
    EXPECT_EQ(w->ImageIndex(), 2);

    TLx2DImageChartValues copy;
    copy.Assign(&values);
    EXPECT_EQ(copy.Items(1)->ImageIndex(), 2);
}

TEST(XYValues, RectangleSelectionTestsThePoint)
{
    TLx2DChartValues values;
    TLx2DChartValue *inside = values.Add(5.0, 5.0);
    TLx2DChartValue *outside = values.Add(50.0, 5.0);
    const TLxRect box = LxRect(0, 0, 10, 10);
    EXPECT_TRUE(inside->Selectable(box, csaSelect));
    EXPECT_FALSE(outside->Selectable(box, csaSelect));
    EXPECT_FALSE(inside->Selectable(box, csaDeselect));
    EXPECT_TRUE(inside->Selectable(box, csaToggle));
    inside->SetSelected(true);
    EXPECT_FALSE(inside->Selectable(box, csaToggle));
    EXPECT_TRUE(inside->Selectable(box, csaSelect));
    // an inverted rectangle is the same rectangle
    EXPECT_TRUE(inside->Selectable(LxRect(10, 10, 0, 0), csaSelect));
}

TEST(XYValues, TypedEnumerationAndDateTimeAxes)
{
    TLx2DChartValues values;
    for (int i = 0; i < 4; ++i)
        values.Add(double(i), double(i * i));
    std::vector<double> ys;
    for (TLx2DChartValue *v : values)
        ys.push_back(v->Y());
    EXPECT_EQ(ys, (std::vector<double>{0, 1, 4, 9}));

    values.SetDateTimeAxes(TXYSet{xyX});
    EXPECT_EQ(values.DateTimeAxes(), TXYSet{xyX});
    EXPECT_TRUE(values.IsDateTime());
    auto clone = values.Clone();
    EXPECT_NE(dynamic_cast<TLx2DChartValues *>(clone.get()), nullptr);
    EXPECT_EQ(clone->Count(), 4);
    EXPECT_EQ(static_cast<TLx2DChartValues *>(clone.get())->Items(3)->Y(), 9);
}
