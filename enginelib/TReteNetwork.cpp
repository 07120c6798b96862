#include "TReteNetwork.h"

#include "TIEContext.h"
#include "TInferenceEngine.h"

#include <algorithm>

namespace lx {

TReteNetwork::TReteNetwork(TInferenceEngine &Engine)
    : FEngine(Engine), FContext(std::make_unique<TIEContext>(Engine))
{
}

TReteNetwork::~TReteNetwork()
{
    for (TRule *rule : std::vector<TRule *>(FRules))
        RemoveRule(*rule);
    for (TActivation *activation : FPending)
        delete activation;
    for (TActivation *activation : FAgenda.Take())
        delete activation;
}

const std::map<qint64, TFact *> &TReteNetwork::AlphaMemory(const QString &Template) const
{
    static const std::map<qint64, TFact *> none;
    auto it = FAlpha.constFind(Template);
    return it == FAlpha.constEnd() ? none : *it;
}

void TReteNetwork::SetEnabled(bool Enabled)
{
    if (Enabled == FEnabled)
        return;
    FEnabled = Enabled;
    if (FEnabled) {
        Rebuild();
        Flush();
    }
}

// --- Tokens --------------------------------------------------------------------------------

TReteToken *TReteNetwork::NewToken(TReteToken *Parent, TReteNode *Node, TFact *Fact, std::vector<TIEValue> Bindings)
{
    auto *token = new TReteToken;
    token->Parent = Parent;
    token->Node = Node;
    token->Fact = Fact;
    token->Bindings = std::move(Bindings);
    if (Parent) {
        token->ChildIndex = Parent->Children.size();
        Parent->Children.push_back(token);
    }
    if (Node) {
        token->MemoryIndex = Node->Memory.size();
        Node->Memory.push_back(token);
    }
    if (Fact) {
        std::vector<TReteToken *> &tokens = FTokensOfFact[Fact];
        token->FactIndex = tokens.size();
        tokens.push_back(token);
    }
    return token;
}

template <typename Getter>
static void SwapRemove(std::vector<TReteToken *> &List, TReteToken *Token, size_t Index, Getter IndexOf)
{
    TReteToken *last = List.back();
    List[Index] = last;
    IndexOf(last) = Index;
    List.pop_back();
    Q_UNUSED(Token);
}

void TReteNetwork::DropActivation(TReteToken *Token)
{
    TActivation *activation = Token->Activation;
    if (!activation)
        return;
    Token->Activation = nullptr;
    if (activation->OnAgenda) {
        FAgenda.Remove(activation);
        if (FEngine.WatchActivations)
            FEngine.Print(QStringLiteral("wtrace"), QStringLiteral("<== Activation ") + activation->ToString() + QLatin1Char('\n'));
        if (FEngine.OnActivationRemoved)
            FEngine.OnActivationRemoved(&FEngine, *activation);
    } else {
        FPending.erase(std::remove(FPending.begin(), FPending.end(), activation), FPending.end());
    }
    delete activation;
}

void TReteNetwork::DeleteChildren(TReteToken *Token)
{
    while (!Token->Children.empty())
        DeleteToken(Token->Children.back());
}

void TReteNetwork::DeleteToken(TReteToken *Token)
{
    DeleteChildren(Token);
    DropActivation(Token);
    if (Token->Parent)
        SwapRemove(Token->Parent->Children, Token, Token->ChildIndex, [](TReteToken *t) -> size_t & { return t->ChildIndex; });
    if (Token->Node)
        SwapRemove(Token->Node->Memory, Token, Token->MemoryIndex, [](TReteToken *t) -> size_t & { return t->MemoryIndex; });
    if (Token->Fact) {
        auto it = FTokensOfFact.find(Token->Fact);
        SwapRemove(it->second, Token, Token->FactIndex, [](TReteToken *t) -> size_t & { return t->FactIndex; });
        if (it->second.empty())
            FTokensOfFact.erase(it);
    }
    delete Token;
}

// --- Matching ------------------------------------------------------------------------------

void TReteNetwork::MatchFact(const TRulePattern &Pattern, TFact &Fact, const std::vector<TIEValue> &Bindings,
                             TBindingsList &Results)
{
    try {
        Pattern.Match(*FContext, Fact, Bindings, Results);
    } catch (const EIEEvaluationError &) {
        // The message is printed; a condition that cannot be evaluated does not match.
    }
}

bool TReteNetwork::TestHolds(const TIEExpression &Test, const std::vector<TIEValue> &Bindings)
{
    std::vector<TIEValue> &locals = FContext->Locals();
    std::vector<TIEValue> saved;
    saved.swap(locals);
    locals = Bindings;
    bool holds = false;
    try {
        holds = Test.Evaluate(*FContext).IsTrue();
    } catch (const EIEEvaluationError &) {
    }
    locals.swap(saved);
    return holds;
}

int TReteNetwork::GateCount(const TReteNode &Node, const std::vector<TIEValue> &Bindings)
{
    if (!Node.Subchain.empty())
        return CountChain(Node.Subchain, 0, Bindings) > 0 ? 1 : 0;
    int count = 0;
    TBindingsList results;
    for (const auto &entry : AlphaMemory(Node.Pattern->TemplateName)) {
        results.clear();
        MatchFact(*Node.Pattern, *entry.second, Bindings, results);
        count += int(results.size());
    }
    return count;
}

int TReteNetwork::CountChain(const std::vector<IReteNode> &Chain, size_t Position, const std::vector<TIEValue> &Bindings)
{
    if (Position == Chain.size())
        return 1;
    const TReteNode &node = *Chain[Position];
    switch (node.Kind) {
    case TReteNode::nkPattern: {
        TBindingsList results;
        for (const auto &entry : AlphaMemory(node.Pattern->TemplateName))
            MatchFact(*node.Pattern, *entry.second, Bindings, results);
        for (const std::vector<TIEValue> &result : results)
            if (CountChain(Chain, Position + 1, result))
                return 1;
        return 0;
    }
    case TReteNode::nkTest:
        return TestHolds(*node.Test, Bindings) ? CountChain(Chain, Position + 1, Bindings) : 0;
    default:
        return node.Passes(GateCount(node, Bindings)) ? CountChain(Chain, Position + 1, Bindings) : 0;
    }
}

// --- Propagation ---------------------------------------------------------------------------

void TReteNetwork::CreateActivation(TRule &Rule, TReteToken *Token)
{
    auto *activation = new TActivation;
    activation->Rule = &Rule;
    activation->Token = Token;
    activation->Salience = Rule.Salience;
    Token->Activation = activation;
    FPending.push_back(activation);
}

void TReteNetwork::Propagate(TRule &Rule, int ChainIndex, int Position, TReteToken *Token)
{
    const std::vector<IReteNode> &chain = Rule.Chains[ChainIndex];
    if (Position == int(chain.size())) {
        CreateActivation(Rule, Token);
        return;
    }
    TReteNode &node = *chain[Position];
    switch (node.Kind) {
    case TReteNode::nkPattern: {
        std::vector<TFact *> facts;
        for (const auto &entry : AlphaMemory(node.Pattern->TemplateName))
            facts.push_back(entry.second);
        TBindingsList results;
        for (TFact *fact : facts) {
            results.clear();
            MatchFact(*node.Pattern, *fact, Token->Bindings, results);
            for (std::vector<TIEValue> &result : results)
                Propagate(Rule, ChainIndex, Position + 1, NewToken(Token, &node, fact, std::move(result)));
        }
        break;
    }
    case TReteNode::nkTest:
        if (TestHolds(*node.Test, Token->Bindings))
            Propagate(Rule, ChainIndex, Position + 1, NewToken(Token, &node, nullptr, Token->Bindings));
        break;
    default: {
        TReteToken *gate = NewToken(Token, &node, nullptr, Token->Bindings);
        gate->Count = GateCount(node, Token->Bindings);
        gate->Active = node.Passes(gate->Count);
        if (gate->Active)
            Propagate(Rule, ChainIndex, Position + 1, gate);
        break;
    }
    }
}

void TReteNetwork::UpdateGate(TReteToken *Gate, int Count)
{
    TReteNode &node = *Gate->Node;
    bool was = Gate->Active;
    Gate->Count = Count;
    Gate->Active = node.Passes(Count);
    if (was && !Gate->Active) {
        DeleteChildren(Gate);
        DropActivation(Gate);
    }
    else if (!was && Gate->Active)
        Propagate(*node.Rule, node.ChainIndex, node.Position + 1, Gate);
}

void TReteNetwork::LeftTokens(TRule &Rule, int ChainIndex, int Position, std::vector<TReteToken *> &Tokens) const
{
    Tokens.clear();
    if (Position == 0) {
        Tokens.push_back(Rule.Roots[ChainIndex]);
        return;
    }
    for (TReteToken *token : Rule.Chains[ChainIndex][Position - 1]->Memory)
        if (token->Active)
            Tokens.push_back(token);
}

void TReteNetwork::StartChain(TRule &Rule, int ChainIndex)
{
    TReteToken *root = NewToken(nullptr, nullptr, nullptr, std::vector<TIEValue>(Rule.ConditionVariableCount));
    Rule.Roots[ChainIndex] = root;
    Propagate(Rule, ChainIndex, 0, root);
}

void TReteNetwork::AddRule(TRule &Rule)
{
    FRules.push_back(&Rule);
    Rule.Roots.assign(Rule.Chains.size(), nullptr);
    for (int c = 0; c < int(Rule.Chains.size()); ++c) {
        for (int p = 0; p < int(Rule.Chains[c].size()); ++p) {
            TReteNode &node = *Rule.Chains[c][p];
            node.Rule = &Rule;
            node.ChainIndex = c;
            node.Position = p;
            node.CollectTemplates();
            Rule.Templates.unite(node.Templates);
        }
        if (FEnabled)
            StartChain(Rule, c);
    }
}

void TReteNetwork::RemoveRule(TRule &Rule)
{
    for (TReteToken *&root : Rule.Roots)
        if (root) {
            DeleteToken(root);
            root = nullptr;
        }
    FRules.erase(std::remove(FRules.begin(), FRules.end(), &Rule), FRules.end());
}

void TReteNetwork::FactAsserted(TFact &Fact)
{
    FAlpha[Fact.Name()][Fact.ID()] = &Fact;
    if (!FEnabled)
        return;
    std::vector<TReteToken *> left;
    TBindingsList results;
    // Later rules first: each activation goes on top, so the earlier rules' end up above.
    std::vector<TRule *> rules(FRules.rbegin(), FRules.rend());
    for (TRule *rule : rules) {
        if (!rule->Templates.contains(Fact.Name()))
            continue;
        for (int c = 0; c < int(rule->Chains.size()); ++c) {
            const std::vector<IReteNode> &chain = rule->Chains[c];
            // Deepest first, so that a fact matching two conditions joins with itself once.
            for (int p = int(chain.size()) - 1; p >= 0; --p) {
                TReteNode &node = *chain[p];
                if (!node.Templates.contains(Fact.Name()))
                    continue;
                if (node.Kind == TReteNode::nkPattern) {
                    LeftTokens(*rule, c, p, left);
                    for (TReteToken *token : left) {
                        results.clear();
                        MatchFact(*node.Pattern, Fact, token->Bindings, results);
                        for (std::vector<TIEValue> &result : results)
                            Propagate(*rule, c, p + 1, NewToken(token, &node, &Fact, std::move(result)));
                    }
                } else if (node.IsGate()) {
                    for (TReteToken *gate : std::vector<TReteToken *>(node.Memory)) {
                        if (node.Subchain.empty()) {
                            results.clear();
                            MatchFact(*node.Pattern, Fact, gate->Bindings, results);
                            if (!results.empty())
                                UpdateGate(gate, gate->Count + int(results.size()));
                        } else {
                            UpdateGate(gate, GateCount(node, gate->Bindings));
                        }
                    }
                }
            }
        }
    }
}

void TReteNetwork::FactRetracted(TFact &Fact)
{
    auto alpha = FAlpha.find(Fact.Name());
    if (alpha != FAlpha.end())
        alpha->erase(Fact.ID());
    if (!FEnabled)
        return;
    for (;;) {
        auto it = FTokensOfFact.find(&Fact);
        if (it == FTokensOfFact.end())
            break;
        DeleteToken(it->second.back());
    }
    TBindingsList results;
    for (TRule *rule : std::vector<TRule *>(FRules)) {
        if (!rule->Templates.contains(Fact.Name()))
            continue;
        for (const std::vector<IReteNode> &chain : rule->Chains)
            for (const IReteNode &node : chain) {
                if (!node->IsGate() || !node->Templates.contains(Fact.Name()))
                    continue;
                for (TReteToken *gate : std::vector<TReteToken *>(node->Memory)) {
                    if (node->Subchain.empty()) {
                        results.clear();
                        MatchFact(*node->Pattern, Fact, gate->Bindings, results);
                        if (!results.empty())
                            UpdateGate(gate, gate->Count - int(results.size()));
                    } else {
                        UpdateGate(gate, GateCount(*node, gate->Bindings));
                    }
                }
            }
    }
}

void TReteNetwork::Rebuild()
{
    for (TRule *rule : FRules)
        for (TReteToken *&root : rule->Roots)
            if (root) {
                DeleteToken(root);
                root = nullptr;
            }
    for (TActivation *activation : FAgenda.Take())
        delete activation;
    if (!FEnabled)
        return;
    for (TRule *rule : FRules)
        for (int c = 0; c < int(rule->Chains.size()); ++c)
            StartChain(*rule, c);
}

void TReteNetwork::Refresh(TRule &Rule)
{
    for (int c = 0; c < int(Rule.Chains.size()); ++c) {
        std::vector<TReteToken *> terminals;
        if (Rule.Chains[c].empty())
            terminals.push_back(Rule.Roots[c]);
        else
            terminals = Rule.Chains[c].back()->Memory;
        for (auto it = terminals.rbegin(); it != terminals.rend(); ++it)
            if (*it && (*it)->Active && !(*it)->Activation)
                CreateActivation(Rule, *it);
    }
    Flush();
}

void TReteNetwork::Flush()
{
    if (FPending.empty())
        return;
    std::vector<TActivation *> pending;
    pending.swap(FPending);
    for (TActivation *activation : pending) {
        activation->Sequence = ++FSequence;
        FAgenda.Add(activation);
        if (FEngine.WatchActivations)
            FEngine.Print(QStringLiteral("wtrace"), QStringLiteral("==> Activation ") + activation->ToString() + QLatin1Char('\n'));
        if (FEngine.OnActivationAdded)
            FEngine.OnActivationAdded(&FEngine, *activation);
    }
}

TActivation *TReteNetwork::PopActivation()
{
    TActivation *activation = FAgenda.Top();
    if (!activation)
        return nullptr;
    FAgenda.Remove(activation);
    activation->Token->Activation = nullptr;
    return activation;
}

} // namespace lx
