#pragma once

#include "LxPlatformExport.h"

#include "TObject.h"
#include "TStrings.h"

#include <QList>
#include <QString>

namespace lx {

enum TDuplicates { dupIgnore, dupAccept, dupError };

// The string list proper: strings with attached objects (not owned unless OwnsObjects),
// optionally kept sorted.
//
// Sorted lists: Add and AddObject insert at the sorted place and treat an equal string as
// Duplicates says (dupIgnore: nothing is added and the index of the present string is
// returned; dupAccept: it is added; dupError: EListError "String list does not allow
// duplicates"). Insert, Put and Move are not allowed on a sorted list (EListError).
// Comparison is without case unless CaseSensitive.
//
// OnChanging runs before and OnChange after every change, once for a whole update bracket.
class LX_PLATFORM_EXPORT TStringList : public TStrings
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TStringList(bool AOwnsObjects = false, const TConstruction &Construction = {});
    ~TStringList() override;

    int Add(const QString &S) override;
    int AddObject(const QString &S, TObject *AObject) override;
    void Insert(int Index, const QString &S) override;
    void Delete(int Index) override;
    void Clear() override;
    void Exchange(int Index1, int Index2) override;
    void Move(int CurIndex, int NewIndex) override;
    int IndexOf(const QString &S) const override;

    // Binary search of a sorted list: true when S is there, Index its first position;
    // otherwise Index is where S would go.
    bool Find(const QString &S, int &Index) const;
    virtual void Sort();

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent &Value) { FOnChange = Value; }
    const TNotifyEvent &OnChanging() const { return FOnChanging; }
    void SetOnChanging(const TNotifyEvent &Value) { FOnChanging = Value; }

    int CompareStrings(const QString &S1, const QString &S2) const override;

protected:
    QString Get(int Index) const override;
    int GetCount() const override { return int(FList.size()); }
    void Put(int Index, const QString &S) override;
    TObject *GetObject(int Index) const override;
    void PutObject(int Index, TObject *AObject) override;
    void SetUpdateState(bool Updating) override;
    virtual void Changing();
    virtual void Changed();

private:
    struct TStringItem
    {
        QString FString;
        TObject *FObject = nullptr;
    };

    void CheckIndex(int Index) const;
    void CheckNotSorted() const;
    void InsertItem(int Index, const QString &S, TObject *AObject);
    int AddItem(const QString &S, TObject *AObject);

    QList<TStringItem> FList;
    TDuplicates FDuplicates = dupIgnore;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};

} // namespace lx
