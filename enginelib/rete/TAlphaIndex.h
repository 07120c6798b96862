#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <QString>

#include <map>
#include <unordered_map>
#include <vector>

namespace lx {

class TFact;
class TRule;
class TRulePattern;

// The rules that read one template, found by the constant tests of their patterns: a rule
// whose every condition on the template tests a field for a literal is filed under those
// field values, so that a fact reaches only the rules it can match and the rules without
// such a test. Rules come out latest first, as the matcher visits them.
class LX_ENGINELIB_EXPORT TAlphaIndex
{
public:
    void Add(TRule &Rule, const QString &Template);
    void Remove(TRule &Rule);
    bool IsEmpty() const { return FUnkeyed.empty() && FByField.empty(); }
    // The rules whose conditions Fact may match, latest added first, each once.
    void Candidates(const TFact &Fact, std::vector<TRule *> &Rules) const;

    // The field a pattern tests for a literal (coded as TReteNode::IndexCode does) and the
    // literal; false when the pattern makes no such test.
    static bool ConstantTest(const TRulePattern &Pattern, int &Code, TIEValue &Literal);

private:
    struct TEntry
    {
        quint64 Order;   // when the rule was added
        TRule *Rule;
    };
    using TEntries = std::vector<TEntry>;
    using TRulesByValue = std::unordered_map<TIEValue, TEntries, TIEValueHash>;
    // The keys a rule is filed under; false when some condition on Template has none.
    static bool RuleKeys(const TRule &Rule, const QString &Template, std::vector<std::pair<int, TIEValue>> &Keys);

    TEntries FUnkeyed;   // oldest first
    mutable TEntries FKeyedScratch;
    std::map<int, TRulesByValue> FByField;
    std::unordered_map<const TRule *, std::vector<std::pair<int, TIEValue>>> FKeysOfRule;
    quint64 FNextOrder = 1;
    std::unordered_map<const TRule *, quint64> FOrder;
};

} // namespace lx
