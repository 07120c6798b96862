#pragma once

#include "Exception.h"

namespace lx {

// Raised by the integer division helpers for a zero divisor.
class EDivByZero : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
