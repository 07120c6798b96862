#include "TLogicalSupport.h"

#include "TReteToken.h"

#include <algorithm>

namespace lx {

void TLogicalSupport::MatchGone(TReteToken *Token)
{
    if (Token == FCurrent) {
        FCurrent = nullptr;
        FCurrentLost = true;
    }
    if (Token->HasDependents)
        TokenGone(Token);
}

void TLogicalSupport::Asserted(const IFact &Fact)
{
    if (FCurrent)
        AddSupport(Fact, FCurrent);
    else
        MakeUnconditional(*Fact);
}

void TLogicalSupport::AddSupport(const IFact &Fact, TReteToken *Token)
{
    TSupported &supported = FFacts[Fact.get()];
    if (std::find(supported.Tokens.begin(), supported.Tokens.end(), Token) != supported.Tokens.end())
        return;
    supported.Tokens.push_back(Token);
    FDependents[Token].push_back(Fact);
    Token->HasDependents = true;
}

void TLogicalSupport::MakeUnconditional(const TFact &Fact)
{
    auto found = FFacts.find(&Fact);
    if (found != FFacts.end())
        found->second.Unconditional = true;
}

bool TLogicalSupport::IsLogical(const TFact &Fact) const
{
    auto found = FFacts.find(&Fact);
    return found != FFacts.end() && !found->second.Unconditional;
}

void TLogicalSupport::TokenGone(TReteToken *Token)
{
    Token->HasDependents = false;
    auto dependents = FDependents.find(Token);
    if (dependents == FDependents.end())
        return;
    std::vector<IFact> facts = std::move(dependents->second);
    FDependents.erase(dependents);
    for (const IFact &fact : facts) {
        auto found = FFacts.find(fact.get());
        if (found == FFacts.end())
            continue;
        std::vector<TReteToken *> &tokens = found->second.Tokens;
        tokens.erase(std::remove(tokens.begin(), tokens.end(), Token), tokens.end());
        if (tokens.empty() && !found->second.Unconditional && fact->IsAsserted())
            FUnsupported.push_back(fact);
    }
}

void TLogicalSupport::FactGone(const TFact &Fact)
{
    auto found = FFacts.find(&Fact);
    if (found == FFacts.end())
        return;
    for (TReteToken *token : found->second.Tokens) {
        auto dependents = FDependents.find(token);
        if (dependents == FDependents.end())
            continue;
        std::vector<IFact> &facts = dependents->second;
        facts.erase(std::remove_if(facts.begin(), facts.end(), [&Fact](const IFact &F) { return F.get() == &Fact; }),
                    facts.end());
        if (facts.empty()) {
            token->HasDependents = false;
            FDependents.erase(dependents);
        }
    }
    FFacts.erase(found);
}

std::vector<IFact> TLogicalSupport::TakeUnsupported()
{
    std::vector<IFact> facts;
    facts.swap(FUnsupported);
    return facts;
}

void TLogicalSupport::Clear()
{
    for (auto &entry : FDependents)
        entry.first->HasDependents = false;
    FFacts.clear();
    FDependents.clear();
    FUnsupported.clear();
    FCurrent = nullptr;
    FCurrentLost = false;
}

std::vector<TReteToken *> TLogicalSupport::Supports(const TFact &Fact) const
{
    auto found = FFacts.find(&Fact);
    return found == FFacts.end() ? std::vector<TReteToken *>() : found->second.Tokens;
}

std::vector<IFact> TLogicalSupport::Dependents(const TFact &Fact) const
{
    std::vector<IFact> facts;
    for (const auto &entry : FDependents) {
        // A match depends on Fact when Fact is one of the facts along it.
        bool through = false;
        for (const TReteToken *token = entry.first; token && !through; token = token->Parent)
            through = token->Fact == &Fact;
        if (!through)
            continue;
        for (const IFact &fact : entry.second)
            if (std::find(facts.begin(), facts.end(), fact) == facts.end())
                facts.push_back(fact);
    }
    std::sort(facts.begin(), facts.end(), [](const IFact &A, const IFact &B) { return A->ID() < B->ID(); });
    return facts;
}

} // namespace lx
