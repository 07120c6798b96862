#include "TLxPixelPolylines.h"

namespace lx {

void TLxPixelPolylines::Clear()
{
    FPoints.clear();
    FStarts.assign(1, 0);
    FOpen = false;
}

void TLxPixelPolylines::EndPiece(int MinPoints)
{
    if (!FOpen)
        return;
    FOpen = false;
    if (int(FPoints.size()) - FStarts.back() < MinPoints)
        FPoints.resize(std::size_t(FStarts.back()));
    else
        FStarts.push_back(int(FPoints.size()));
}

std::span<const TPoint> TLxPixelPolylines::Piece(int Index) const
{
    const int from = FStarts[std::size_t(Index)];
    const int to = FStarts[std::size_t(Index) + 1];
    return {FPoints.data() + from, std::size_t(to - from)};
}

} // namespace lx
