#pragma once

#include "LxCommonlibExport.h"

#include "TGCollectionItem.h"

#include <QtGlobal>

#include <vector>

namespace lx {

// The item list of a TGCollection: items in chunks of ChunkSize slots, every chunk full but
// the first and the last. Each item keeps its place (the chunk's first position number and
// the slot it sits in), so that both Items[i] and an item's index are O(1).
//
// Position numbers run on from the first item's (FBase); chunk k holds the positions
// [k * ChunkSize, (k + 1) * ChunkSize), its slots forming a ring that starts at the chunk's
// Head. Turning a ring by one moves a whole chunk's items one position without touching
// them, so that moving an item, or closing the gap of a removed one, costs one step per
// chunk passed plus the shifts inside the two end chunks: O(ChunkSize + n / ChunkSize)
// rather than O(distance). Appending and removing either end are O(1).
class LX_COMMONLIB_EXPORT TChunkedItemList
{
public:
    static constexpr int ChunkShift = 10;
    static constexpr quint32 ChunkSize = 1u << ChunkShift;

    TChunkedItemList() = default;
    TChunkedItemList(const TChunkedItemList &) = delete;
    TChunkedItemList &operator=(const TChunkedItemList &) = delete;
    ~TChunkedItemList();

    int Count() const { return int(FEnd - FBase); }
    bool Empty() const { return FEnd == FBase; }

    // Index must be in range.
    TGCollectionItem *At(int Index) const
    {
        const quint32 position = FBase + quint32(Index);
        const TChunk &chunk = ChunkOf(position);
        return chunk.Slots[(chunk.Head + position) & SlotMask];
    }
    TGCollectionItem *Back() const { return At(Count() - 1); }
    // Item must be in this list.
    int IndexOf(const TGCollectionItem *Item) const
    {
        const quint32 place = Item->FPosition;
        const TChunk &chunk = ChunkOf(place);
        return int((place & ~SlotMask) + ((place - chunk.Head) & SlotMask) - FBase);
    }

    void PushBack(TGCollectionItem *Item)
    {
        if ((FEnd & SlotMask) == 0)
            AddChunk();
        Place(FChunks.back(), FEnd, Item);
        ++FEnd;
    }
    TGCollectionItem *PopBack()
    {
        // Within the last chunk, which keeps an item.
        const quint32 last = FEnd - 1;
        if ((last & SlotMask) == 0 || last == FBase)
            return PopBackLeavingChunk();
        const TChunk &chunk = FChunks.back();
        FEnd = last;
        return chunk.Slots[(chunk.Head + last) & SlotMask];
    }
    TGCollectionItem *PopFront()
    {
        // Within the first chunk, which keeps an item.
        const quint32 next = FBase + 1;
        if ((next & SlotMask) == 0 || next == FEnd)
            return PopFrontLeavingChunk();
        const TChunk &chunk = FChunks[FFirstChunk];
        TGCollectionItem *item = chunk.Slots[(chunk.Head + FBase) & SlotMask];
        FBase = next;
        return item;
    }
    // Room in the chunk table for Capacity items, so that growing to that many does not move
    // the table.
    void Reserve(int Capacity);
    // Removes the item at Index, closing the gap from the nearer end.
    void EraseAt(int Index)
    {
        if (Index == 0)
            PopFront();
        else if (Index == Count() - 1)
            PopBack();
        else
            EraseInside(Index);
    }
    // The item at From goes to To; the items between shift by one place.
    void Move(int From, int To);
    void Swap(int Index1, int Index2);

private:
    struct TChunk
    {
        TGCollectionItem **Slots;
        quint32 Head;
    };
    static constexpr quint32 SlotMask = ChunkSize - 1;

    // The chunk that holds Position (a position number or an item's place).
    const TChunk &ChunkOf(quint32 Position) const
    {
        return FChunks[FFirstChunk + ((Position - (FBase & ~SlotMask)) >> ChunkShift)];
    }
    TChunk &ChunkOf(quint32 Position)
    {
        return FChunks[FFirstChunk + ((Position - (FBase & ~SlotMask)) >> ChunkShift)];
    }
    TGCollectionItem *&SlotOf(quint32 Position)
    {
        TChunk &chunk = ChunkOf(Position);
        return chunk.Slots[(chunk.Head + Position) & SlotMask];
    }
    static void Place(TChunk &Chunk, quint32 Position, TGCollectionItem *Item)
    {
        const quint32 slot = (Chunk.Head + Position) & SlotMask;
        Chunk.Slots[slot] = Item;
        Item->FPosition = (Position & ~SlotMask) | slot;
    }
    TGCollectionItem *PopBackLeavingChunk();
    TGCollectionItem *PopFrontLeavingChunk();
    void EraseInside(int Index);
    void AddChunk();
    void DropFirstChunk();
    void DropLastChunk();
    void ReleaseSlots(TGCollectionItem **Slots);
    void ResetIfEmpty();
    // The last position of the chunk starting at ChunkStart that holds an item.
    quint32 LastUsed(quint32 ChunkStart) const;
    // The items at positions (Hole, Last] go one position down; Last is then free.
    void ShiftDown(quint32 Hole, quint32 Last);
    // The items at positions [First, Hole) go one position up; First is then free.
    void ShiftUp(quint32 First, quint32 Hole);
    // Inside one chunk, without turning it.
    void ShiftDownInChunk(quint32 Hole, quint32 Last);
    void ShiftUpInChunk(quint32 First, quint32 Hole);

    // Chunks in position order from FFirstChunk; the entries before it are spent and dropped
    // in batches, so that removing the first chunk is O(1) amortised.
    std::vector<TChunk> FChunks;
    size_t FFirstChunk = 0;
    // One emptied chunk kept back, so that a list that grows at one end while it shrinks at
    // the other does not allocate.
    TGCollectionItem **FSpareSlots = nullptr;
    quint32 FBase = 0;
    quint32 FEnd = 0;
};

} // namespace lx
