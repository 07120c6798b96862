#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised when an object is taken as a class it is not of.
class LX_PLATFORMCORE_EXPORT EInvalidCast : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
