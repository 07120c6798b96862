#pragma once

#include "LxPlatformExport.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <unordered_set>
#include <vector>

namespace lx {

class IStreamableCollection;
class IStreamedState;
class TComponent;
class TPersistent;
class TStrings;

// Reads a JSON object written by TJsonWriter into a persistent, in place: every key must
// name a streamed property (or be "Name" of a component, or "Class" naming the object's own
// class), properties are set in declaration order, nested persistents are loaded into the
// objects their properties return, collections are cleared and refilled. Keys that are not
// there leave their properties alone.
//
// Any fault raises EReadError whose Path names the place, for example
// "Layers[2].Gradient.Direction"; errors that setters raise are passed on with the path of
// their property. The object may then be half loaded: load into a scratch object first (as
// LoadFromJson does).
//
// Every component met is marked csLoading; FinishLoading calls their Loaded, in the order
// they were met.
class LX_PLATFORM_EXPORT TJsonReader
{
public:
    void Read(TPersistent &Instance, const QJsonObject &Object, const QString &Path = QString());
    void FinishLoading();

private:
    void CheckKeys(const TPersistent &Instance, const std::vector<QMetaProperty> &Properties,
                   const QJsonObject &Object, const QString &Path) const;
    void ReadName(TComponent &Component, const QJsonValue &Value, const QString &Path);
    void LoadProperty(TPersistent &Instance, const QMetaProperty &Property,
                      const QJsonValue &Value, const QString &Path);
    void ReadCollection(IStreamableCollection &Collection, const QJsonValue &Value,
                        const QString &Path);
    void ReadState(IStreamedState &State, const QJsonObject &Object, const QString &Path);
    void ReadStrings(TStrings &Strings, const QJsonValue &Value, const QString &Path);
    void ReadItem(IStreamableCollection &Collection, const QJsonValue &Value, const QString &Path);
    QVariant Decode(const QMetaProperty &Property, const QJsonValue &Value,
                    const QString &Path) const;
    void StartLoading(TPersistent &Instance);

    std::vector<TComponent *> FLoading;
    // The same components, to find one among many at once.
    std::unordered_set<const TComponent *> FLoadingSet;
};

} // namespace lx
