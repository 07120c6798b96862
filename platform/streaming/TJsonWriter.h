#pragma once

#include "LxPlatformExport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QString>

namespace lx {

class IStreamableCollection;
class TPersistent;

// Writes a persistent as a JSON object of its streamed properties (see StreamedProperties):
// a value equal to the one Defaults holds is left out unless the class's
// "<Prop>IsStored()" test decides; enumerations as their names, flags and sets as arrays of
// names, nested persistents as objects (left out when nothing in them differs), collections
// as arrays of item objects with a "Class" key where an item's class is not the item class,
// string lists as arrays of strings, a component's Name under "Name". Without Defaults every
// value is written. Pointers to components that are not sub-components are references and
// are not written (see NestedPersistent).
//
// A property of a type that has no JSON form raises EConvertError naming the property.
class LX_PLATFORM_EXPORT TJsonWriter
{
public:
    QJsonObject Write(const TPersistent &Instance, const TPersistent *Defaults,
                      const QString &Path = QString());

private:
    void SaveProperty(QJsonObject &Object, const TPersistent &Instance,
                       const TPersistent *Defaults, const QMetaProperty &Property,
                       const QString &Path);
    QJsonValue WriteNested(TPersistent *Nested, TPersistent *Defaults, const QString &Path);
    QJsonArray WriteCollection(const IStreamableCollection &Collection, const QString &Path);
    QJsonValue Encode(const QMetaProperty &Property, const QVariant &Value, const QString &Path);

    static constexpr int MaxDepth = 64;
    int FDepth = 0;
};

} // namespace lx
