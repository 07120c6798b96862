#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised by the integer division helpers for a zero divisor.
class LX_PLATFORMCORE_EXPORT EDivByZero : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
