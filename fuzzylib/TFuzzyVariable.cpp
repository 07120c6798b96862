#include "TFuzzyVariable.h"

#include "EFuzzyException.h"

namespace lx {

TFuzzyVariable::TFuzzyVariable(const QString &Name, double UniverseMin, double UniverseMax, const QString &Units)
    : FName(Name), FUnits(Units)
{
    SetUniverse(UniverseMin, UniverseMax);
}

void TFuzzyVariable::SetUniverse(double Min, double Max)
{
    TFuzzySet check;
    check.SetUniverse(Min, Max);
    FUniverseMin = Min;
    FUniverseMax = Max;
    for (const IFuzzySet &set : FSets)
        set->SetUniverse(Min, Max);
}

IFuzzySet TFuzzyVariable::FindSet(const QString &Name) const
{
    int index = IndexOf(Name);
    return index < 0 ? nullptr : FSets[index];
}

int TFuzzyVariable::IndexOf(const QString &Name) const
{
    for (size_t i = 0; i < FSets.size(); ++i)
        if (FSets[i]->Name() == Name)
            return int(i);
    return -1;
}

IFuzzySet TFuzzyVariable::AddSet(const QString &Name)
{
    return AddSet(Name, TFuzzySet());
}

IFuzzySet TFuzzyVariable::AddSet(const QString &Name, const TFuzzySet &Set)
{
    if (Name.isEmpty())
        throw EFuzzyException(QStringLiteral("A fuzzy term needs a name"));
    if (FindSet(Name))
        throw EFuzzyException(QStringLiteral("The fuzzy variable %1 has a term %2 already").arg(FName, Name));
    auto added = std::make_shared<TFuzzySet>(Name, FUniverseMin, FUniverseMax);
    added->Assign(Set);
    added->SetTerm(true);
    FSets.push_back(added);
    return added;
}

bool TFuzzyVariable::RemoveSet(const QString &Name)
{
    int index = IndexOf(Name);
    if (index < 0)
        return false;
    FSets.erase(FSets.begin() + index);
    return true;
}

bool TFuzzyVariable::RemoveSet(const IFuzzySet &Set)
{
    for (auto it = FSets.begin(); it != FSets.end(); ++it)
        if (*it == Set) {
            FSets.erase(it);
            return true;
        }
    return false;
}

void TFuzzyVariable::Assign(const TFuzzyVariable &Source)
{
    if (&Source == this)
        return;
    FName = Source.FName;
    FUnits = Source.FUnits;
    FUniverseMin = Source.FUniverseMin;
    FUniverseMax = Source.FUniverseMax;
    FSets.clear();
    for (const IFuzzySet &set : Source.FSets)
        FSets.push_back(std::make_shared<TFuzzySet>(*set));
}

bool TFuzzyVariable::operator==(const TFuzzyVariable &Other) const
{
    if (FName != Other.FName || FUnits != Other.FUnits || FUniverseMin != Other.FUniverseMin
        || FUniverseMax != Other.FUniverseMax || FSets.size() != Other.FSets.size())
        return false;
    for (size_t i = 0; i < FSets.size(); ++i)
        if (!(*FSets[i] == *Other.FSets[i]))
            return false;
    return true;
}

} // namespace lx
