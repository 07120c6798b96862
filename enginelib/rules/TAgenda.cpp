#include "TAgenda.h"

#include <algorithm>

namespace lx {

void TAgenda::Add(TActivation *Activation)
{
    TLevel &level = FLevels[Activation->Salience];
    // From the end where the newest go, which is where a new activation belongs.
    TActivation *after = nullptr;    // the activation that will fire just before it
    TActivation *before = nullptr;   // the one that will fire just after it
    if (FStrategy == asDepth) {
        before = level.First;
        while (before && FiresBefore(before, Activation)) {
            after = before;
            before = before->Next;
        }
    } else {
        after = level.Last;
        while (after && FiresBefore(Activation, after)) {
            before = after;
            after = after->Previous;
        }
    }
    Activation->Previous = after;
    Activation->Next = before;
    (after ? after->Next : level.First) = Activation;
    (before ? before->Previous : level.Last) = Activation;
    Activation->OnAgenda = true;
    ++FCount;
}

void TAgenda::Remove(TActivation *Activation)
{
    if (!Activation->OnAgenda)
        return;
    TLevel &level = FLevels[Activation->Salience];
    (Activation->Previous ? Activation->Previous->Next : level.First) = Activation->Next;
    (Activation->Next ? Activation->Next->Previous : level.Last) = Activation->Previous;
    Activation->Previous = Activation->Next = nullptr;
    Activation->OnAgenda = false;
    --FCount;
}

TActivation *TAgenda::Top() const
{
    for (const auto &entry : FLevels)
        if (entry.second.First)
            return entry.second.First;
    return nullptr;
}

int TAgenda::IndexOf(const TActivation *Activation) const
{
    if (!Activation->OnAgenda)
        return -1;
    int index = 0;
    for (const auto &entry : FLevels)
        for (const TActivation *activation = entry.second.First; activation; activation = activation->Next, ++index)
            if (activation == Activation)
                return index;
    return -1;
}

std::vector<TActivation *> TAgenda::Items() const
{
    std::vector<TActivation *> items;
    items.reserve(FCount);
    for (const auto &entry : FLevels)
        for (TActivation *activation = entry.second.First; activation; activation = activation->Next)
            items.push_back(activation);
    return items;
}

std::vector<TActivation *> TAgenda::Take()
{
    std::vector<TActivation *> items = Items();
    for (TActivation *activation : items) {
        activation->OnAgenda = false;
        activation->Previous = activation->Next = nullptr;
    }
    FLevels.clear();
    FCount = 0;
    return items;
}

void TAgenda::SetStrategy(TStrategy Strategy)
{
    if (Strategy == FStrategy)
        return;
    std::vector<TActivation *> items = Take();
    FStrategy = Strategy;
    std::sort(items.begin(), items.end(), [this](const TActivation *A, const TActivation *B) {
        return A->Salience != B->Salience ? A->Salience > B->Salience : FiresBefore(A, B);
    });
    // In firing order each one goes last in its level.
    for (TActivation *activation : items) {
        TLevel &level = FLevels[activation->Salience];
        activation->Previous = level.Last;
        activation->Next = nullptr;
        (level.Last ? level.Last->Next : level.First) = activation;
        level.Last = activation;
        activation->OnAgenda = true;
        ++FCount;
    }
}

QString TAgenda::StrategyName(TStrategy Strategy)
{
    return Strategy == asBreadth ? QStringLiteral("breadth") : QStringLiteral("depth");
}

} // namespace lx
