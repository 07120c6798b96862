#pragma once

#include "LxPlatformcoreExport.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace lx {

// Base of the platform's exceptions: a message shown to a person.
class LX_PLATFORMCORE_EXPORT Exception : public std::exception
{
public:
    explicit Exception(const QString &Message);
    const QString &Message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Raised when a value cannot be converted or assigned (including Assign between classes).
class LX_PLATFORMCORE_EXPORT EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// Raised for an index outside a list or collection.
class LX_PLATFORMCORE_EXPORT EListError : public Exception
{
public:
    using Exception::Exception;
};

// Raised when an operation is not allowed in the object's present state.
class LX_PLATFORMCORE_EXPORT EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

// Raised when an operation would need more memory than there is, before anything changed.
class LX_PLATFORMCORE_EXPORT EOutOfMemory : public Exception
{
public:
    using Exception::Exception;
};

} // namespace lx
