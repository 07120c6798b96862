#include "TLxColumnCollapser.h"

#include <algorithm>

namespace lx {

int TLxColumnCollapser::Reduce(TKept (&Kept)[6], int Count, bool Thin)
{
    for (int k = 1; k < Count; ++k)
        for (int j = k; j > 0 && Kept[j].Index < Kept[j - 1].Index; --j)
            std::swap(Kept[j], Kept[j - 1]);
    int n = 0;
    for (int k = 0; k < Count; ++k) {
        if (n > 0 && Kept[n - 1].Index == Kept[k].Index)
            Kept[n - 1].Needed = Kept[n - 1].Needed || Kept[k].Needed;
        else
            Kept[n++] = Kept[k];
    }
    auto passedThrough = [&](int Before, int At, int After) {
        const std::int64_t in = std::int64_t(Kept[At].Row) - Kept[Before].Row;
        const std::int64_t out = std::int64_t(Kept[After].Row) - Kept[At].Row;
        return !Kept[At].Needed && ((in > 0 && out > 0) || (in < 0 && out < 0));
    };
    if (!Thin)
        return n;
    if (n >= 3 && passedThrough(0, 1, 2)) {
        std::copy(Kept + 2, Kept + n, Kept + 1);
        --n;
    }
    if (n >= 3 && passedThrough(n - 3, n - 2, n - 1)) {
        Kept[n - 2] = Kept[n - 1];
        --n;
    }
    return n;
}

int TLxColumnCollapser::ChainIndexes(int First, int Low, int High, int Last, int (&Kept)[6])
{
    const int middle[2] = {std::min(Low, High), std::max(Low, High)};
    int n = 0;
    Kept[n++] = First;
    for (const int index : middle)
        if (index != Kept[n - 1])
            Kept[n++] = index;
    if (Last != Kept[n - 1])
        Kept[n++] = Last;
    return n;
}

int TLxColumnCollapser::KeptIndexes(std::span<const int> Run, int (&Indexes)[6], bool Thin,
                                    bool Chains)
{
    const int last = int(Run.size()) - 1;
    auto row = [&](int Index) { return Run[std::size_t(Index)]; };
    if (Chains) {
        const int low = int(std::min_element(Run.begin(), Run.end()) - Run.begin());
        const int high = int(std::max_element(Run.begin(), Run.end()) - Run.begin());
        return ChainIndexes(0, low, high, last, Indexes);
    }
    if (last <= 1 || std::all_of(Run.begin() + 1, Run.end(), [&](int R) { return R == Run[0]; })) {
        // one or two points, or all on one pixel: the ends are the run
        Indexes[0] = 0;
        Indexes[1] = last;
        return last > 0 ? 2 : 1;
    }
    TKept kept[6];
    int count = 0;
    kept[count++] = {0, row(0), true};
    kept[count++] = {last, row(last), true};
    int next = 1;
    while (next <= last && row(next) == row(0))
        ++next;
    if (next <= last)
        kept[count++] = {next, row(next), false};
    int previous = last - 1;
    while (previous >= 0 && row(previous) == row(last))
        --previous;
    if (previous >= 0)
        kept[count++] = {previous, row(previous), false};
    const auto [low, high] = std::minmax_element(Run.begin(), Run.end());
    kept[count++] = {int(low - Run.begin()), *low, true};
    // the lowest row (largest Y): prefer a place where the line turns back from it
    const int bottom = *high;
    int lead = 0;
    while (lead <= last && row(lead) == bottom)
        ++lead;
    int trail = last;
    while (trail >= lead && row(trail) == bottom)
        --trail;
    int turn = lead > 0 ? 0 : last;
    for (int k = lead; k <= trail; ++k)
        if (row(k) == bottom) {
            turn = k;
            break;
        }
    kept[count++] = {turn, bottom, true};
    const int n = Reduce(kept, count, Thin);
    for (int k = 0; k < n; ++k)
        Indexes[k] = kept[k].Index;
    return n;
}

void TLxColumnCollapser::Emit(int Y)
{
    const TPoint p(FX, Y);
    const int open = FOut.OpenCount();
    if (open > 0 && FOut.Last() == p)
        return;
    // a one-pixel pen draws a horizontal line the same whether or not it stops on the way
    if ((FThin || FChains) && open >= 2) {
        const TPoint last = FOut.Last();
        const TPoint before = FOut.BeforeLast();
        const bool level = before.Y == last.Y && last.Y == Y;
        if (level && (before.X < last.X) == (last.X < FX)) {
            FOut.ReplaceLast(p);
            return;
        }
    }
    FOut.Add(p);
}

void TLxColumnCollapser::Flush()
{
    if (FRun.empty())
        return;
    int kept[6];
    const int count = KeptIndexes(FRun, kept, FThin || FChains, FChains);
    for (int k = 0; k < count; ++k)
        Emit(FRun[std::size_t(kept[k])]);
    FPieceInputs += std::int64_t(FRun.size());
    FRun.clear();
}

void TLxColumnCollapser::AddReducedColumn(int X, std::span<const int> Rows, int Inputs)
{
    Flush();
    FX = X;
    for (int y : Rows)
        Emit(y);
    FPieceInputs += Inputs;
}

void TLxColumnCollapser::Break()
{
    Flush();
    if (FOut.OpenCount() == 1 && FPieceInputs > 1)
        FOut.Add(FOut.Last());
    FOut.EndPiece(FKeepLonePoints ? 1 : 2);
    FPieceInputs = 0;
}

} // namespace lx
