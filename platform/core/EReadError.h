#pragma once

#include "LxPlatformcoreExport.h"

#include "Exception.h"

namespace lx {

// Raised when a stream cannot be read: a malformed document, an unknown property or class,
// a value of the wrong type. Path names the place ("Layers[2].Gradient.Direction"; empty
// for the document as a whole) and the message starts with it.
class LX_PLATFORMCORE_EXPORT EReadError : public Exception
{
public:
    EReadError(const QString &APath, const QString &Problem)
        : Exception(APath.isEmpty() ? Problem : APath + QStringLiteral(": ") + Problem),
          FPath(APath)
    {
    }
    const QString &Path() const { return FPath; }

private:
    QString FPath;
};

} // namespace lx
