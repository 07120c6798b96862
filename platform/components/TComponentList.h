#pragma once

#include "LxPlatformExport.h"

#include "TComponent.h"
#include "TObject.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace lx {

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// A list of components that drops a component when it is destroyed (reported as lnExtracted).
// It frees the components it deletes only when it owns them (OwnsObjects, false by default:
// most lists here refer to components that others own).
//
// Notify(Component, Action) runs after each change: lnAdded when a component joined,
// lnExtracted when Extract took it out (or it was destroyed), lnDeleted when Delete, Remove,
// Clear or replacing it through SetItems took it out. A subclass that reacts to deletions
// clears itself in its own destructor: the base destructor reaches only the base Notify.
class LX_PLATFORM_EXPORT TComponentList : public TObject
{
public:
    explicit TComponentList(bool AOwnsObjects = false, const TConstruction &Construction = {});
    ~TComponentList() override;

    int Count() const { return int(FItems.size()); }
    // Index errors raise EListError.
    TComponent *Items(int Index) const;
    void SetItems(int Index, TComponent *AComponent);
    TComponent *First() const { return Items(0); }
    TComponent *Last() const { return Items(Count() - 1); }
    int IndexOf(const TComponent *AComponent) const;
    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

    int Add(TComponent *AComponent);
    void Insert(int Index, TComponent *AComponent);
    void Delete(int Index);
    // The first occurrence leaves the list; returns it, or nullptr when it is not there.
    TComponent *Extract(TComponent *AComponent);
    // Deletes the first occurrence; returns its index, or -1.
    int Remove(TComponent *AComponent);
    void Move(int CurIndex, int NewIndex);
    void Exchange(int Index1, int Index2);
    void Clear();

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

protected:
    virtual void Notify(TComponent *AComponent, TListNotification Action);

private:
    void Forget(const TComponent *AComponent);
    bool Contains(const TComponent *AComponent) const;
    class TNexus;

    void CheckIndex(int Index) const;
    void Changed(TComponent *AComponent, TListNotification Action);
    void ComponentDestroyed(TComponent *AComponent);

    std::vector<TComponent *> FItems;
    // How often each component is listed: whether one is still listed after it left once is
    // known without a search.
    std::unordered_map<const TComponent *, int> FOccurrences;
    std::unique_ptr<TNexus> FNexus;
    bool FOwnsObjects = false;
};

} // namespace lx
