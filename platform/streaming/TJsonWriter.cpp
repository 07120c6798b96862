/*
 * Turns a tree of persistents into JSON, leaving out what a defaults object already holds. Write
 * gathers the properties of one object, SaveProperty decides whether each goes in, and Encode or
 * WriteNested makes its value. WriteNested comes back to Write for a sub-object and, through
 * WriteCollection, for each item of a collection. The path grows at every level so that an error
 * can name its place, and FDepth, the one field kept between calls, bounds the nesting.
 */
#include "TJsonWriter.h"

#include "Exception.h"
#include "IStreamableCollection.h"
#include "IStreamedState.h"
#include "PersistentProperties.h"
#include "TColor.h"
#include "TComponent.h"
#include "TPersistent.h"
#include "TStrings.h"

#include <QMetaEnum>
#include <QStringList>

#include <memory>

namespace lx {

namespace {

QString Join(const QString &Path, const QString &Name)
{
    return Path.isEmpty() ? Name : Path + QLatin1Char('.') + Name;
}

// A key is listed when all its bits are set, so a combined key appears beside its parts: with A=1,
// B=2 and AB=3, the value 3 gives all three names and the value 1 gives only A. A key of 0 is
// passed over because it would match every value.
QJsonArray FlagNames(const QMetaEnum &Enum, int Value)
{
    QJsonArray names;
    for (int i = 0; i < Enum.keyCount(); ++i) {
        const int key = Enum.value(i);
        if (key != 0 && (Value & key) == key)
            names.append(QString::fromLatin1(Enum.key(i)));
    }
    return names;
}

bool IsNumber(QMetaType Type)
{
    switch (Type.id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QJsonObject TJsonWriter::Write(const TPersistent &Instance, const TPersistent *Defaults,
                               const QString &Path)
{
    QJsonObject object;
    if (auto component = dynamic_cast<const TComponent *>(&Instance);
        component && !component->Name().isEmpty())
        object.insert(QStringLiteral("Name"), component->Name());
    for (const QMetaProperty &property : StreamedProperties(Instance))
        SaveProperty(object, Instance, Defaults, property, Join(Path, QLatin1String(property.name())));
    // Comes last, so the state is added to an object that already holds the name and the
    // properties.
    if (auto state = dynamic_cast<const IStreamedState *>(&Instance))
        state->WriteStreamedState(object, Path);
    return object;
}

void TJsonWriter::SaveProperty(QJsonObject &Object, const TPersistent &Instance,
                                const TPersistent *Defaults, const QMetaProperty &Property,
                                const QString &Path)
{
    const QString name = QString::fromLatin1(Property.name());
    const QVariant value = ReadProperty(Instance, Property);
    // 0 leaves the property out and 1 writes it even when it equals the default; any other result
    // leaves the choice to the comparison with Defaults.
    const int storedTest = StoredTest(Instance, Property);
    if (storedTest == 0)
        return;
    if (IsNestedProperty(Property)) {
        TPersistent *nested = NestedPersistent(value);
        TPersistent *nestedDefaults = Defaults ? NestedPersistent(ReadProperty(*Defaults, Property)) : nullptr;
        if (!nested)
            return;
        const QJsonValue written = WriteNested(nested, nestedDefaults, Path);
        // The defaults are written against themselves to get the form an unchanged object would
        // have. If nothing differs both sides come out alike, for example as two empty objects,
        // and the property is left out.
        const bool isDefault = Defaults && nestedDefaults
                               && written == WriteNested(nestedDefaults, nestedDefaults, Path);
        if (storedTest == 1 || !isDefault)
            Object.insert(name, written);
        return;
    }
    const QJsonValue written = Encode(Property, value, Path);
    // The JSON forms are compared, not the variants, so two values that stream alike count as
    // equal. Without Defaults the test stops before anything is read from it.
    if (storedTest == 1 || !Defaults || written != Encode(Property, ReadProperty(*Defaults, Property), Path))
        Object.insert(name, written);
}

QJsonValue TJsonWriter::WriteNested(TPersistent *Nested, TPersistent *Defaults, const QString &Path)
{
    if (IStreamableCollection *collection = AsCollection(Nested))
        return WriteCollection(*collection, Path);
    if (TStrings *strings = AsStrings(Nested))
        return QJsonArray::fromStringList(strings->ToStringList());
    // Levels 1 to 64 pass and the 65th raises, which ends a cycle of objects before it exhausts
    // the stack.
    if (++FDepth > MaxDepth)
        throw EConvertError(QStringLiteral("%1: the objects nest too deep (do they form a cycle?)").arg(Path));
    QJsonObject object = Write(*Nested, Defaults, Path);
    --FDepth;
    return object;
}

QJsonArray TJsonWriter::WriteCollection(const IStreamableCollection &Collection, const QString &Path)
{
    QJsonArray items;
    const QString defaultClass = Collection.StreamItemClassName();
    for (int i = 0; i < Collection.StreamItemCount(); ++i) {
        const TPersistent *item = Collection.StreamItem(i);
        const QString className = item->ClassName();
        // Each item is compared with a fresh one of its own class, not of the collection's item
        // class, so a derived item leaves out its own defaults too. The fresh item lives for one
        // turn of the loop.
        std::unique_ptr<TPersistent> pristine = Collection.StreamPristineItem(className);
        QJsonObject object = Write(*item, pristine.get(), Path + QStringLiteral("[%1]").arg(i));
        if (className != defaultClass)
            object.insert(QStringLiteral("Class"), className);
        items.append(object);
    }
    return items;
}

QJsonValue TJsonWriter::Encode(const QMetaProperty &Property, const QVariant &Value,
                               const QString &Path)
{
    const QMetaType type = Property.metaType();
    if (Property.isEnumType()) {
        const QMetaEnum meta = Property.enumerator();
        const int ordinal = Value.toInt();
        if (meta.isFlag())
            return FlagNames(meta, ordinal);
        const char *key = meta.valueToKey(ordinal);
        if (key)
            return QString::fromLatin1(key);
        // A value that no key names keeps its number.
        return ordinal;
    }
    // A colour streams as its integer, 0x00BBGGRR.
    if (type == QMetaType::fromType<TColor>())
        return Value.value<TColor>().Value();
    if (IsSetType(type))
        return QJsonArray::fromStringList(Value.value<QStringList>());
    if (type.id() == QMetaType::Bool)
        return Value.toBool();
    if (IsNumber(type))
        return Value.toDouble();
    if (type.id() == QMetaType::QString)
        return Value.toString();
    if (type.id() == QMetaType::QStringList)
        return QJsonArray::fromStringList(Value.toStringList());
    // Has to stay behind the typed branches: numbers convert to strings as well and would
    // otherwise be written as text.
    if (Value.canConvert<QString>())
        return Value.toString();
    throw EConvertError(QStringLiteral("%1: a value of type %2 cannot be streamed")
                            .arg(Path, QString::fromLatin1(type.name())));
}

} // namespace lx
