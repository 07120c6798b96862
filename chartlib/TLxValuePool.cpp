#include "TLxValuePool.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define LX_POOL_MMAP 1
#endif

namespace lx {

struct TLxValuePool::Chunk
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

namespace {

void *MapAlignedChunk()
{
    constexpr std::size_t size = TLxValuePool::ChunkSize;
#ifdef LX_POOL_MMAP
    // Map twice the size and trim, so that the chunk starts on a multiple of its size.
    void *raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + 2 * size;
    if (end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - aligned - size);
    return reinterpret_cast<void *>(aligned);
#else
    void *chunk = std::aligned_alloc(size, size);
    if (!chunk)
        throw std::bad_alloc();
    return chunk;
#endif
}

void UnmapChunk(void *C)
{
#ifdef LX_POOL_MMAP
    munmap(C, TLxValuePool::ChunkSize);
#else
    std::free(C);
#endif
}

} // namespace

TLxValuePool::TLxValuePool(std::size_t SlotSize)
    : FSlotSize(SlotSize),
      FSlotsPerChunk(std::uint32_t((ChunkSize - Chunk::HeaderSize) / SlotSize))
{
}

TLxValuePool &TLxValuePool::ForSize(std::size_t SlotSize)
{
    // Pools live as long as the program: slots may be given back during static destruction.
    static auto *pools = new std::vector<TLxValuePool *>();
    const std::size_t rounded = (std::max<std::size_t>(SlotSize, sizeof(void *)) + 7) / 8 * 8;
    if (rounded > ChunkSize / 4)
        throw std::bad_alloc();
    const std::size_t key = rounded / 8;
    if (pools->size() <= key)
        pools->resize(key + 1, nullptr);
    TLxValuePool *&pool = (*pools)[key];
    if (!pool)
        pool = new TLxValuePool(rounded);
    return *pool;
}

TLxValuePool::Chunk *TLxValuePool::NewChunk()
{
    auto *c = static_cast<Chunk *>(MapAlignedChunk());
    *c = Chunk{this, nullptr, 0, 0, nullptr, nullptr, false};
    ++FChunkCount;
    return c;
}

void TLxValuePool::FreeChunk(Chunk *C)
{
    --FChunkCount;
    UnmapChunk(C);
}

void TLxValuePool::LinkAvailable(Chunk *C)
{
    C->Prev = nullptr;
    C->Next = FAvailable;
    if (FAvailable)
        FAvailable->Prev = C;
    FAvailable = C;
    C->Listed = true;
}

void TLxValuePool::UnlinkAvailable(Chunk *C)
{
    if (C->Prev)
        C->Prev->Next = C->Next;
    else
        FAvailable = C->Next;
    if (C->Next)
        C->Next->Prev = C->Prev;
    C->Prev = C->Next = nullptr;
    C->Listed = false;
}

void *TLxValuePool::Allocate()
{
    if (!FAvailable) {
        Chunk *c = FSpare ? FSpare : NewChunk();
        FSpare = nullptr;
        LinkAvailable(c);
    }
    Chunk *c = FAvailable;
    void *slot;
    if (c->FreeList) {
        slot = c->FreeList;
        c->FreeList = *static_cast<void **>(slot);
    } else {
        slot = c->Data() + std::size_t(c->Bumped) * FSlotSize;
        ++c->Bumped;
    }
    ++c->Live;
    if (!c->FreeList && c->Bumped == FSlotsPerChunk)
        UnlinkAvailable(c);
    return slot;
}

void TLxValuePool::Release(Chunk *C, void *Slot)
{
    *static_cast<void **>(Slot) = C->FreeList;
    C->FreeList = Slot;
    --C->Live;
    if (C->Live == 0) {
        if (C->Listed)
            UnlinkAvailable(C);
        if (FSpare)
            FreeChunk(FSpare);
        C->FreeList = nullptr;
        C->Bumped = 0;
        FSpare = C;
        return;
    }
    if (!C->Listed)
        LinkAvailable(C);
}

void TLxValuePool::ReleaseSlotAt(void *Address)
{
    if (!Address)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(Address);
    auto *c = reinterpret_cast<Chunk *>(address & ~(ChunkSize - 1));
    TLxValuePool *pool = c->Pool;
    const std::size_t offset = address - reinterpret_cast<std::uintptr_t>(c->Data());
    void *slot = c->Data() + offset / pool->FSlotSize * pool->FSlotSize;
    pool->Release(c, slot);
}

} // namespace lx
