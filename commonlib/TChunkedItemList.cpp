#include "TChunkedItemList.h"

#include <algorithm>

#include <mutex>

namespace lx {

namespace {

// Spent directory entries are dropped once there are this many and they are half of it.
constexpr size_t SpentChunksToCompact = 32;

// Slot arrays given back by emptied chunks, for the next lists that grow: a list of a million
// items that is cleared and filled again then reuses its memory instead of having the system
// provide (and zero) fresh pages. At most MaxCachedArrays are kept; the first slot of a kept
// array links to the next.
class TSlotArrayCache
{
public:
    static constexpr int MaxCachedArrays = 2048;

    TGCollectionItem **Take()
    {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            if (FFirst) {
                TGCollectionItem **array = FFirst;
                FFirst = reinterpret_cast<TGCollectionItem **>(array[0]);
                --FCount;
                return array;
            }
        }
        return new TGCollectionItem *[TChunkedItemList::ChunkSize];
    }
    void Give(TGCollectionItem **Array)
    {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            if (FCount < MaxCachedArrays) {
                Array[0] = reinterpret_cast<TGCollectionItem *>(FFirst);
                FFirst = Array;
                ++FCount;
                return;
            }
        }
        delete[] Array;
    }

private:
    std::mutex FMutex;
    TGCollectionItem **FFirst = nullptr;
    int FCount = 0;
};

// Never destroyed: lists may be emptied during static destruction.
TSlotArrayCache &SlotArrays()
{
    static auto *cache = new TSlotArrayCache;
    return *cache;
}

} // namespace

TChunkedItemList::~TChunkedItemList()
{
    for (size_t i = FFirstChunk; i < FChunks.size(); ++i)
        SlotArrays().Give(FChunks[i].Slots);
    if (FSpareSlots)
        SlotArrays().Give(FSpareSlots);
}

void TChunkedItemList::Reserve(int Capacity)
{
    const size_t chunks = (size_t(std::max(Capacity, 0)) + ChunkSize) / ChunkSize + 1;
    FChunks.reserve(FFirstChunk + chunks);
}

void TChunkedItemList::AddChunk()
{
    TGCollectionItem **freshSlots = FSpareSlots ? FSpareSlots : SlotArrays().Take();
    FSpareSlots = nullptr;
    FChunks.push_back({freshSlots, 0});
}

void TChunkedItemList::ReleaseSlots(TGCollectionItem **Slots)
{
    if (FSpareSlots)
        SlotArrays().Give(Slots);
    else
        FSpareSlots = Slots;
}

void TChunkedItemList::DropFirstChunk()
{
    ReleaseSlots(FChunks[FFirstChunk].Slots);
    ++FFirstChunk;
    if (FFirstChunk >= SpentChunksToCompact && FFirstChunk * 2 >= FChunks.size()) {
        FChunks.erase(FChunks.begin(), FChunks.begin() + std::ptrdiff_t(FFirstChunk));
        FFirstChunk = 0;
    }
}

void TChunkedItemList::DropLastChunk()
{
    ReleaseSlots(FChunks.back().Slots);
    FChunks.pop_back();
}

void TChunkedItemList::ResetIfEmpty()
{
    if (!Empty())
        return;
    while (FChunks.size() > FFirstChunk)
        DropLastChunk();
    FChunks.clear();
    FFirstChunk = 0;
    FBase = FEnd = 0;
}

TGCollectionItem *TChunkedItemList::PopBackLeavingChunk()
{
    TGCollectionItem *item = SlotOf(FEnd - 1);
    --FEnd;
    if (Empty())
        ResetIfEmpty();
    else if ((FEnd & SlotMask) == 0)
        DropLastChunk();
    return item;
}

TGCollectionItem *TChunkedItemList::PopFrontLeavingChunk()
{
    TGCollectionItem *item = SlotOf(FBase);
    ++FBase;
    if (Empty())
        ResetIfEmpty();
    else if ((FBase & SlotMask) == 0)
        DropFirstChunk();
    return item;
}

void TChunkedItemList::EraseInside(int Index)
{
    const int last = Count() - 1;
    const quint32 hole = FBase + quint32(Index);
    if (Index < last - Index) {
        ShiftUp(FBase, hole);
        PopFront();
    } else {
        ShiftDown(hole, FEnd - 1);
        PopBack();
    }
}

void TChunkedItemList::Move(int From, int To)
{
    if (From == To)
        return;
    const quint32 from = FBase + quint32(From);
    const quint32 to = FBase + quint32(To);
    TGCollectionItem *item = SlotOf(from);
    if (From < To)
        ShiftDown(from, to);
    else
        ShiftUp(to, from);
    Place(ChunkOf(to), to, item);
}

void TChunkedItemList::Swap(int Index1, int Index2)
{
    const quint32 first = FBase + quint32(Index1);
    const quint32 second = FBase + quint32(Index2);
    TGCollectionItem *item1 = SlotOf(first);
    TGCollectionItem *item2 = SlotOf(second);
    Place(ChunkOf(first), first, item2);
    Place(ChunkOf(second), second, item1);
}

