#pragma once

#include "LxEnginelibExport.h"

#include "TReteNode.h"

#include <QStringList>

namespace lx {

class TReteToken;

// A rule (defrule): its conditions as one chain of joins per alternative of its or
// conditions, its actions and its text.
class LX_ENGINELIB_EXPORT TRule
{
public:
    QString Name;
    QString Comment;
    int Salience = 0;
    double CF = 1.0;                   // the certainty factor of the rule's conclusions
    // A one-shot rule is not activated again once it has fired, until the next reset
    // (declare (one-shot TRUE)); activations made before it fired stay.
    bool OneShot = false;
    bool Fired = false;
    std::vector<std::vector<IReteNode>> Chains;
    std::vector<TReteToken *> Roots;   // the empty token each chain starts from
    TIEExpressionList Actions;
    QStringList Variables;             // the local variables: condition variables first
    int ConditionVariableCount = 0;
    QString Text;
    QStringList ConditionTexts;        // each conditional element as written
    QStringList ActionTexts;           // each action as written
    QSet<QString> Templates;
    int Order = 0;                     // definition order, for activations made together

    void SetSalienceInteger(int Value) { Salience = Value; }
    int GetBindingCount() const { return ConditionVariableCount; }
    QString GetBinding(int Index) const { return Variables.value(Index); }
};

using IRule = std::shared_ptr<TRule>;

} // namespace lx
