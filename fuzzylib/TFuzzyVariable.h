#pragma once

#include "LxFuzzylibExport.h"

#include "TFuzzySet.h"

#include <QString>

#include <memory>
#include <vector>

namespace lx {

// A fuzzy variable: a universe of discourse with its units and the named fuzzy sets (terms)
// that linguistic expressions about it can use.
class LX_FUZZYLIB_EXPORT TFuzzyVariable
{
public:
    TFuzzyVariable() = default;
    TFuzzyVariable(const QString &Name, double UniverseMin, double UniverseMax, const QString &Units = QString());
    TFuzzyVariable(const TFuzzyVariable &Other) { Assign(Other); }
    TFuzzyVariable &operator=(const TFuzzyVariable &Other)
    {
        Assign(Other);
        return *this;
    }

    const QString &Name() const { return FName; }
    void SetName(const QString &Name) { FName = Name; }
    const QString &Units() const { return FUnits; }
    void SetUnits(const QString &Units) { FUnits = Units; }
    double UniverseMin() const { return FUniverseMin; }
    double UniverseMax() const { return FUniverseMax; }
    // Raises EFuzzyException when Max < Min; the sets take the new universe.
    void SetUniverse(double Min, double Max);

    int SetCount() const { return int(FSets.size()); }
    const IFuzzySet &Set(int Index) const { return FSets.at(Index); }
    // The set named Name, null when there is none.
    IFuzzySet FindSet(const QString &Name) const;
    int IndexOf(const QString &Name) const;
    // A new empty term named Name; raises EFuzzyException when the name is taken or empty.
    IFuzzySet AddSet(const QString &Name);
    // Adds Set as a term (renaming it to Name when given); raises like AddSet.
    IFuzzySet AddSet(const QString &Name, const TFuzzySet &Set);
    bool RemoveSet(const QString &Name);
    bool RemoveSet(const IFuzzySet &Set);
    void ClearSets() { FSets.clear(); }
    // Deep copy: the sets are copied, not shared.
    void Assign(const TFuzzyVariable &Source);
    std::shared_ptr<TFuzzyVariable> Clone() const { return std::make_shared<TFuzzyVariable>(*this); }
    bool operator==(const TFuzzyVariable &Other) const;

private:
    QString FName;
    QString FUnits;
    double FUniverseMin = 0;
    double FUniverseMax = 1;
    std::vector<IFuzzySet> FSets;
};

using IFuzzyVariable = std::shared_ptr<TFuzzyVariable>;

} // namespace lx
