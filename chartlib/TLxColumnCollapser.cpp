#include "TLxColumnCollapser.h"

#include <algorithm>

namespace lx {

namespace {

int SortedUnique(int (&Kept)[6], int Count)
{
    std::sort(Kept, Kept + Count);
    return int(std::unique(Kept, Kept + Count) - Kept);
}

} // namespace

int TLxColumnCollapser::KeptIndexes(std::span<const int> Run, int (&Kept)[6])
{
    const int last = int(Run.size()) - 1;
    int count = 0;
    Kept[count++] = 0;
    Kept[count++] = last;
    int next = 1;
    while (next <= last && Run[std::size_t(next)] == Run[0])
        ++next;
    if (next <= last)
        Kept[count++] = next;
    int previous = last - 1;
    while (previous >= 0 && Run[std::size_t(previous)] == Run[std::size_t(last)])
        --previous;
    if (previous >= 0)
        Kept[count++] = previous;
    const auto [low, high] = std::minmax_element(Run.begin(), Run.end());
    Kept[count++] = int(low - Run.begin());
    // the lowest row (largest Y): prefer a place where the line turns back from it
    const int bottom = *high;
    int lead = 0;
    while (lead <= last && Run[std::size_t(lead)] == bottom)
        ++lead;
    int trail = last;
    while (trail >= lead && Run[std::size_t(trail)] == bottom)
        --trail;
    int turn = lead > 0 ? 0 : last;
    for (int k = lead; k <= trail; ++k)
        if (Run[std::size_t(k)] == bottom) {
            turn = k;
            break;
        }
    Kept[count++] = turn;
    return SortedUnique(Kept, count);
}

void TLxColumnCollapser::Emit(int Y)
{
    const TPoint p(FX, Y);
    if (FOut.OpenCount() > 0 && FOut.Last() == p)
        return;
    FOut.Add(p);
}

void TLxColumnCollapser::Flush()
{
    if (FRun.empty())
        return;
    int kept[6];
    const int count = KeptIndexes(FRun, kept);
    for (int k = 0; k < count; ++k)
        Emit(FRun[std::size_t(kept[k])]);
    FPieceInputs += std::int64_t(FRun.size());
    FRun.clear();
}

void TLxColumnCollapser::Break()
{
    Flush();
    if (FOut.OpenCount() == 1 && FPieceInputs > 1)
        FOut.Add(FOut.Last());
    FOut.EndPiece();
    FPieceInputs = 0;
}

} // namespace lx
