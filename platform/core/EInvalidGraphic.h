#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised when a picture file cannot be read or written, or has an unknown format.
class LX_PLATFORMCORE_EXPORT EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
