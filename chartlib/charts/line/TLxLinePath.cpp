#include "TLxLinePath.h"

#include "LxPixelClip.h"
#include "TCanvas.h"
#include "TClipScope.h"

namespace lx {

TLxLinePath::TLxLinePath() = default;

void TLxLinePath::BeginBuild()
{
    FCollapser.SetThin(FPenWidth <= 1);
    FCollapser.SetChains(FChainsMerged && !IsStair());
    FCollapser.SetKeepLonePoints(FKeepLonePoints);
    FPath.Clear();
    FLines.Clear();
    FArea.Clear();
    FHavePrevious = false;
    FUsedColumnRuns = false;
}

void TLxLinePath::AddPoint(TPoint P)
{
    if (FHavePrevious && IsStair()) {
        const TPoint corner = FStyle == lsStairStep ? TPoint(P.X, FPrevious.Y)
                                                    : TPoint(FPrevious.X, P.Y);
        FCollapser.Add(corner);
    }
    FCollapser.Add(P);
    FPrevious = P;
    FHavePrevious = true;
}

void TLxLinePath::Gap()
{
    FCollapser.Break();
    FHavePrevious = false;
}

void TLxLinePath::EndBuild()
{
    Gap();
    if (!FPath.Empty())
        LxClipPolylines(FPath, LxGuardRect(FVisible, GuardMargin), FLines);
}

const TLxPixelPolylines &TLxLinePath::Area(int Baseline)
{
    FArea.Clear();
    const TRect guard = LxGuardRect(FVisible, GuardMargin);
    for (int i = 0; i < FPath.PieceCount(); ++i) {
        const std::span<const TPoint> piece = FPath.Piece(i);
        if (piece.size() < 2)
            continue;
        FPolygon.clear();
        FPolygon.push_back({piece.front().X, Baseline});
        FPolygon.insert(FPolygon.end(), piece.begin(), piece.end());
        FPolygon.push_back({piece.back().X, Baseline});
        LxClipPolygon(FPolygon, guard, FArea, FScratch);
    }
    return FArea;
}

// Clipped to the visible rectangle: besides keeping to it, a painter with a clip rectangle
// draws one-pixel lines on the direct path to the image's pixels, several times faster.
void TLxLinePath::DrawLines(TCanvas *Canvas) const
{
    if (FLines.Empty())
        return;
    const TClipScope clip(Canvas, FVisible);
    for (int i = 0; i < FLines.PieceCount(); ++i)
        Canvas->Polyline(FLines.Piece(i));
}

void TLxLinePath::DrawArea(TCanvas *Canvas, int Baseline)
{
    const TLxPixelPolylines &area = Area(Baseline);
    if (area.Empty())
        return;
    const TClipScope clip(Canvas, FVisible);
    for (int i = 0; i < area.PieceCount(); ++i)
        Canvas->Polygon(area.Piece(i));
}

} // namespace lx
