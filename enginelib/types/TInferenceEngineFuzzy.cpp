// Fuzzy inference while a rule fires.
#include "TInferenceEngine.h"

#include "TFuzzyValue.h"
#include "TReteToken.h"

#include <TFuzzyHedges.h>

#include <algorithm>

namespace lx {

namespace {

// The smallest overlap of the fuzzy literals of Pattern with the fields of Fact; -1 when the
// pattern has none.
double PatternDegree(const TRulePattern &Pattern, const TFact &Fact)
{
    double degree = -1;
    for (const TRulePattern::TSlot &slot : Pattern.Slots) {
        if (slot.Index >= int(Fact.Values().size()))
            continue;
        const TIEValue &value = Fact.Value(slot.Index);
        for (size_t f = 0; f < slot.Fields.size(); ++f) {
            const TIEValue &field = value.Type() == ietList ? (f < value.Items().size() ? value.Items()[f] : FCNil) : value;
            for (const auto &conjunction : slot.Fields[f].Alternatives)
                for (const TRulePattern::TTerm &term : conjunction)
                    if (const TFuzzyValue *pattern = term.Literal.FuzzyValue())
                        if (const TFuzzyValue *fuzzy = field.FuzzyValue()) {
                            double overlap = fuzzy->Overlap(pattern->Set);
                            degree = degree < 0 ? overlap : std::min(degree, overlap);
                        }
        }
    }
    return degree;
}

} // namespace

TInferenceEngine::TFuzzyFiring TInferenceEngine::FuzzyFiringOf(const TActivation &Activation) const
{
    TFuzzyFiring firing;
    firing.Active = true;
    double factCF = 1;
    for (const TReteToken *token = Activation.Token; token; token = token->Parent) {
        if (!token->Fact)
            continue;
        factCF = std::min(factCF, token->Fact->CF);
        if (token->Node && token->Node->Kind == TReteNode::nkPattern && token->Node->Pattern) {
            double degree = PatternDegree(*token->Node->Pattern, *token->Fact);
            if (degree >= 0) {
                firing.Degree = firing.Fuzzy ? std::min(firing.Degree, degree) : degree;
                firing.Fuzzy = true;
            }
        }
    }
    firing.CF = Activation.Rule->CF * factCF;
    return firing;
}

void TInferenceEngine::ApplyFuzzyInference(TFact &Fact) const
{
    const TFuzzyValue *fuzzy = Fact.FuzzyValue();
    if (!fuzzy) {
        Fact.CF *= FFuzzyFiring.CF * (FFuzzyFiring.Fuzzy ? FFuzzyFiring.Degree : 1.0);
        return;
    }
    Fact.CF *= FFuzzyFiring.CF;
    if (!FFuzzyFiring.Fuzzy || FFuzzyFiring.Degree >= 1)
        return;
    const double degree = FFuzzyFiring.Degree;
    TFuzzySet concluded = FuzzyMaxProduct ? fuzzy->Set.Mapped([degree](double Y) { return Y * degree; })
                                          : TFuzzyHedges::And(fuzzy->Set, TFuzzySet(fuzzy->Set.Name(), fuzzy->Set.UniverseMin(), fuzzy->Set.UniverseMax()).Mapped([degree](double) { return degree; }));
    concluded.SetUniverse(fuzzy->Set.UniverseMin(), fuzzy->Set.UniverseMax());
    concluded.SetExpression(QString());
    Fact.Values() = {TIEValue::List({TFuzzyValue::Make(fuzzy->Type, concluded)})};
}

} // namespace lx
