#pragma once

#include "TRect.h"

namespace gallery {

// Cells of one size in rows and columns, each under a caption band of CaptionHeight pixels;
// Left and Top are the corner of the first caption band.
struct GalleryGrid
{
    int Left = 0;
    int Top = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int Gap = 0;
    int CaptionHeight = 16;

    // The cell's own rectangle, below its caption band.
    lx::TRect Cell(int Row, int Column) const
    {
        const int left = Left + Column * (CellWidth + Gap);
        const int top = Top + Row * RowHeight() + CaptionHeight;
        return lx::TRect(left, top, left + CellWidth, top + CellHeight);
    }
    // Cell Index when the grid is filled row by row, Columns cells a row.
    lx::TRect CellAt(int Index, int Columns) const { return Cell(Index / Columns, Index % Columns); }
    // The height of a row, caption band and gap included.
    int RowHeight() const { return CaptionHeight + CellHeight + Gap; }
};

} // namespace gallery
