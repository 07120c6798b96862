#include "TCursor.h"

#include <array>

namespace lx {

namespace {

struct TCursorShape
{
    TCursor Cursor;
    Qt::CursorShape Shape;
};

// The first entry of a shape is the one QtToCursor gives.
constexpr std::array<TCursorShape, 23> CursorShapes = {{
    {crDefault, Qt::ArrowCursor},
    {crNone, Qt::BlankCursor},
    {crArrow, Qt::ArrowCursor},
    {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},
    {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor},
    {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},
    {crHourGlass, Qt::WaitCursor},
    {crDrag, Qt::DragMoveCursor},
    {crNoDrop, Qt::ForbiddenCursor},
    {crHSplit, Qt::SplitHCursor},
    {crVSplit, Qt::SplitVCursor},
    {crMultiDrag, Qt::DragCopyCursor},
    {crSQLWait, Qt::BusyCursor},
    {crNo, Qt::ForbiddenCursor},
    {crAppStart, Qt::BusyCursor},
    {crHelpPoint, Qt::WhatsThisCursor},
    {crHandPoint, Qt::PointingHandCursor},
    {crSizeAll, Qt::SizeAllCursor},
    {-5, Qt::SizeAllCursor}, // the old number of crSize
}};

} // namespace

Qt::CursorShape CursorToQt(TCursor Cursor)
{
    for (const TCursorShape &entry : CursorShapes)
        if (entry.Cursor == Cursor)
            return entry.Shape;
    return Qt::ArrowCursor;
}

TCursor QtToCursor(Qt::CursorShape Shape)
{
    for (const TCursorShape &entry : CursorShapes)
        if (entry.Shape == Shape && entry.Cursor != crDefault)
            return entry.Cursor;
    return crDefault;
}

} // namespace lx
