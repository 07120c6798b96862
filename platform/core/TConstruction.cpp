/*
 * Runs an object's AfterConstruction when its construction token is destroyed. Register arms the
 * token and pushes it on a per-thread stack; the token's destructor then unlinks it and calls
 * Complete, unless the object was destroyed first and Disarm cancelled the set-up. The class seen
 * at completion is recorded, so that RanOnWhole can tell whether the object was fully built.
 */
#include "TConstruction.h"

#include "TObject.h"

#include <QtDebug>

#include <atomic>
#include <exception>
#include <typeinfo>

namespace lx {

namespace {

struct TThreadConstructions
{
    // The innermost armed token of this thread: a constructor is running for its object.
    const TConstruction *Armed = nullptr;
    // The object whose set-up ran last on this thread, and its class at that moment.
    const TObject *LastCompleted = nullptr;
    const std::type_info *LastCompletedType = nullptr;
};

thread_local TThreadConstructions tConstructions;

// Armed tokens on all threads: while there are none, a destroyed object has none to disarm
// and need not look at its thread's stack.
std::atomic<int> gArmedCount{0};

} // namespace

TConstruction::TConstruction() noexcept : FUncaughtExceptions(std::uncaught_exceptions()) { }

TConstruction::~TConstruction() noexcept(false)
{
    switch (FState) {
    case stWaiting:
        if (std::uncaught_exceptions() <= FUncaughtExceptions)
            qWarning("lx::TConstruction: a constructor did not pass its construction token on to "
                     "its base, so the object's set-up ran before the object was complete");
        return;
    case stDone:
        return;
    case stDisarmed:
        Unlink();
        return;
    case stArmed:
        Unlink();
        // Compares with the count at creation, not with zero: a token made while one exception is
        // already unwinding starts at 1, and still 1 here means its own expression ended normally.
        if (std::uncaught_exceptions() <= FUncaughtExceptions) {
            Complete();
            return;
        }
        try {
            Complete();
        } catch (...) {
        }
        return;
    }
}

void TConstruction::Register(TObject *Object) const
{
    if (FState != stWaiting)
        return;
    FObject = Object;
    FState = stArmed;
    TThreadConstructions &thread = tConstructions;
    FOuter = thread.Armed;
    thread.Armed = this;
    gArmedCount.fetch_add(1, std::memory_order_relaxed);
}

void TConstruction::Unlink() const noexcept
{
    gArmedCount.fetch_sub(1, std::memory_order_relaxed);
    // Searches the whole stack, so the token need not be the innermost one.
    for (const TConstruction **link = &tConstructions.Armed; *link; link = &(*link)->FOuter)
        if (*link == this) {
            *link = FOuter;
            return;
        }
}

void TConstruction::Disarm(const TObject *Object) noexcept
{
    // Relaxed order is enough: only this thread's tokens are searched below, and a thread always
    // sees its own increments.
    if (gArmedCount.load(std::memory_order_relaxed) == 0)
        return;
    for (const TConstruction *token = tConstructions.Armed; token; token = token->FOuter)
        if (token->FObject == Object) {
            // The token stays linked until its own destructor runs Unlink.
            token->FState = stDisarmed;
            token->FObject = nullptr;
        }
}

void TConstruction::Complete() const
{
    TObject *object = FObject;
    FObject = nullptr;
    FState = stDone;
    object->AfterConstruction();
    // Recorded only after AfterConstruction, which may itself construct objects and so overwrite
    // the record.
    TThreadConstructions &thread = tConstructions;
    thread.LastCompleted = object;
    thread.LastCompletedType = &typeid(*object);
}

bool TConstruction::RanOnWhole(const TObject *Object)
{
    const TThreadConstructions &thread = tConstructions;
    // A set-up that ran too early recorded a base class, so the types differ even though the
    // address matches.
    return Object && thread.LastCompleted == Object && *thread.LastCompletedType == typeid(*Object);
}

void TConstruction::CheckRanOnWhole(const TObject *Object)
{
    if (!Object || RanOnWhole(Object))
        return;
    qWarning("lx::Create<%s>: the set-up ran before the object was complete; give the class's "
             "constructors a last parameter 'const lx::TConstruction &Construction = {}' passed "
             "on to the base",
             qPrintable(Object->TObject::ClassName()));
}

} // namespace lx
