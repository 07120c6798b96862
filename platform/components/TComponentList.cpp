#include "TComponentList.h"

#include "Exception.h"

#include <algorithm>

namespace lx {

// Receives the free notifications of the listed components on the list's behalf.
class TComponentList::TNexus : public TComponent
{
public:
    explicit TNexus(TComponentList *AList, const TConstruction &Construction = {})
        : TComponent(nullptr, Construction), FList(AList)
    {
    }

    void Notification(TComponent *AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && FList)
            FList->ComponentDestroyed(AComponent);
    }

    TComponentList *FList;
};

TComponentList::TComponentList(bool AOwnsObjects, const TConstruction &Construction)
    : TObject(Construction), FNexus(std::make_unique<TNexus>(this)), FOwnsObjects(AOwnsObjects)
{
}

TComponentList::~TComponentList()
{
    Clear();
    FNexus->FList = nullptr;
}

void TComponentList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

TComponent *TComponentList::Items(int Index) const
{
    CheckIndex(Index);
    return FItems[size_t(Index)];
}

void TComponentList::SetItems(int Index, TComponent *AComponent)
{
    CheckIndex(Index);
    TComponent *old = FItems[size_t(Index)];
    if (old == AComponent)
        return;
    FItems[size_t(Index)] = AComponent;
    Forget(old);
    ++FOccurrences[AComponent];
    Changed(old, lnDeleted);
    Changed(AComponent, lnAdded);
}

int TComponentList::IndexOf(const TComponent *AComponent) const
{
    if (!Contains(AComponent))
        return -1;
    auto found = std::find(FItems.begin(), FItems.end(), AComponent);
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

int TComponentList::Add(TComponent *AComponent)
{
    const int index = Count();
    Insert(index, AComponent);
    return index;
}

void TComponentList::Insert(int Index, TComponent *AComponent)
{
    if (Index < 0 || Index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    FItems.insert(FItems.begin() + Index, AComponent);
    ++FOccurrences[AComponent];
    Changed(AComponent, lnAdded);
}

void TComponentList::Delete(int Index)
{
    CheckIndex(Index);
    TComponent *component = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    Forget(component);
    Changed(component, lnDeleted);
}

TComponent *TComponentList::Extract(TComponent *AComponent)
{
    const int index = IndexOf(AComponent);
    if (index < 0)
        return nullptr;
    FItems.erase(FItems.begin() + index);
    Forget(AComponent);
    Changed(AComponent, lnExtracted);
    return AComponent;
}

int TComponentList::Remove(TComponent *AComponent)
{
    const int index = IndexOf(AComponent);
    if (index >= 0)
        Delete(index);
    return index;
}

void TComponentList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    TComponent *component = FItems[size_t(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, component);
}

void TComponentList::Exchange(int Index1, int Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

void TComponentList::Clear()
{
    while (!FItems.empty())
        Delete(Count() - 1);
}

void TComponentList::Forget(const TComponent *AComponent)
{
    auto found = FOccurrences.find(AComponent);
    if (found != FOccurrences.end() && --found->second <= 0)
        FOccurrences.erase(found);
}

bool TComponentList::Contains(const TComponent *AComponent) const
{
    return FOccurrences.count(AComponent) != 0;
}

void TComponentList::Changed(TComponent *AComponent, TListNotification Action)
{
    if (AComponent) {
        if (Action == lnAdded)
            FNexus->FreeNotification(AComponent);
        else if (!Contains(AComponent))
            FNexus->RemoveFreeNotification(AComponent);
    }
    Notify(AComponent, Action);
    if (Action == lnDeleted && FOwnsObjects && AComponent && !Contains(AComponent))
        delete AComponent;
}

void TComponentList::ComponentDestroyed(TComponent *AComponent)
{
    while (Extract(AComponent)) { }
}

void TComponentList::Notify(TComponent *, TListNotification) { }

} // namespace lx
