#pragma once

#include "LxChartlibExport.h"

// A list of pixel polylines (or polygons) kept in one array of points, so that building them
// again for the next paint reuses the memory of the last one.

#include "TPoint.h"

#include <span>
#include <vector>

namespace lx {

class LX_CHARTLIB_EXPORT TLxPixelPolylines
{
public:
    // Forgets every piece but keeps the memory.
    void Clear();

    // Pieces are written one at a time: Add appends to the open piece (opening one when none
    // is open); EndPiece closes it, or drops it when it has fewer than MinPoints points.
    void Add(TPoint P)
    {
        FOpen = true;
        FPoints.push_back(P);
    }
    void EndPiece(int MinPoints = 2);
    bool PieceOpen() const { return FOpen; }
    // Points of the open piece so far (0 when none is open).
    int OpenCount() const { return FOpen ? int(FPoints.size()) - FStarts.back() : 0; }
    TPoint Last() const { return FPoints.back(); }
    // The point before the last one of the open piece (OpenCount() >= 2).
    TPoint BeforeLast() const { return FPoints[FPoints.size() - 2]; }
    // Moves the last point of the open piece.
    void ReplaceLast(TPoint P) { FPoints.back() = P; }

    int PieceCount() const { return int(FStarts.size()) - 1; }
    std::span<const TPoint> Piece(int Index) const;
    int PointCount() const { return int(FPoints.size()); }
    bool Empty() const { return PieceCount() == 0; }

private:
    std::vector<TPoint> FPoints;
    std::vector<int> FStarts{0};
    bool FOpen = false;
};

} // namespace lx
