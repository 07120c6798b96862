#include "TStringList.h"

#include "Exception.h"

#include <algorithm>

namespace lx {

TStringList::TStringList(bool AOwnsObjects, const TConstruction &Construction)
    : TStrings(Construction), FOwnsObjects(AOwnsObjects)
{
}

TStringList::~TStringList()
{
    FOnChange = nullptr;
    FOnChanging = nullptr;
    Clear();
}

void TStringList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
}

void TStringList::CheckNotSorted() const
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
}

int TStringList::Add(const QString &S)
{
    return AddItem(S, nullptr);
}

int TStringList::AddObject(const QString &S, TObject *AObject)
{
    return AddItem(S, AObject);
}

int TStringList::AddItem(const QString &S, TObject *AObject)
{
    int index = GetCount();
    if (FSorted && Find(S, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EListError(QStringLiteral("String list does not allow duplicates"));
        while (index < GetCount() && CompareStrings(FList.at(index).FString, S) == 0)
            ++index;
    }
    InsertItem(index, S, AObject);
    return index;
}

void TStringList::Insert(int Index, const QString &S)
{
    CheckNotSorted();
    if (Index < 0 || Index > GetCount())
        IndexError(Index);
    InsertItem(Index, S, nullptr);
}

void TStringList::InsertItem(int Index, const QString &S, TObject *AObject)
{
    Changing();
    FList.insert(Index, TStringItem{S, AObject});
    Changed();
}

void TStringList::Delete(int Index)
{
    CheckIndex(Index);
    Changing();
    TObject *object = FList.at(Index).FObject;
    FList.remove(Index);
    if (FOwnsObjects)
        delete object;
    Changed();
}

void TStringList::Clear()
{
    if (FList.isEmpty())
        return;
    Changing();
    QList<TStringItem> old;
    old.swap(FList);
    if (FOwnsObjects)
        for (const TStringItem &item : old)
            delete item.FObject;
    Changed();
}

void TStringList::Exchange(int Index1, int Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    FList.swapItemsAt(Index1, Index2);
    Changed();
}

void TStringList::Move(int CurIndex, int NewIndex)
{
    CheckNotSorted();
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    if (CurIndex == NewIndex)
        return;
    Changing();
    FList.move(CurIndex, NewIndex);
    Changed();
}

int TStringList::IndexOf(const QString &S) const
{
    if (!FSorted)
        return TStrings::IndexOf(S);
    int index = -1;
    return Find(S, index) ? index : -1;
}

bool TStringList::Find(const QString &S, int &Index) const
{
    auto first = std::lower_bound(FList.begin(), FList.end(), S,
                                  [this](const TStringItem &item, const QString &key) {
                                      return CompareStrings(item.FString, key) < 0;
                                  });
    Index = int(first - FList.begin());
    return first != FList.end() && CompareStrings(first->FString, S) == 0;
}

void TStringList::Sort()
{
    Changing();
    std::stable_sort(FList.begin(), FList.end(), [this](const TStringItem &a, const TStringItem &b) {
        return CompareStrings(a.FString, b.FString) < 0;
    });
    Changed();
}

void TStringList::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (Value == FCaseSensitive)
        return;
    FCaseSensitive = Value;
    if (FSorted)
        Sort();
}

int TStringList::CompareStrings(const QString &S1, const QString &S2) const
{
    return S1.compare(S2, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString TStringList::Get(int Index) const
{
    CheckIndex(Index);
    return FList.at(Index).FString;
}

void TStringList::Put(int Index, const QString &S)
{
    CheckNotSorted();
    CheckIndex(Index);
    if (FList.at(Index).FString == S)
        return;
    Changing();
    FList[Index].FString = S;
    Changed();
}

TObject *TStringList::GetObject(int Index) const
{
    CheckIndex(Index);
    return FList.at(Index).FObject;
}

void TStringList::PutObject(int Index, TObject *AObject)
{
    CheckIndex(Index);
    if (FList.at(Index).FObject == AObject)
        return;
    Changing();
    FList[Index].FObject = AObject;
    Changed();
}

void TStringList::SetUpdateState(bool Updating)
{
    if (Updating)
        Changing();
    else
        Changed();
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && FOnChanging)
        FOnChanging(this);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && FOnChange)
        FOnChange(this);
}

} // namespace lx
