#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised for a floating-point operation without a result, such as rounding NaN, an infinity
// or a value beyond the integer range to an integer.
class LX_PLATFORMCORE_EXPORT EInvalidOp : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
