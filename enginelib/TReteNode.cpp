#include "TReteNode.h"

namespace lx {

void TReteNode::CollectTemplates()
{
    Templates.clear();
    if (Pattern)
        Templates.insert(Pattern->TemplateName);
    for (const IReteNode &node : Subchain) {
        node->CollectTemplates();
        Templates.unite(node->Templates);
    }
}

std::shared_ptr<TReteNode> TReteNode::Clone() const
{
    auto copy = std::make_shared<TReteNode>();
    copy->Kind = Kind;
    copy->Pattern = Pattern;
    copy->Test = Test;
    copy->IndexSlot = IndexSlot;
    copy->IndexVariable = IndexVariable;
    copy->IndexLiteral = IndexLiteral;
    for (const IReteNode &node : Subchain)
        copy->Subchain.push_back(node->Clone());
    return copy;
}

void TReteNode::ChooseIndexes(const std::vector<std::shared_ptr<TReteNode>> &Chain, std::vector<bool> Bound)
{
    auto isBound = [&](int Variable) { return Variable >= 0 && Variable < int(Bound.size()) && Bound[Variable]; };
    for (const IReteNode &node : Chain) {
        node->IndexSlot = -1;
        node->IndexVariable = -1;
        if (node->Pattern) {
            for (const TRulePattern::TSlot &slot : node->Pattern->Slots) {
                if (slot.Multislot || slot.Fields.size() != 1)
                    continue;
                const TRulePattern::TField &field = slot.Fields[0];
                if (isBound(field.Variable)) {
                    node->IndexSlot = slot.Index;
                    node->IndexVariable = field.Variable;
                    break;
                }
                if (node->IndexSlot < 0 && field.Variable < 0 && field.Alternatives.size() == 1
                    && field.Alternatives[0].size() == 1 && !field.Alternatives[0][0].Negated
                    && field.Alternatives[0][0].Kind == TRulePattern::TTerm::tkLiteral) {
                    node->IndexSlot = slot.Index;
                    node->IndexLiteral = field.Alternatives[0][0].Literal;
                }
            }
        }
        if (!node->Subchain.empty())
            ChooseIndexes(node->Subchain, Bound);
        if (node->Kind == nkPattern && node->Pattern) {
            auto bind = [&](int Variable) {
                if (Variable >= 0) {
                    if (Variable >= int(Bound.size()))
                        Bound.resize(Variable + 1, false);
                    Bound[Variable] = true;
                }
            };
            bind(node->Pattern->AddressVariable);
            for (const TRulePattern::TSlot &slot : node->Pattern->Slots)
                for (const TRulePattern::TField &field : slot.Fields)
                    bind(field.Variable);
        }
    }
}

} // namespace lx
