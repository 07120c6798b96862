#pragma once

#include <cstddef>
#include <cstdint>

namespace lx {

// Fixed-size slots carved from large aligned chunks, one pool per slot size, shared by the
// whole program (the library runs on one thread). A slot costs its size and nothing more;
// the chunk that holds a slot is found from the slot's address alone, so a slot can be given
// back without knowing its pool. A chunk whose slots are all free goes back to the system,
// except one spare per pool.
class TLxValuePool
{
public:
    static constexpr std::size_t ChunkSize = std::size_t(1) << 18;

    // The pool for slots of that many bytes (rounded up to a multiple of 8).
    static TLxValuePool &ForSize(std::size_t SlotSize);
    // Gives back a slot of any pool; Address may point anywhere inside the slot.
    static void ReleaseSlotAt(void *Address);

    void *Allocate();
    std::size_t SlotSize() const { return FSlotSize; }
    // Bytes held in chunks, for measurements.
    std::size_t ReservedBytes() const { return FChunkCount * ChunkSize; }

    TLxValuePool(const TLxValuePool &) = delete;
    TLxValuePool &operator=(const TLxValuePool &) = delete;

private:
    struct Chunk;

    explicit TLxValuePool(std::size_t SlotSize);
    Chunk *NewChunk();
    void FreeChunk(Chunk *C);
    void Release(Chunk *C, void *Slot);
    void LinkAvailable(Chunk *C);
    void UnlinkAvailable(Chunk *C);

    std::size_t FSlotSize;
    std::uint32_t FSlotsPerChunk;
    Chunk *FAvailable = nullptr;
    Chunk *FSpare = nullptr;
    std::size_t FChunkCount = 0;
};

} // namespace lx