quint32 TChunkedItemList::LastUsed(quint32 ChunkStart) const
{
    const quint32 top = ChunkStart + SlotMask;
    const quint32 origin = FBase & ~SlotMask;
    return top - origin < FEnd - 1 - origin ? top : FEnd - 1;
}

void TChunkedItemList::ShiftDownInChunk(quint32 Hole, quint32 Last)
{
    TChunk &chunk = ChunkOf(Hole);
    for (quint32 p = Hole; p != Last; ++p)
        Place(chunk, p, chunk.Slots[(chunk.Head + p + 1) & SlotMask]);
}

void TChunkedItemList::ShiftUpInChunk(quint32 First, quint32 Hole)
{
    TChunk &chunk = ChunkOf(Hole);
    for (quint32 p = Hole; p != First; --p)
        Place(chunk, p, chunk.Slots[(chunk.Head + p - 1) & SlotMask]);
}

// Positions compare as offsets from the first chunk's start, which survive the wrap of the
// position numbers.
void TChunkedItemList::ShiftDown(quint32 Hole, quint32 Last)
{
    const quint32 origin = FBase & ~SlotMask;
    const quint32 holeChunk = (Hole - origin) >> ChunkShift;
    const quint32 lastChunk = (Last - origin) >> ChunkShift;
    if (holeChunk == lastChunk) {
        ShiftDownInChunk(Hole, Last);
        return;
    }
    // The hole's chunk: its items above the hole go down, or those below go up and the ring
    // turns by one, whichever moves fewer; its top position is then free.
    const quint32 holeChunkStart = Hole & ~SlotMask;
    const quint32 holeChunkTop = holeChunkStart + SlotMask;
    const quint32 bottom = holeChunk == 0 ? FBase : holeChunkStart;
    if (holeChunkTop - Hole <= Hole - bottom) {
        ShiftDownInChunk(Hole, holeChunkTop);
    } else {
        ShiftUpInChunk(bottom, Hole);
        TChunk &chunk = ChunkOf(Hole);
        chunk.Head = (chunk.Head + 1) & SlotMask;
    }
    // Each chunk passed gives its first item to the one before and turns.
    quint32 start = holeChunkStart + ChunkSize;
    for (; ((start - origin) >> ChunkShift) < lastChunk; start += ChunkSize) {
        TChunk &chunk = ChunkOf(start);
        Place(ChunkOf(start - 1), start - 1, chunk.Slots[chunk.Head]);
        chunk.Head = (chunk.Head + 1) & SlotMask;
    }
    // The last chunk gives its first item too; then the items up to Last go down, or the
    // ring turns and the items above Last go back up.
    TChunk &chunk = ChunkOf(start);
    Place(ChunkOf(start - 1), start - 1, chunk.Slots[chunk.Head]);
    const quint32 top = LastUsed(start);
    if (Last - start <= top - Last) {
        ShiftDownInChunk(start, Last);
    } else {
        chunk.Head = (chunk.Head + 1) & SlotMask;
        ShiftUpInChunk(Last, top);
    }
}

void TChunkedItemList::ShiftUp(quint32 First, quint32 Hole)
{
    const quint32 origin = FBase & ~SlotMask;
    const quint32 firstChunk = (First - origin) >> ChunkShift;
    const quint32 holeChunk = (Hole - origin) >> ChunkShift;
    if (firstChunk == holeChunk) {
        ShiftUpInChunk(First, Hole);
        return;
    }
    // The hole's chunk: its items below the hole go up, or those above go down and the ring
    // turns back by one; its first position is then free.
    const quint32 holeChunkStart = Hole & ~SlotMask;
    const quint32 top = LastUsed(holeChunkStart);
    if (Hole - holeChunkStart <= top - Hole) {
        ShiftUpInChunk(holeChunkStart, Hole);
    } else {
        ShiftDownInChunk(Hole, top);
        TChunk &chunk = ChunkOf(Hole);
        chunk.Head = (chunk.Head - 1) & SlotMask;
    }
    // Each chunk passed gives its last item to the one after and turns back.
    quint32 start = holeChunkStart - ChunkSize;
    for (; ((start - origin) >> ChunkShift) > firstChunk; start -= ChunkSize) {
        TChunk &chunk = ChunkOf(start);
        Place(ChunkOf(start + ChunkSize), start + ChunkSize, chunk.Slots[(chunk.Head + SlotMask) & SlotMask]);
        chunk.Head = (chunk.Head - 1) & SlotMask;
    }
    // The first chunk gives its last item too; then the items from First go up, or the ring
    // turns back and the items below First go back down.
    TChunk &chunk = ChunkOf(start);
    const quint32 chunkTop = start + SlotMask;
    Place(ChunkOf(chunkTop + 1), chunkTop + 1, chunk.Slots[(chunk.Head + SlotMask) & SlotMask]);
    const quint32 bottom = firstChunk == 0 ? FBase : start;
    if (chunkTop - First <= First - bottom) {
        ShiftUpInChunk(First, chunkTop);
    } else {
        chunk.Head = (chunk.Head - 1) & SlotMask;
        ShiftDownInChunk(bottom, First);
    }
}

} // namespace lx
