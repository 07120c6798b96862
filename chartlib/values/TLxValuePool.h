#pragma once

#include "LxChartlibExport.h"

#include <cstddef>
#include <cstdint>

namespace lx {

// Fixed-size slots carved from large aligned chunks, one pool per slot size, shared by the
// whole program (the library runs on one thread). A slot costs its size and nothing more;
// the chunk that holds a slot is found from the slot's address alone, so a slot can be given
// back without knowing its pool.
//
// Chunks are reserved address space whose pages the system provides on first touch, so a
// pool with a few values costs only the pages those values use. Once a pool needs a second
// chunk it is a large one, and its later chunks ask for huge pages: a million values then
// cost a few dozen page faults instead of thousands. A chunk whose slots are all free is
// kept as a spare for the next values: the first SpareChunks as they are, up to
// LazySpareChunks more with their pages offered back to the system, which takes them only
// when it runs short (a chunk it took costs fresh pages when used again); beyond that the
// chunk is given back.
class LX_CHARTLIB_EXPORT TLxValuePool
{
public:
    static constexpr std::size_t ChunkSize = std::size_t(1) << 21;
    static constexpr int SpareChunks = 64;
    static constexpr int LazySpareChunks = 0;
    static constexpr std::size_t MaxSlotSize = 4096;

    // The pool for slots of that many bytes (rounded up to a multiple of 8, at most
    // MaxSlotSize; std::bad_alloc above).
    static TLxValuePool &ForSize(std::size_t SlotSize)
    {
        const std::size_t key = (SlotSize + 7) / 8;
        if (key < PoolTableSize && FPools[key])
            return *FPools[key];
        return CreateForSize(SlotSize);
    }
    // Gives back a slot of any pool; Address may point anywhere inside the slot.
    static void ReleaseSlotAt(void *Address);

    void *Allocate()
    {
        // Fast path: a slot of the first available chunk that is not its last free one.
        Chunk *c = FAvailable;
        if (!c || c->Live + 1 >= FSlotsPerChunk)
            return AllocateSlow();
        void *slot;
        if (c->FreeList) {
            slot = c->FreeList;
            c->FreeList = *static_cast<void **>(slot);
        } else {
            slot = c->Data() + std::size_t(c->Bumped) * FSlotSize;
            ++c->Bumped;
        }
        ++c->Live;
        return slot;
    }
    std::size_t SlotSize() const { return FSlotSize; }
    // Bytes held in chunks, for measurements.
    std::size_t ReservedBytes() const { return FChunkCount * ChunkSize; }

    TLxValuePool(const TLxValuePool &) = delete;
    TLxValuePool &operator=(const TLxValuePool &) = delete;

private:
    // The header at the start of every chunk; slots follow it.
    struct Chunk
    {
        TLxValuePool *Pool;
        void *FreeList;
        std::uint32_t Live;
        std::uint32_t Bumped;
        Chunk *Prev;
        Chunk *Next;
        bool Listed;

        static constexpr std::size_t HeaderSize = 64;
        char *Data() { return reinterpret_cast<char *>(this) + HeaderSize; }
    };
    static constexpr std::size_t PoolTableSize = MaxSlotSize / 8 + 1;

    static TLxValuePool &CreateForSize(std::size_t SlotSize);
    explicit TLxValuePool(std::size_t SlotSize);
    void *AllocateSlow();
    Chunk *NewChunk();
    void FreeChunk(Chunk *C);
    void Release(Chunk *C, void *Slot);
    void LinkAvailable(Chunk *C);
    void UnlinkAvailable(Chunk *C);

    std::size_t FSlotSize;
    std::uint32_t FSlotsPerChunk;
    Chunk *FAvailable = nullptr;
    // Empty chunks kept for reuse, linked through Next.
    Chunk *FSpare = nullptr;
    int FSpareCount = 0;
    std::size_t FChunkCount = 0;

    // Pools by slot size in units of 8 bytes; they live as long as the program, since slots
    // may be given back during static destruction.
    static inline TLxValuePool *FPools[PoolTableSize] = {};
};

} // namespace lx
