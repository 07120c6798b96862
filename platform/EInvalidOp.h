#pragma once

#include "Exception.h"

namespace lx {

// Raised for a floating-point operation without a result, such as rounding NaN, an infinity
// or a value beyond the integer range to an integer.
class EInvalidOp : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
