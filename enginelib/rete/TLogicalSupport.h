#pragma once

#include "LxEnginelibExport.h"

#include "TFact.h"

#include <unordered_map>
#include <vector>

namespace lx {

class TReteToken;

// Truth maintenance: the facts that the actions of a rule with logical conditions assert
// depend on the partial match of those conditions. A fact with logical support and no
// unconditional assertion loses its last support when the matches that gave it go, and is
// then waiting to be retracted.
class LX_ENGINELIB_EXPORT TLogicalSupport
{
public:
    // The match that supports what the firing rule asserts (null: none). When it goes while
    // the rule fires, what the rule asserts after that has no support.
    void SetCurrent(TReteToken *Token) { FCurrent = Token; FCurrentLost = false; }
    TReteToken *Current() const { return FCurrent; }
    bool CurrentLost() const { return FCurrentLost; }
    void MatchGone(TReteToken *Token);
    // An assertion of Fact: supported by the current match when there is one, else
    // unconditional.
    void Asserted(const IFact &Fact);
    // Fact is supported by the match Token.
    void AddSupport(const IFact &Fact, TReteToken *Token);
    // Fact was asserted without logical support: it stays until retracted.
    void MakeUnconditional(const TFact &Fact);
    // Whether Fact is held by logical support alone.
    bool IsLogical(const TFact &Fact) const;
    // The match Token goes: the facts it supported may be left without support.
    void TokenGone(TReteToken *Token);
    // Fact was retracted: what it had is forgotten.
    void FactGone(const TFact &Fact);
    // The facts left without support since the last call, oldest first.
    std::vector<IFact> TakeUnsupported();
    bool HasUnsupported() const { return !FUnsupported.empty(); }
    void Clear();

    // The matches supporting Fact and the facts Fact's matches support (for the
    // dependencies and dependents commands).
    std::vector<TReteToken *> Supports(const TFact &Fact) const;
    std::vector<IFact> Dependents(const TFact &Fact) const;

private:
    struct TSupported
    {
        std::vector<TReteToken *> Tokens;
        bool Unconditional = false;
    };
    std::unordered_map<const TFact *, TSupported> FFacts;
    std::unordered_map<TReteToken *, std::vector<IFact>> FDependents;
    std::vector<IFact> FUnsupported;
    TReteToken *FCurrent = nullptr;
    bool FCurrentLost = false;
};

} // namespace lx
