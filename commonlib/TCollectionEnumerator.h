#pragma once

#include "LxCommonlibExport.h"

#include "Exception.h"
#include "TCollection.h"

namespace lx {

// Walks a collection's items in index order: MoveNext steps to the next item and tells
// whether there is one; GetCurrent is the item at the cursor (EListError before the first
// MoveNext or after the last).
class LX_COMMONLIB_EXPORT TCollectionEnumerator
{
public:
    explicit TCollectionEnumerator(const TCollection *Collection);

    bool MoveNext();
    TCollectionItem *GetCurrent() const;
    TCollectionItem *Current() const { return GetCurrent(); }

private:
    const TCollection *FCollection;
    int FIndex = -1;
};

// The same with the current item checked as a T; another class raises EConvertError.
template<class T>
class TTypedCollectionEnumerator : public TCollectionEnumerator
{
public:
    using TCollectionEnumerator::TCollectionEnumerator;

    T *GetCurrent() const
    {
        TCollectionItem *item = TCollectionEnumerator::GetCurrent();
        auto *typed = dynamic_cast<T *>(item);
        if (!typed)
            throw EConvertError(QStringLiteral("Invalid class typecast"));
        return typed;
    }
    T *Current() const { return GetCurrent(); }
};

} // namespace lx
