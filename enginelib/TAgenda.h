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
    struct TOrder
    {
        const TStrategy *Strategy;
        bool operator()(const TActivation *A, const TActivation *B) const;
    };
    TStrategy FStrategy = asDepth;
    std::set<TActivation *, TOrder> FItems;
};

} // namespace lx
