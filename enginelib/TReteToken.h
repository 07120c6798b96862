#pragma once

#include "TFact.h"

#include <memory>
#include <vector>

namespace lx {

class TReteNode;
class TActivation;

// A partial match: the facts matched by a rule's first conditions and the variable bindings
// they give. Tokens form a tree: a token's children extend it through the next condition.
// The gate token of a not or exists condition counts the matches of that condition.
class TReteToken
{
public:
    TReteToken *Parent = nullptr;
    TReteNode *Node = nullptr;
    TFact *Fact = nullptr;               // the fact this condition matched, if any
    // Either OwnBindings or, when the condition binds nothing (not, exists, test), the
    // parent's bindings: a parent outlives its children.
    const std::vector<TIEValue> *Bindings = nullptr;
    std::vector<TIEValue> OwnBindings;
    std::vector<TReteToken *> Children;
    int Count = 0;                       // matches of a not or exists condition
    bool Active = true;                  // whether the token passes its condition
    TActivation *Activation = nullptr;   // on the agenda (a token of the last condition)
    size_t MemoryIndex = 0;              // place in its node's memory
    size_t ChildIndex = 0;               // place among its parent's children
    size_t FactIndex = 0;                // place among the tokens of its fact
    size_t LeftIndexPos = 0;             // place in the next node's index of its inputs
    size_t SelfIndexPos = 0;             // place in its own gate node's index
    bool Deleted = false;                // removed from the network, not yet freed
    quint64 Serial = 0;                  // creation order
};

} // namespace lx
