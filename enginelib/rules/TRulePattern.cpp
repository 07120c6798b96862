#include "TRulePattern.h"

#include "TFuzzyValue.h"
#include "TInferenceEngine.h"

#include "TFactTemplate.h"
#include "TIEContext.h"

#include <algorithm>

namespace lx {

namespace {

// Evaluates Expression with Bindings as the context's local variables.
TIEValue EvaluateWith(TIEContext &Context, const TIEExpression &Expression, std::vector<TIEValue> &Bindings)
{
    Context.Locals().swap(Bindings);
    struct TRestore {
        TIEContext &Context;
        std::vector<TIEValue> &Bindings;
        ~TRestore() { Context.Locals().swap(Bindings); }
    } restore{Context, Bindings};
    return Expression.Evaluate(Context);
}

} // namespace

bool TRulePattern::TermHolds(TIEContext &Context, const TTerm &Term, const TIEValue &Value,
                             std::vector<TIEValue> &Bindings)
{
    bool holds = false;
    switch (Term.Kind) {
    case TTerm::tkLiteral:
        holds = Term.Literal.Type() == ietFuzzy ? TFuzzyValue::Matches(Context.Engine().FuzzyAlpha, Value, Term.Literal)
                                                : Value == Term.Literal;
        break;
    case TTerm::tkVariable:
        holds = Term.Variable < int(Bindings.size()) && Value == Bindings[Term.Variable];
        break;
    case TTerm::tkPredicate:
        holds = EvaluateWith(Context, *Term.Expression, Bindings).IsTrue();
        break;
    case TTerm::tkReturnValue:
        holds = Value == EvaluateWith(Context, *Term.Expression, Bindings);
        break;
    }
    return holds != Term.Negated;
}

bool TRulePattern::FieldAccepts(TIEContext &Context, const TField &Field, const TIEValue &Value,
                                std::vector<TIEValue> &Bindings, bool &Bound)
{
    Bound = false;
    if (Field.Variable >= 0) {
        TIEValue &slot = Bindings[Field.Variable];
        if (slot.IsVoid()) {
            slot = Value;
            Bound = true;
        } else if (slot != Value) {
            return false;
        }
    }
    if (Field.Alternatives.empty())
        return true;
    for (const std::vector<TTerm> &conjunction : Field.Alternatives) {
        bool all = true;
        for (const TTerm &term : conjunction)
            if (!TermHolds(Context, term, Value, Bindings)) {
                all = false;
                break;
            }
        if (all)
            return true;
    }
    if (Bound)
        Bindings[Field.Variable] = TIEValue();
    Bound = false;
    return false;
}

void TRulePattern::Match(TIEContext &Context, const TFact &Fact, const std::vector<TIEValue> &Bindings,
                         TMatchResults &Results) const
{
    // Cheap checks first: single slots with a literal or an already bound variable.
    for (const TSlot &slot : Slots) {
        if (slot.Multislot)
            continue;
        const TField &field = slot.Fields[0];
        const TIEValue &value = Fact.Value(slot.Index);
        if (field.Variable >= 0 && !Bindings[field.Variable].IsVoid() && Bindings[field.Variable] != value)
            return;
        if (field.Alternatives.size() == 1 && field.Alternatives[0].size() == 1) {
            // A lone term that compares with a literal or with a variable bound before the
            // pattern decides the field by itself.
            const TTerm &term = field.Alternatives[0][0];
            if (term.Kind == TTerm::tkLiteral && field.Variable < 0 && term.Literal.Type() != ietFuzzy
                && (term.Literal == value) == term.Negated)
                return;
            if (term.Kind == TTerm::tkVariable && term.Variable >= 0 && term.Variable < int(Bindings.size())
                && !Bindings[term.Variable].IsVoid() && (Bindings[term.Variable] == value) == term.Negated)
                return;
        }
    }
    if (std::none_of(Slots.begin(), Slots.end(), [](const TSlot &Slot) { return Slot.Multislot; })) {
        MatchSingleSlots(Context, Fact, Bindings, Results);
        return;
    }
    std::vector<TIEValue> &bindings = Results.Scratch();
    bindings = Bindings;
    if (AddressVariable >= 0) {
        // The fact itself is not held here: the token that keeps the match holds it.
        bindings[AddressVariable] = TIEValue::FactAddress(Fact);
    }
    MatchSlots(Context, Fact, 0, bindings, Results);
    bindings.clear();
}

void TRulePattern::MatchSingleSlots(TIEContext &Context, const TFact &Fact, const std::vector<TIEValue> &Bindings,
                                    TMatchResults &Results) const
{
    std::vector<TIEValue> &bindings = Results.Start(Bindings);
    struct TDiscard {
        TMatchResults &Results;
        bool Kept = false;
        ~TDiscard() { if (!Kept) Results.Discard(); }
    } discard{Results};
    if (AddressVariable >= 0)
        bindings[AddressVariable] = TIEValue::FactAddress(Fact);
    for (const TSlot &slot : Slots) {
        bool bound = false;
        if (!FieldAccepts(Context, slot.Fields[0], Fact.Value(slot.Index), bindings, bound))
            return;
    }
    discard.Kept = true;
    Results.Commit();
}

bool TRulePattern::MatchSlots(TIEContext &Context, const TFact &Fact, size_t SlotIndex,
                              std::vector<TIEValue> &Bindings, TMatchResults &Results) const
{
    if (SlotIndex == Slots.size()) {
        Results.Add(Bindings);
        return true;
    }
    const TSlot &slot = Slots[SlotIndex];
    const TIEValue &value = Fact.Value(slot.Index);
    if (!slot.Multislot) {
        bool bound = false;
        if (!FieldAccepts(Context, slot.Fields[0], value, Bindings, bound))
            return false;
        MatchSlots(Context, Fact, SlotIndex + 1, Bindings, Results);
        if (bound)
            Bindings[slot.Fields[0].Variable] = TIEValue();
        return true;
    }
    return MatchSequence(Context, Fact, SlotIndex, value.Items(), 0, 0, Bindings, Results);
}

bool TRulePattern::MatchSequence(TIEContext &Context, const TFact &Fact, size_t SlotIndex, const TIEValueList &Items,
                                 size_t FieldIndex, size_t Item, std::vector<TIEValue> &Bindings,
                                 TMatchResults &Results) const
{
    const std::vector<TField> &fields = Slots[SlotIndex].Fields;
    if (FieldIndex == fields.size()) {
        if (Item != Items.size())
            return false;
        return MatchSlots(Context, Fact, SlotIndex + 1, Bindings, Results);
    }
    const TField &field = fields[FieldIndex];
    if (!field.Multifield) {
        if (Item >= Items.size())
            return false;
        bool bound = false;
        if (!FieldAccepts(Context, field, Items[Item], Bindings, bound))
            return false;
        MatchSequence(Context, Fact, SlotIndex, Items, FieldIndex + 1, Item + 1, Bindings, Results);
        if (bound)
            Bindings[field.Variable] = TIEValue();
        return true;
    }
    // The single fields after this one need at least that many items.
    size_t minimumRest = 0;
    for (size_t f = FieldIndex + 1; f < fields.size(); ++f)
        if (!fields[f].Multifield)
            ++minimumRest;
    // Longest first: the activation found last goes on top of the agenda.
    for (size_t length = Items.size() - Item - qMin(minimumRest, Items.size() - Item) + 1; length-- > 0;) {
        if (Item + length + minimumRest > Items.size())
            continue;
        TIEValue part = TIEValue::List(TIEValueList(Items.begin() + Item, Items.begin() + Item + length));
        bool bound = false;
        if (!FieldAccepts(Context, field, part, Bindings, bound))
            continue;
        MatchSequence(Context, Fact, SlotIndex, Items, FieldIndex + 1, Item + length, Bindings, Results);
        if (bound)
            Bindings[field.Variable] = TIEValue();
    }
    return true;
}

int TRulePattern::PredicateField() const
{
    int field = 0;
    for (const TSlot &slot : Slots)
        for (const TField &constraint : slot.Fields) {
            ++field;
            for (const std::vector<TTerm> &terms : constraint.Alternatives)
                for (const TTerm &term : terms)
                    if (term.Kind == TTerm::tkPredicate || term.Kind == TTerm::tkReturnValue)
                        return field;
        }
    return 1;
}

int TRulePattern::CallComplexity(const TIEExpression &Expression)
{
    if (Expression.Kind() != TIEExpression::ekCall)
        return 0;
    const QString &name = Expression.Name();
    if (name != QLatin1String("and") && name != QLatin1String("or") && name != QLatin1String("not"))
        return 1;
    int count = 0;
    for (const TIEExpressionPtr &argument : Expression.Args())
        count += CallComplexity(*argument);
    return count;
}

int TRulePattern::Complexity(std::vector<bool> &Bound) const
{
    int count = Implicit ? 0 : 1;
    auto seen = [&Bound](int Variable) {
        if (Variable < 0)
            return false;
        if (Variable >= int(Bound.size()))
            Bound.resize(size_t(Variable) + 1, false);
        const bool before = Bound[size_t(Variable)];
        Bound[size_t(Variable)] = true;
        return before;
    };
    for (const TSlot &slot : Slots)
        for (const TField &field : slot.Fields) {
            if (seen(field.Variable))
                ++count;
            for (const std::vector<TTerm> &terms : field.Alternatives)
                for (const TTerm &term : terms) {
                    if (term.Kind == TTerm::tkLiteral || term.Kind == TTerm::tkVariable)
                        ++count;
                    else if (term.Expression)
                        count += CallComplexity(*term.Expression);
                }
        }
    return count;
}

} // namespace lx
