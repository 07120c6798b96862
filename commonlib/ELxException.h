#pragma once

#include "Exception.h"

namespace lx {

// Base of the exceptions that the component libraries raise for applications.
class ELxException : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
