#pragma once

#include "LxEnginelibExport.h"

#include "TRulePattern.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lx {

class TFactTemplate;
class TInferenceEngine;

// The checks a rule gets once it is read, as the reference engine makes them: literals in
// patterns that the slot's constraints rule out (CSTRNCHK1), variables used in an
// expression before a condition binds them (ANALYSIS4), and slots that modify and duplicate
// name on a fact address which its template does not have (TMPLTDEF1). Each check gives the
// message's id and text, or an empty id.
class LX_ENGINELIB_EXPORT TRuleChecker
{
public:
    // One problem found: the message's id (empty when there is none) and its text.
    struct TProblem
    {
        QString Id;
        QString Text;
    };

    TRuleChecker(TInferenceEngine &Engine, const QStringList &Variables);

    // Pattern is condition number Number (from 1); Bound holds the variables bound before it
    // and gets those it binds.
    TProblem CheckPattern(const TRulePattern &Pattern, int Number, std::vector<bool> &Bound) const;
    TProblem CheckTest(const TIEExpression &Test, int Number, const std::vector<bool> &Bound) const;
    // Actions of the rule, with the templates of the fact-address variables.
    TProblem CheckActions(const TIEExpressionList &Actions, const std::vector<QString> &AddressTemplates) const;

private:
    TProblem CheckLiterals(const TFactTemplate &Template, const TRulePattern::TSlot &Slot, int Number) const;
    // The first local variable Expression reads that is not in Bound; -1 when none.
    static int FirstUnbound(const TIEExpression &Expression, const std::vector<bool> &Bound);
    TProblem Unbound(int Variable, const TIEExpression &Expression, const QString &Where) const;

    TInferenceEngine &FEngine;
    QStringList FVariables;
};

} // namespace lx
