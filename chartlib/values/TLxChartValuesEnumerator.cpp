#include "TLxChartValuesEnumerator.h"

#include "TLxChartValues.h"

namespace lx {

TLxChartValue *TLxChartValuesEnumerator::GetCurrent() const
{
    return FValues->Items(FIndex);
}

bool TLxChartValuesEnumerator::MoveNext()
{
    if (FIndex < FValues->Count())
        ++FIndex;
    return FIndex < FValues->Count();
}

bool TLxChartValuesEnumerator::operator!=(std::nullptr_t) const
{
    return FIndex < FValues->Count();
}

} // namespace lx
