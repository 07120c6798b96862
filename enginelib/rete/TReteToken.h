#pragma once

#include "LxEnginelibExport.h"

#include "TFact.h"

#include <memory>
#include <vector>

namespace lx {

class TReteNode;
class TActivation;

// A partial match: the facts matched by a rule's first conditions and the variable bindings
// they give. Tokens form a tree: a token's children extend it through the next condition.
// The gate token of a not or exists condition counts the matches of that condition.
class LX_ENGINELIB_EXPORT TReteToken
{
public:
    TReteToken *Parent = nullptr;
    TReteNode *Node = nullptr;
    TFact *Fact = nullptr;               // the fact this condition matched, if any
    // Either OwnBindings or, when the condition binds nothing (not, exists, test), the
    // parent's bindings: a parent outlives its children.
    const std::vector<TIEValue> *Bindings = nullptr;
    std::vector<TIEValue> OwnBindings;
    // The children, newest first, and this token's neighbours among its parent's children.
    TReteToken *FirstChild = nullptr;
    TReteToken *PreviousSibling = nullptr;
    TReteToken *NextSibling = nullptr;
    // The neighbours among the tokens of its fact, which are kept oldest first.
    TReteToken *PreviousOfFact = nullptr;
    TReteToken *NextOfFact = nullptr;
    TActivation *Activation = nullptr;   // on the agenda (a token of the last condition)
    int Count = 0;                       // matches of a not or exists condition
    bool Active = true;                  // whether the token passes its condition
    bool HasDependents = false;          // facts have logical support from this match
    quint32 MemoryIndex = 0;             // place in its node's memory
    // The neighbours in the next node's index of its inputs and in its own gate node's index.
    TReteToken *PreviousInLeft = nullptr;
    TReteToken *NextInLeft = nullptr;
    TReteToken *PreviousInSelf = nullptr;
    TReteToken *NextInSelf = nullptr;
};

} // namespace lx
