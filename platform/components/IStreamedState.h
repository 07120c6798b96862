#pragma once

#include "LxPlatformExport.h"

#include <QJsonObject>
#include <QString>

namespace lx {

class TPersistent;

// State of a persistent that its properties do not cover (the items of a list that streams
// them in a form of its own, say). The JSON streamer writes it under the object's own keys
// beside the properties, reads it after them, and copies it after them when a loaded scratch
// object is copied into the real one.
class LX_PLATFORM_EXPORT IStreamedState
{
public:
    virtual ~IStreamedState() = default;

    // True for a key the state uses; the reader accepts such keys beside the properties.
    virtual bool IsStreamedStateKey(const QString &Key) const = 0;
    // Adds the state to Object, leaving out what is empty. Path names Object in the document.
    virtual void WriteStreamedState(QJsonObject &Object, const QString &Path) const = 0;
    // Reads the state from Object; keys that are not there leave it as it is. Raises
    // EReadError with the path of the fault.
    virtual void ReadStreamedState(const QJsonObject &Object, const QString &Path) = 0;
    // Copies the state of Source, an object of the same class.
    virtual void CopyStreamedState(const TPersistent &Source) = 0;
};

} // namespace lx
