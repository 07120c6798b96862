#pragma once

#include "LxPlatformExport.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lx {

class TPersistent;

// Saving and loading persistents and components as JSON documents.
//
// What is written (see TJsonWriter): the streamed Q_PROPERTYs by name, a value left out when
// it equals the value of a pristine instance of the class (made through the class registry,
// RegisterClass<T>()) unless the class has "Q_INVOKABLE bool <Prop>IsStored() const", which
// then decides; enumerations by name, flags and TSet sets (RegisterSetType) as arrays of
// names, colours and other numbers as numbers, nested persistents as objects, collections as
// arrays. An instance whose class is not registered is written in full. A persistent with
// state beyond its properties (IStreamedState) writes, reads and copies it under keys of its
// own beside them; TGCollection's items stream that way, under "Items".
//
// Loading is all or nothing: the document is first loaded into a pristine instance of the
// object's class, and only when that succeeded is the result copied into the object; every
// property the document leaves out takes the pristine value. A document that is not JSON, or
// names an unknown property or class, or holds a value of the wrong type raises EReadError
// with the path of the fault ("Layers[2].Gradient.Direction"), and the object is unchanged.
// The object's class must be registered. Components are marked csLoading while they load and
// receive Loaded afterwards.
LX_PLATFORM_EXPORT QJsonObject SaveToJsonObject(const TPersistent &Instance);
LX_PLATFORM_EXPORT QByteArray SaveToJson(const TPersistent &Instance,
                      QJsonDocument::JsonFormat Format = QJsonDocument::Indented);
LX_PLATFORM_EXPORT void LoadFromJsonObject(TPersistent &Instance, const QJsonObject &Object);
LX_PLATFORM_EXPORT void LoadFromJson(TPersistent &Instance, const QByteArray &Json);

} // namespace lx
