#pragma once

#include "LxCommonlibExport.h"

#include "Exception.h"

namespace lx {

// Base of the exceptions that the component libraries raise for applications.
class LX_COMMONLIB_EXPORT ELxException : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
