#pragma once

#include "TLxChartValuesEnumerator.h"

namespace lx {

// The collection enumerator with Current typed as the collection's value class.
template<class TValue>
class TLxTypedChartValuesEnumerator : public TLxChartValuesEnumerator
{
public:
    using TLxChartValuesEnumerator::TLxChartValuesEnumerator;

    TValue *GetCurrent() const { return static_cast<TValue *>(TLxChartValuesEnumerator::GetCurrent()); }
    TValue *Current() const { return GetCurrent(); }
    TLxTypedChartValuesEnumerator &begin()
    {
        MoveNext();
        return *this;
    }
    TValue *operator*() const { return GetCurrent(); }
};

} // namespace lx
