#pragma once

#include "LxEnginelibExport.h"

#include "TFact.h"

#include <map>
#include <unordered_map>

namespace lx {

// The facts of an engine, by fact index (assertion order), with a table of their contents
// for the duplicate check.
class LX_ENGINELIB_EXPORT TFacts
{
public:
    int Count() const { return int(FItems.size()); }
    IFact GetFactByID(qint64 ID) const;
    // The fact at Index in fact-base order.
    IFact Get(int Index) const;
    // The fact with the same template and values, if there is one.
    IFact Find(const TFact &Model) const;
    void Add(const IFact &Fact);
    bool Remove(const IFact &Fact);
    void Clear();
    const std::map<qint64, IFact> &Items() const { return FItems; }
    // Every fact as the facts command lists it, one a line.
    QString Text() const;

private:
    std::map<qint64, IFact> FItems;
    std::unordered_multimap<size_t, IFact> FByContents;
};

} // namespace lx
