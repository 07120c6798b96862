#include "TFacts.h"

namespace lx {

IFact TFacts::GetFactByID(qint64 ID) const
{
    auto it = FItems.find(ID);
    return it == FItems.end() ? nullptr : it->second;
}

IFact TFacts::Get(int Index) const
{
    if (Index < 0 || Index >= int(FItems.size()))
        return nullptr;
    auto it = FItems.begin();
    std::advance(it, Index);
    return it->second;
}

IFact TFacts::Find(const TFact &Model) const
{
    auto range = FByContents.equal_range(Model.ContentHash());
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->SameContents(Model))
            return it->second;
    return nullptr;
}

void TFacts::Add(const IFact &Fact)
{
    FItems.emplace(Fact->ID(), Fact);
    FByContents.emplace(Fact->ContentHash(), Fact);
}

bool TFacts::Remove(const IFact &Fact)
{
    auto it = FItems.find(Fact->ID());
    if (it == FItems.end() || it->second != Fact)
        return false;
    FItems.erase(it);
    auto range = FByContents.equal_range(Fact->ContentHash());
    for (auto c = range.first; c != range.second; ++c)
        if (c->second == Fact) {
            FByContents.erase(c);
            break;
        }
    return true;
}

void TFacts::Clear()
{
    FItems.clear();
    FByContents.clear();
}

QString TFacts::Text() const
{
    QString text;
    for (const auto &entry : FItems)
        text += entry.second->ToString() + QLatin1Char('\n');
    return text;
}

} // namespace lx
