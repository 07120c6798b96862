#pragma once

#include "Exception.h"

namespace lx {

// Raised when a picture file cannot be read or written, or has an unknown format.
class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
