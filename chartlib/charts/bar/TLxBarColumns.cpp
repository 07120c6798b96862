#include "TLxBarColumns.h"

#include "TBrush.h"
#include "TCanvas.h"
#include "TRect.h"

#include <algorithm>

namespace lx {

void TLxBarColumns::Begin(TCanvas *Canvas, bool Vertical)
{
    FCanvas = Canvas;
    FVertical = Vertical;
    FHasLine = false;
    FPieces.clear();
    FBrushColour = Canvas->Brush()->Color();
}

void TLxBarColumns::Add(int Line, int From, int To, TColor Colour)
{
    if (From >= To)
        return;
    if (FHasLine && Line != FLine)
        Flush();
    FLine = Line;
    FHasLine = true;
    FPieces.push_back({From, To, Colour});
}

void TLxBarColumns::End()
{
    if (!FCanvas)
        return;
    Flush();
    FCanvas->Brush()->SetColor(FBrushColour);
    FCanvas = nullptr;
}

void TLxBarColumns::Abandon()
{
    FPieces.clear();
    FHasLine = false;
    FCanvas = nullptr;
}

// The last bar of the line is on top: walking back, each bar shows only where nothing after
// it was painted.
void TLxBarColumns::Flush()
{
    FCovered.clear();
    for (auto piece = FPieces.rbegin(); piece != FPieces.rend(); ++piece) {
        Uncovered(*piece);
        Cover(piece->From, piece->To);
    }
    FPieces.clear();
    FHasLine = false;
}

void TLxBarColumns::Uncovered(const TPiece &Piece)
{
    int from = Piece.From;
    for (const auto &[coveredFrom, coveredTo] : FCovered) {
        if (coveredTo <= from)
            continue;
        if (coveredFrom >= Piece.To)
            break;
        if (coveredFrom > from)
            Fill({from, coveredFrom, Piece.Colour});
        from = std::max(from, coveredTo);
        if (from >= Piece.To)
            return;
    }
    if (from < Piece.To)
        Fill({from, Piece.To, Piece.Colour});
}

void TLxBarColumns::Cover(int From, int To)
{
    FMerged.clear();
    bool placed = false;
    for (const auto &interval : FCovered) {
        if (interval.second < From || interval.first > To) {
            if (!placed && interval.first > To) {
                FMerged.emplace_back(From, To);
                placed = true;
            }
            FMerged.push_back(interval);
            continue;
        }
        From = std::min(From, interval.first);
        To = std::max(To, interval.second);
    }
    if (!placed)
        FMerged.emplace_back(From, To);
    FCovered.swap(FMerged);
}

void TLxBarColumns::Fill(const TPiece &Piece)
{
    if (FCanvas->Brush()->Color() != Piece.Colour)
        FCanvas->Brush()->SetColor(Piece.Colour);
    if (FVertical)
        FCanvas->FillRect(TRect(FLine, Piece.From, FLine + 1, Piece.To));
    else
        FCanvas->FillRect(TRect(Piece.From, FLine, Piece.To, FLine + 1));
}

} // namespace lx
