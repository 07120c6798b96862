#pragma once

#include "LxPlatformExport.h"

#include "TPersistent.h"

#include <cstdint>

namespace lx {

// Base of pen, brush and font: a persistent with a change callback. Revision() grows by one
// with every effective change, so that a canvas can tell cheaply whether to re-apply it.
class LX_PLATFORM_EXPORT TGraphicsObject : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TGraphicsObject(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    ~TGraphicsObject() override;

    std::uint64_t Revision() const { return FRevision; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Records a change and raises OnChange.
    virtual void Changed();

    // Runs Body, which may change several fields, and reports one change at the end when
    // the revision moved (used by Assign).
    template<typename Body> void Batch(Body &&body)
    {
        const std::uint64_t before = FRevision;
        ++FBatchDepth;
        try {
            body();
        } catch (...) {
            --FBatchDepth;
            throw;
        }
        --FBatchDepth;
        if (FRevision != before && FBatchDepth == 0)
            Notify();
    }

private:
    void Notify();

    std::uint64_t FRevision = 0;
    int FBatchDepth = 0;
    TNotifyEvent FOnChange;
};

} // namespace lx
