#include "TCursor.h"
#include "TShiftState.h"

#include <gtest/gtest.h>

using namespace lx;

TEST(ShiftState, ConvertsQtModifiersAndButtons)
{
    struct Case
    {
        Qt::KeyboardModifiers Modifiers;
        Qt::MouseButtons Buttons;
        bool DoubleClick;
        TShiftState Expected;
    };
    const Case cases[] = {
        {Qt::NoModifier, Qt::NoButton, false, {}},
        {Qt::ShiftModifier, Qt::LeftButton, false, {ssShift, ssLeft}},
        {Qt::ControlModifier | Qt::AltModifier, Qt::RightButton, false, {ssCtrl, ssAlt, ssRight}},
        {Qt::MetaModifier, Qt::MiddleButton | Qt::BackButton, true, {ssMiddle, ssDouble}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShiftStateFromQt(c.Modifiers, c.Buttons, c.DoubleClick), c.Expected)
            << c.Expected.Names().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(ShiftStateToModifiers({ssShift, ssCtrl, ssLeft}),
              Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(TShiftState({ssShift, ssDouble}).Names(),
              QStringList({QStringLiteral("ssShift"), QStringLiteral("ssDouble")}));
}

TEST(Cursor, NumbersMapToQtShapesAndBack)
{
    struct Case
    {
        TCursor Cursor;
        Qt::CursorShape Shape;
    };
    const Case cases[] = {
        {crDefault, Qt::ArrowCursor},      {crArrow, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},        {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
        {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
        {crUpArrow, Qt::UpArrowCursor},    {crHourGlass, Qt::WaitCursor},
        {crNoDrop, Qt::ForbiddenCursor},   {crHSplit, Qt::SplitHCursor},
        {crVSplit, Qt::SplitVCursor},      {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},    {crHelpPoint, Qt::WhatsThisCursor},
        {crNone, Qt::BlankCursor},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CursorToQt(c.Cursor), c.Shape) << c.Cursor;
    }
    for (const Case &c : cases) {
        if (c.Cursor != crDefault) {
            EXPECT_EQ(QtToCursor(c.Shape), c.Cursor) << c.Cursor;
        }
    }
    EXPECT_EQ(crSizeAll, -22);
    EXPECT_EQ(crSQLWait, -17);
    EXPECT_EQ(CursorToQt(12345), Qt::ArrowCursor);
    EXPECT_EQ(QtToCursor(Qt::BitmapCursor), crDefault);
}
