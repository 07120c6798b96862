#include "TStackExtender.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <exception>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace lx {

namespace {

// The lowest address the current segment may reach; null until the thread's stack is known.
thread_local const char *SegmentLimit = nullptr;

const char *ThreadStackLimit()
{
    pthread_attr_t attributes;
    void *base = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return nullptr;
    pthread_attr_getstack(&attributes, &base, &size);
    pthread_attr_destroy(&attributes);
    // The main thread's stack may still grow to the limit it was given; count on the size
    // reported, which is what the system allows.
    return static_cast<const char *>(base) + TStackExtender::Margin;
}

struct TSegmentRun
{
    const std::function<void()> *Work = nullptr;
    std::exception_ptr Error;
    ucontext_t Caller;
    ucontext_t Segment;
    const char *Limit = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    void *FakeStack = nullptr;
    const void *CallerBottom = nullptr;
    size_t CallerSize = 0;
#endif
};

thread_local TSegmentRun *CurrentRun = nullptr;

void SegmentEntry()
{
    TSegmentRun &run = *CurrentRun;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(nullptr, &run.CallerBottom, &run.CallerSize);
#endif
    const char *outer = SegmentLimit;
    SegmentLimit = run.Limit;
    try {
        (*run.Work)();
    } catch (...) {
        run.Error = std::current_exception();
    }
    SegmentLimit = outer;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(nullptr, run.CallerBottom, run.CallerSize);
#endif
    // Returning resumes the caller through uc_link.
}

} // namespace

bool TStackExtender::NearLimit()
{
    if (!SegmentLimit)
        SegmentLimit = ThreadStackLimit();
    char here;
    return SegmentLimit && &here < SegmentLimit;
}

void TStackExtender::RunOnNewSegment(const std::function<void()> &Work)
{
    void *memory = mmap(nullptr, SegmentSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
#if defined(__SANITIZE_ADDRESS__)
    // A segment may come at the address of an earlier one, whose frames left their marks.
    ASAN_UNPOISON_MEMORY_REGION(memory, SegmentSize);
#endif
    struct TUnmap {
        void *Memory;
        ~TUnmap()
        {
#if defined(__SANITIZE_ADDRESS__)
            ASAN_UNPOISON_MEMORY_REGION(Memory, SegmentSize);
#endif
            munmap(Memory, SegmentSize);
        }
    } unmap{memory};
    TSegmentRun run;
    run.Work = &Work;
    run.Limit = static_cast<const char *>(memory) + Margin;
    getcontext(&run.Segment);
    run.Segment.uc_stack.ss_sp = memory;
    run.Segment.uc_stack.ss_size = SegmentSize;
    run.Segment.uc_link = &run.Caller;
    makecontext(&run.Segment, SegmentEntry, 0);
    TSegmentRun *outer = CurrentRun;
    CurrentRun = &run;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(&run.FakeStack, memory, SegmentSize);
#endif
    swapcontext(&run.Caller, &run.Segment);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(run.FakeStack, nullptr, nullptr);
#endif
    CurrentRun = outer;
    if (run.Error)
        std::rethrow_exception(run.Error);
}

} // namespace lx
