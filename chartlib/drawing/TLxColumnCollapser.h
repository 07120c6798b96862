#pragma once

#include "LxChartlibExport.h"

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

class LX_CHARTLIB_EXPORT TLxColumnCollapser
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
    // A column's points that are reduced already (Rows, in order, from Inputs points); they
    // are not merged with neighbouring points on the same column.
    void AddReducedColumn(int X, std::span<const int> Rows, int Inputs);
    // Ends the current piece: the next point starts a new one.
    void Break();

    // A point a reduction considers keeping: its index in the run, its pixel row, and whether
    // it must stay (first, last, highest, lowest).
    struct TKept
    {
        int Index;
        int Row;
        bool Needed;
    };
    // Orders up to six candidates by index and merges repeats. With Thin (a one-pixel pen,
    // whose pixels depend only on the strokes' directions, not on their joins) it also leaves
    // out the next and the previous point where the line goes on in the same direction past
    // them anyway, so the first and the last stroke keep their direction. Returns the number
    // kept.
    static int Reduce(TKept (&Kept)[6], int Count, bool Thin);

    // The indexes of Run (pixel rows of one column, in order) that the reduction keeps,
    // ascending and without repeats; at most six. With Chains, only the first, the highest, the
    // lowest and the last (see SetChains).
    static int KeptIndexes(std::span<const int> Run, int (&Kept)[6], bool Thin,
                           bool Chains = false);
    // The indexes First, Low, High and Last (First <= Low, High <= Last) ascending and without
    // repeats; returns their number.
    static int ChainIndexes(int First, int Low, int High, int Last, int (&Kept)[6]);

    // Whether the pen is one pixel wide (see Reduce); false unless set. A thin pen also lets
    // a horizontal line through several columns keep only its ends.
    bool Thin() const { return FThin; }
    void SetThin(bool Value) { FThin = Value; }
    // Whether the line will be drawn as separate segments of which a chain along one pixel
    // column is drawn as one line from its highest to its lowest end (see TCanvas::Segments);
    // a column then needs only its first, highest, lowest and last point. False unless set;
    // implies what Thin allows.
    bool Chains() const { return FChains; }
    void SetChains(bool Value) { FChains = Value; }
    // Whether a piece of a single point (one point between gaps) is kept as a piece of one
    // point; such pieces are dropped unless set.
    bool KeepLonePoints() const { return FKeepLonePoints; }
    void SetKeepLonePoints(bool Value) { FKeepLonePoints = Value; }

private:
    void Flush();
    void Emit(int Y);

    TLxPixelPolylines &FOut;
    std::vector<int> FRun;
    std::int64_t FPieceInputs = 0;
    int FX = 0;
    bool FThin = false;
    bool FChains = false;
    bool FKeepLonePoints = false;
};

} // namespace lx
