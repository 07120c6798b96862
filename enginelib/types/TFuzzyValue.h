#pragma once

#include "LxEnginelibExport.h"

#include "TIEDefinedType.h"

#include <TFuzzySet.h>

namespace lx {

// A fuzzy value of the language: a fuzzy set on the fuzzy variable of a defined type.
class LX_ENGINELIB_EXPORT TFuzzyValue
{
public:
    TFuzzyValue(IIEDefinedType Type, TFuzzySet Set) : Type(std::move(Type)), Set(std::move(Set)) {}

    IIEDefinedType Type;
    TFuzzySet Set;

    static TIEValue Make(const IIEDefinedType &Type, const TFuzzySet &Set);
    // The fuzzy value that Fields give a slot of the fuzzy type Type: a fuzzy value itself, or
    // the words of a linguistic expression ("very" "hot"). Void, with the reason in Error,
    // when they give none.
    static TIEValue FromFields(const IIEDefinedType &Type, const TIEValueList &Fields, QString *Error);
    // The linguistic value, or "???" for a set given by points or a function.
    QString Text() const;
    // The height of the intersection with Other: how far the two sets match.
    double Overlap(const TFuzzySet &Other) const;
    bool operator==(const TFuzzyValue &Other) const;
    // Whether the fuzzy value Value matches the fuzzy pattern value Pattern: they overlap to
    // at least Alpha, and above 0.
    static bool Matches(double Alpha, const TIEValue &Value, const TIEValue &Pattern);
};

} // namespace lx
