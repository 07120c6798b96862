#pragma once

#include "LxEnginelibExport.h"

#include "TFact.h"
#include "TIEExpression.h"
#include "TMatchResults.h"

#include <vector>

namespace lx {

class TIEContext;

// A pattern of a rule's conditions: the template it matches and, per slot, the constraints on
// the slot's field (single slot) or fields (multislot, ordered facts). Matching a fact under a
// set of variable bindings gives every way the fact fits, each with the bindings extended.
class LX_ENGINELIB_EXPORT TRulePattern
{
public:
    // One term of a field constraint: a literal, a variable, :(predicate) or =(value).
    struct TTerm
    {
        enum TKind { tkLiteral, tkVariable, tkPredicate, tkReturnValue };
        TKind Kind = tkLiteral;
        bool Negated = false;
        TIEValue Literal;
        int Variable = -1;
        TIEExpressionPtr Expression;
    };

    // The constraint on one field: an optional variable that binds (or tests) the field, then
    // alternatives (|) of conjunctions (&) of terms. A multifield constraint spans any number
    // of fields.
    struct TField
    {
        bool Multifield = false;
        int Variable = -1;
        std::vector<std::vector<TTerm>> Alternatives;
    };

    // The constraints on the slot Index of the template: one field constraint for a single
    // slot, a sequence of them for a multislot.
    struct TSlot
    {
        int Index = 0;
        bool Multislot = false;
        std::vector<TField> Fields;
    };

    QString TemplateName;
    QString Text;               // the pattern as written, which identifies shared joins
    bool Implicit = false;      // the (initial-fact) pattern added before a leading test, not or exists
    int AddressVariable = -1;   // ?f <- (pattern)
    std::vector<TSlot> Slots;

    // Appends to Results every extension of Bindings under which Fact matches.
    void Match(TIEContext &Context, const TFact &Fact, const std::vector<TIEValue> &Bindings,
               TMatchResults &Results) const;

    // The number (from 1) of the first field with a predicate or return-value term.
    int PredicateField() const;
    // The comparisons the pattern makes, as the simplicity and complexity strategies count
    // them: one for the pattern, one for each literal, each variable bound before (Bound
    // records the variables it binds) and each function call of a predicate or return value.
    int Complexity(std::vector<bool> &Bound) const;
    // The function calls of a test, the boolean and, or and not aside.
    static int CallComplexity(const TIEExpression &Expression);

private:
    // Matches a pattern of single slots only, which fits a fact in one way at most.
    void MatchSingleSlots(TIEContext &Context, const TFact &Fact, const std::vector<TIEValue> &Bindings,
                          TMatchResults &Results) const;
    bool MatchSlots(TIEContext &Context, const TFact &Fact, size_t SlotIndex, std::vector<TIEValue> &Bindings,
                    TMatchResults &Results) const;
    bool MatchSequence(TIEContext &Context, const TFact &Fact, size_t SlotIndex, const TIEValueList &Items,
                       size_t Field, size_t Item, std::vector<TIEValue> &Bindings,
                       TMatchResults &Results) const;
    static bool FieldAccepts(TIEContext &Context, const TField &Field, const TIEValue &Value,
                             std::vector<TIEValue> &Bindings, bool &Bound);
    static bool TermHolds(TIEContext &Context, const TTerm &Term, const TIEValue &Value,
                          std::vector<TIEValue> &Bindings);
};

} // namespace lx
