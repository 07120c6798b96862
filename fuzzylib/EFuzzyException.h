#pragma once

#include "LxFuzzylibExport.h"

#include <Exception.h>

namespace lx {

// A fuzzy set or expression that cannot be built. Position is the offset (from 0) in the
// expression text where the fault was found, -1 when it is not about a text.
class LX_FUZZYLIB_EXPORT EFuzzyException : public Exception
{
public:
    explicit EFuzzyException(const QString &Message, int Position = -1)
        : Exception(Message), FPosition(Position)
    {
    }
    int Position() const { return FPosition; }

private:
    int FPosition;
};

} // namespace lx
