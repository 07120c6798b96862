#include "TFuzzyValue.h"

#include <TFuzzyFormat.h>
#include <TFuzzyHedges.h>

namespace lx {

TIEValue TFuzzyValue::Make(const IIEDefinedType &Type, const TFuzzySet &Set)
{
    return TIEValue::Fuzzy(std::make_shared<const TFuzzyValue>(Type, Set));
}

QString TFuzzyValue::Text() const
{
    return TFuzzyFormat::LinguisticValue(Set);
}

double TFuzzyValue::Overlap(const TFuzzySet &Other) const
{
    return TFuzzyHedges::And(Set, Other).Height();
}

bool TFuzzyValue::Matches(double Alpha, const TIEValue &Value, const TIEValue &Pattern)
{
    const TFuzzyValue *fact = Value.FuzzyValue(), *pattern = Pattern.FuzzyValue();
    if (!fact || !pattern)
        return false;
    double overlap = fact->Overlap(pattern->Set);
    return overlap > 0 && overlap >= Alpha;
}

bool TFuzzyValue::operator==(const TFuzzyValue &Other) const
{
    return Type == Other.Type && Set.Points() == Other.Set.Points() && Set.Expression() == Other.Set.Expression();
}

} // namespace lx
