#pragma once

// Reduces a pixel polyline without changing what an aliased pen draws. A run of consecutive
// points on one pixel column is drawn as vertical strokes that together cover the run's
// highest to lowest pixel; what the pen draws at the run's ends depends on the direction of
// the first and the last stroke, and the lowest pixel row is drawn where the line turns back
// up from it. So a run keeps: its first point, the next point on another pixel, the highest
// point, the lowest point (one where the line turns, when it turns there anywhere), the
// last point on another pixel before the last point, and the last point; in the order they
// came, consecutive equal points once. Gaps (Break) end a piece; a piece that shrinks to one
// point from several keeps it twice, so that a pen still draws what it drew for the
// zero-length strokes.

#include "TLxPixelPolylines.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lx {

class TLxColumnCollapser
{
public:
    // Points go to Out, which the collapser does not own and must outlive it.
    explicit TLxColumnCollapser(TLxPixelPolylines &Out) : FOut(Out) { }

    void Add(TPoint P)
    {
        if (!FRun.empty() && P.X != FX)
            Flush();
        FX = P.X;
        FRun.push_back(P.Y);
    }
    // Ends the current piece: the next point starts a new one.
    void Break();

    // The indexes of Run (pixel rows of one column, in order) that the reduction keeps,
    // ascending and without repeats; at most six.
    static int KeptIndexes(std::span<const int> Run, int (&Kept)[6]);

private:
    void Flush();
    void Emit(int Y);

    TLxPixelPolylines &FOut;
    std::vector<int> FRun;
    std::int64_t FPieceInputs = 0;
    int FX = 0;
};

} // namespace lx
