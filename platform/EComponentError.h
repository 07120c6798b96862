#pragma once

#include "Exception.h"

namespace lx {

// Raised for an invalid or duplicate component name.
class EComponentError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
