#include "TIEContext.h"

namespace lx {

TIEContext::TIEContext(TInferenceEngine &Engine) : FEngine(&Engine)
{
}

void TIEContext::Reserve(int Count)
{
    // The values may have been filled in bulk (Locals()), so each vector is sized on its own.
    if (int(FLocals.size()) < Count)
        FLocals.resize(Count);
    if (int(FNames.size()) < Count)
        FNames.resize(Count);
}

TIEValue &TIEContext::Local(int Index)
{
    Reserve(Index + 1);
    return FLocals[Index];
}

void TIEContext::SetLocal(int Index, const QString &Name, const TIEValue &Value)
{
    Reserve(Index + 1);
    FLocals[Index] = Value;
    FNames[Index] = Name;
}

const QString &TIEContext::LocalName(int Index) const
{
    static const QString none;
    return Index >= 0 && Index < int(FNames.size()) ? FNames[Index] : none;
}

TIEValue TIEContext::Resolve(const QString &Name) const
{
    for (size_t i = 0; i < FNames.size() && i < FLocals.size(); ++i)
        if (FNames[i] == Name)
            return FLocals[i];
    return TIEValue();
}

} // namespace lx
