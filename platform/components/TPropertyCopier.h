#pragma once

#include "LxPlatformExport.h"

#include <unordered_set>
#include <vector>

namespace lx {

class IStreamableCollection;
class TComponent;
class TPersistent;

// Copies the streamed state of one persistent into another of the same class, property by
// property: plain values are written, nested persistents copied into, collections cleared
// and refilled with items of the source items' classes, string lists assigned. A component's Name is copied when the
// source has one. Components met are marked csLoading; FinishLoading calls their Loaded.
class LX_PLATFORM_EXPORT TPropertyCopier
{
public:
    void Copy(const TPersistent &Source, TPersistent &Dest);
    void FinishLoading();

private:
    void CopyCollection(const IStreamableCollection &Source, IStreamableCollection &Dest);
    void CopyNested(const TPersistent &Source, TPersistent &Dest);

    static constexpr int MaxDepth = 64;
    int FDepth = 0;

    std::vector<TComponent *> FLoading;
    // The same components, to find one among many at once.
    std::unordered_set<const TComponent *> FLoadingSet;
};

} // namespace lx
