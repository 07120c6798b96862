#pragma once

#include "TColor.h"

#include <utility>
#include <vector>

namespace lx {

class TCanvas;

// Bars one pixel thick, painted a pixel line (a column for vertical bars, a row for horizontal
// ones) at a time: of all the bars of one line, in the order they come, only the parts that no
// later bar covers are filled, so the picture is the one that painting every bar in turn
// gives, for a few fills per line. Lines must come in one direction or the other, not mixed.
class TLxBarColumns
{
public:
    void Begin(TCanvas *Canvas, bool Vertical);
    // The bar on pixel line Line from From to To (exclusive) along it, in Colour.
    void Add(int Line, int From, int To, TColor Colour);
    // Paints what is waiting; the canvas's brush is as Begin found it.
    void End();
    // Forgets what is waiting, painting nothing (after an error).
    void Abandon();
    bool Active() const { return FCanvas != nullptr; }

private:
    struct TPiece
    {
        int From;
        int To;
        TColor Colour;
    };
    void Flush();
    void Uncovered(const TPiece &Piece);
    void Cover(int From, int To);
    void Fill(const TPiece &Piece);

    TCanvas *FCanvas = nullptr;
    bool FVertical = true;
    bool FHasLine = false;
    int FLine = 0;
    TColor FBrushColour;
    std::vector<TPiece> FPieces;
    std::vector<std::pair<int, int>> FCovered;
    std::vector<std::pair<int, int>> FMerged;
};

} // namespace lx
