#include "TAgenda.h"

namespace lx {

bool TAgenda::TOrder::operator()(const TActivation *A, const TActivation *B) const
{
    if (A->Salience != B->Salience)
        return A->Salience > B->Salience;
    if (*Strategy == asBreadth)
        return A->Sequence < B->Sequence;
    return A->Sequence > B->Sequence;
}

TAgenda::TAgenda() : FItems(TOrder{&FStrategy})
{
}

void TAgenda::Add(TActivation *Activation)
{
    Activation->OnAgenda = true;
    FItems.insert(Activation);
}

void TAgenda::Remove(TActivation *Activation)
{
    FItems.erase(Activation);
    Activation->OnAgenda = false;
}

TActivation *TAgenda::Top() const
{
    return FItems.empty() ? nullptr : *FItems.begin();
}

int TAgenda::IndexOf(const TActivation *Activation) const
{
    auto it = FItems.find(const_cast<TActivation *>(Activation));
    return it == FItems.end() ? -1 : int(std::distance(FItems.begin(), it));
}

std::vector<TActivation *> TAgenda::Items() const
{
    return std::vector<TActivation *>(FItems.begin(), FItems.end());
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
    FItems.insert(items.begin(), items.end());
}

QString TAgenda::StrategyName(TStrategy Strategy)
{
    return Strategy == asBreadth ? QStringLiteral("breadth") : QStringLiteral("depth");
}

} // namespace lx
