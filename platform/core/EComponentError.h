#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised for an invalid or duplicate component name.
class LX_PLATFORMCORE_EXPORT EComponentError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
