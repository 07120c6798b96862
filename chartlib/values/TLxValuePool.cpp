#include "TLxValuePool.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define LX_POOL_MMAP 1
#endif

namespace lx {

namespace {

void *MapAlignedChunk(bool HugePages)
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
#ifdef MADV_HUGEPAGE
    if (HugePages)
        madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void *>(aligned);
#else
    (void)HugePages;
    void *chunk = std::aligned_alloc(size, size);
    if (!chunk)
        throw std::bad_alloc();
    return chunk;
#endif
}

// The system may take the chunk's pages when it needs them; the first page, which holds the
// header, stays.
void OfferPages(void *C)
{
#if defined(LX_POOL_MMAP) && defined(MADV_FREE)
    constexpr std::size_t page = 4096;
    madvise(static_cast<char *>(C) + page, TLxValuePool::ChunkSize - page, MADV_FREE);
#else
    (void)C;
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

TLxValuePool &TLxValuePool::CreateForSize(std::size_t SlotSize)
{
    const std::size_t rounded = (std::max<std::size_t>(SlotSize, sizeof(void *)) + 7) / 8 * 8;
    if (rounded > MaxSlotSize)
        throw std::bad_alloc();
    TLxValuePool *&pool = FPools[rounded / 8];
    if (!pool)
        pool = new TLxValuePool(rounded);
    return *pool;
}

TLxValuePool::Chunk *TLxValuePool::NewChunk()
{
    auto *c = static_cast<Chunk *>(MapAlignedChunk(FChunkCount > 0));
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

void *TLxValuePool::AllocateSlow()
{
    if (!FAvailable) {
        Chunk *c = FSpare;
        if (c) {
            FSpare = c->Next;
            --FSpareCount;
        } else {
            c = NewChunk();
        }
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
        if (FSpareCount == SpareChunks + LazySpareChunks) {
            FreeChunk(C);
            return;
        }
        if (FSpareCount >= SpareChunks)
            OfferPages(C);
        C->FreeList = nullptr;
        C->Bumped = 0;
        C->Next = FSpare;
        FSpare = C;
        ++FSpareCount;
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
