#pragma once

#include "LxEnginelibExport.h"

#include <QString>

#include <vector>

namespace lx {

class TRule;
class TReteToken;

// A rule ready to fire for one complete match, placed on the agenda by salience and age.
class LX_ENGINELIB_EXPORT TActivation
{
public:
    TRule *Rule = nullptr;
    TReteToken *Token = nullptr;
    int Salience = 0;
    qint64 Sequence = 0;
    // What the strategies other than depth and breadth compare, set when the activation
    // reaches the agenda: the time tags of the match's facts, newest first (a not or exists
    // condition counts as 0); the tag of the first condition's fact; a random key.
    std::vector<qint64> TimeTags;
    qint64 FirstTimeTag = 0;
    quint32 RandomKey = 0;
    bool OnAgenda = false;
    int PendingIndex = -1;   // place among the activations waiting for the agenda
    // The neighbours on the agenda among the activations of the same salience.
    TActivation *Previous = nullptr;
    TActivation *Next = nullptr;

    // The facts of the match as the agenda prints them ("f-1,f-3", "*" for not conditions).
    QString Basis() const;
    // The same for any partial match.
    static QString TokenBasis(const TReteToken *Match);
    // Fills TimeTags and FirstTimeTag from the match.
    void CollectTimeTags();
    // "SALIENCE NAME: BASIS".
    QString ToString() const;
};

} // namespace lx
