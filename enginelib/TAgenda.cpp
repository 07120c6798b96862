#include "TAgenda.h"

namespace lx {

bool TAgenda::TOrder::operator()(const TEntry &A, const TEntry &B) const
{
    if (A.Salience != B.Salience)
        return A.Salience > B.Salience;
    if (*Strategy == asBreadth)
        return A.Sequence < B.Sequence;
    return A.Sequence > B.Sequence;
}

TAgenda::TAgenda() : FItems(TOrder{&FStrategy})
{
}

void TAgenda::Add(TActivation *Activation)
{
    Activation->OnAgenda = true;
    FItems.insert(EntryOf(Activation));
}

void TAgenda::Remove(TActivation *Activation)
{
    FItems.erase(EntryOf(Activation));
    Activation->OnAgenda = false;
}

TActivation *TAgenda::Top() const
{
    return FItems.empty() ? nullptr : FItems.begin()->Activation;
}

int TAgenda::IndexOf(const TActivation *Activation) const
{
    auto it = FItems.find(EntryOf(Activation));
    return it == FItems.end() ? -1 : int(std::distance(FItems.begin(), it));
}

std::vector<TActivation *> TAgenda::Items() const
{
    std::vector<TActivation *> items;
    items.reserve(FItems.size());
    for (const TEntry &entry : FItems)
        items.push_back(entry.Activation);
    return items;
}

std::vector<TActivation *> TAgenda::Take()
{
    std::vector<TActivation *> items = Items();
    FItems.clear();
    for (TActivation *activation : items)
        activation->OnAgenda = false;
    return items;
}

void TAgenda::SetStrategy(TStrategy Strategy)
{
    if (Strategy == FStrategy)
        return;
    std::vector<TActivation *> items = Items();
    FItems.clear();
    FStrategy = Strategy;
    for (TActivation *activation : items)
        FItems.insert(EntryOf(activation));
}

QString TAgenda::StrategyName(TStrategy Strategy)
{
    return Strategy == asBreadth ? QStringLiteral("breadth") : QStringLiteral("depth");
}

} // namespace lx
