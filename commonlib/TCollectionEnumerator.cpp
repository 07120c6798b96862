#include "TCollectionEnumerator.h"

namespace lx {

TCollectionEnumerator::TCollectionEnumerator(const TCollection *Collection)
    : FCollection(Collection)
{
}

bool TCollectionEnumerator::MoveNext()
{
    if (!FCollection || FIndex >= FCollection->Count())
        return false;
    ++FIndex;
    return FIndex < FCollection->Count();
}

TCollectionItem *TCollectionEnumerator::GetCurrent() const
{
    if (!FCollection)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(FIndex));
    return FCollection->Items(FIndex);
}

} // namespace lx
