#pragma once

#include "LxPlatformcoreExport.h"

namespace lx {

class TObject;

// The completion token of an object's construction. Every constructor of a TObject class takes
// one as its defaulted last parameter and passes it to its base; the default argument is a
// temporary of the caller's full-expression, so it outlives the most-derived constructor. TObject
// registers itself with it, and when the temporary goes, the object is complete and its
// AfterConstruction runs, reaching the overrides of every subclass. See TObject for the rule.
//
// The object is complete when the full-expression that made it ends: use it from the next
// statement on (Create<T> returns it complete). A temporary object (a T() passed as an argument)
// is destroyed before its token and never runs its set-up; so does one whose constructor threw.
// Set-up that throws while another exception unwinds the same full-expression is dropped, since
// a second exception would end the program.
class LX_PLATFORMCORE_EXPORT TConstruction
{
public:
    TConstruction() noexcept;
    TConstruction(const TConstruction &) = delete;
    TConstruction &operator=(const TConstruction &) = delete;
    ~TConstruction() noexcept(false);

    // Whether the set-up that this thread ran last was Object's, with Object complete (its class
    // then was its final class). False means that some class between TObject and Object's own
    // does not pass the token on, so that the set-up ran on a part-built object.
    static bool RanOnWhole(const TObject *Object);
    // Warns (qWarning) when RanOnWhole(Object) is false, naming the class.
    static void CheckRanOnWhole(const TObject *Object);

private:
    friend class TObject;
    // Waiting until TObject registers; armed (on this thread's stack) until the set-up runs, or
    // disarmed there by the object's destruction; done once the set-up ran.
    enum TState : unsigned char { stWaiting, stArmed, stDisarmed, stDone };

    // Called by TObject's constructor: the first object registered is the one being made.
    void Register(TObject *Object) const;
    // Called by TObject's destructor: a token still armed for Object never runs its set-up.
    static void Disarm(const TObject *Object) noexcept;
    void Unlink() const noexcept;
    void Complete() const;

    mutable TObject *FObject = nullptr;
    // The tokens armed on this thread form a stack through FOuter.
    mutable const TConstruction *FOuter = nullptr;
    mutable TState FState = stWaiting;
    int FUncaughtExceptions;
};

} // namespace lx
