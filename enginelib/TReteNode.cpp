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
    for (const IReteNode &node : Subchain)
        copy->Subchain.push_back(node->Clone());
    return copy;
}

} // namespace lx
