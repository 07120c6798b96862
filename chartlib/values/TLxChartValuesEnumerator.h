#pragma once

#include "LxChartlibExport.h"

#include <cstddef>

namespace lx {

class TLxChartValue;
class TLxChartValues;

// Walks the items of a value collection in index order.
class LX_CHARTLIB_EXPORT TLxChartValuesEnumerator
{
public:
    explicit TLxChartValuesEnumerator(const TLxChartValues *Values) : FValues(Values) { }

    TLxChartValue *GetCurrent() const;
    TLxChartValue *Current() const { return GetCurrent(); }
    bool MoveNext();

    // Range-for support: for (TLxChartValue *v : Values) …
    TLxChartValuesEnumerator &begin()
    {
        MoveNext();
        return *this;
    }
    std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const;
    void operator++() { MoveNext(); }
    TLxChartValue *operator*() const { return GetCurrent(); }

private:
    const TLxChartValues *FValues;
    int FIndex = -1;
};

} // namespace lx
