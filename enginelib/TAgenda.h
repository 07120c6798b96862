#pragma once

#include "TActivation.h"

#include <set>
#include <vector>

namespace lx {

// The activations waiting to fire, highest salience first; within a salience the strategy
// decides: depth fires the newest first, breadth the oldest.
class TAgenda
{
public:
    enum TStrategy { asDepth, asBreadth };

    TAgenda();
    void Add(TActivation *Activation);
    void Remove(TActivation *Activation);
    TActivation *Top() const;
    // The place of Activation in firing order; -1 when it is not on the agenda.
    int IndexOf(const TActivation *Activation) const;
    bool IsEmpty() const { return FItems.empty(); }
    int Count() const { return int(FItems.size()); }
    // The activations in firing order.
    std::vector<TActivation *> Items() const;
    std::vector<TActivation *> Take();

    TStrategy Strategy() const { return FStrategy; }
    void SetStrategy(TStrategy Strategy);
    static QString StrategyName(TStrategy Strategy);

private:
    // The order of an activation, kept beside it so that comparing needs no activation.
    struct TEntry
    {
        int Salience;
        qint64 Sequence;
        TActivation *Activation;
    };
    struct TOrder
    {
        const TStrategy *Strategy;
        bool operator()(const TEntry &A, const TEntry &B) const;
    };
    static TEntry EntryOf(const TActivation *Activation)
    {
        return {Activation->Salience, Activation->Sequence, const_cast<TActivation *>(Activation)};
    }
    TStrategy FStrategy = asDepth;
    std::set<TEntry, TOrder> FItems;
};

} // namespace lx
