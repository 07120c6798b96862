// How a chart value collection writes and reads its values.

#include "TLxChartValues.h"

#include "EReadError.h"
#include "ILxChartValuesOwner.h"
#include "PersistentProperties.h"
#include "TJsonReader.h"
#include "TJsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace lx {

namespace {

const QString NumbersKey = QStringLiteral("Numbers");
const QString CaptionKey = QStringLiteral("Caption");
const QString ColorKey = QStringLiteral("Color");
const QString TagKey = QStringLiteral("Tag");
const QString VisibleKey = QStringLiteral("Visible");
const QString SelectedKey = QStringLiteral("Selected");
const QString NaNText = QStringLiteral("NaN");
const QString InfinityText = QStringLiteral("Infinity");
const QString MinusInfinityText = QStringLiteral("-Infinity");

QString Join(const QString &Path, const QString &Name)
{
    return Path + QLatin1Char('.') + Name;
}

QString Indexed(const QString &Path, qsizetype Index)
{
    return Path + QStringLiteral("[%1]").arg(Index);
}

QJsonValue EncodeNumber(double Number)
{
    if (std::isfinite(Number))
        return Number;
    if (std::isnan(Number))
        return NaNText;
    return Number > 0 ? InfinityText : MinusInfinityText;
}

double DecodeNumber(const QJsonValue &Value, const QString &Path)
{
    if (Value.isDouble())
        return Value.toDouble();
    const QString text = Value.toString();
    if (text == NaNText)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == InfinityText)
        return std::numeric_limits<double>::infinity();
    if (text == MinusInfinityText)
        return -std::numeric_limits<double>::infinity();
    throw EReadError(Path, QStringLiteral("a number, \"NaN\", \"Infinity\" or \"-Infinity\" was expected"));
}

bool ReadBool(const QJsonValue &Value, const QString &Path)
{
    if (!Value.isBool())
        throw EReadError(Path, QStringLiteral("a boolean was expected"));
    return Value.toBool();
}

double ReadInteger(const QJsonValue &Value, const QString &Path, double Min, double Max)
{
    const double number = Value.toDouble();
    if (!Value.isDouble() || std::trunc(number) != number)
        throw EReadError(Path, QStringLiteral("an integer was expected"));
    if (number < Min || number > Max)
        throw EReadError(Path, QStringLiteral("%1 is out of range").arg(number, 0, 'g', 17));
    return number;
}

// True when the value class has streamed properties of its own beyond the fields above.
bool HasOwnProperties(const TLxChartValue &Pristine)
{
    return !StreamedProperties(Pristine).empty();
}

} // namespace

QJsonArray TLxChartValues::WriteStreamedItems(const QString &Path) const
{
    std::unique_ptr<TGCollectionItem> pristine = const_cast<TLxChartValues *>(this)->CreateItem();
    auto *pristineValue = static_cast<TLxChartValue *>(pristine.get());
    const TLxChartValue *withProperties = HasOwnProperties(*pristineValue) ? pristineValue : nullptr;
    QJsonArray items;
    for (int i = 0; i < Count(); ++i)
        items.append(WriteStreamedValue(*static_cast<const TLxChartValue *>(ItemAt(i)), withProperties,
                                        Indexed(Path, i)));
    return items;
}

QJsonObject TLxChartValues::WriteStreamedValue(const TLxChartValue &Item, const TLxChartValue *Pristine,
                                               const QString &Path) const
{
    QJsonObject object = Pristine ? TJsonWriter().Write(Item, Pristine, Path) : QJsonObject();
    // One number per dimension: a number the value lacks is a gap, one beyond the dimensions
    // is no part of the chart.
    QJsonArray numbers;
    for (int i = 0; i < FNumDimensions; ++i)
        numbers.append(EncodeNumber(Item.NumberOrGap(i)));
    object.insert(NumbersKey, numbers);
    const QString caption = Item.Caption();
    if (!caption.isEmpty())
        object.insert(CaptionKey, caption);
    if (Item.IsColorStored())
        object.insert(ColorKey, Item.Color().Value());
    if (Item.Tag() != 0)
        object.insert(TagKey, Item.Tag());
    if (!Item.Visible())
        object.insert(VisibleKey, false);
    if (Item.Selected())
        object.insert(SelectedKey, true);
    return object;
}

void TLxChartValues::ReadStreamedItem(const QJsonValue &Value, const QString &Path)
{
    if (!Value.isObject())
        throw EReadError(Path, QStringLiteral("an object was expected"));
    const QJsonObject object = Value.toObject();
    TLxChartValue &item = *static_cast<TLxChartValue *>(TGCollection::Add());
    QJsonObject others;
    TLxChartValueOptions options = item.Options();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString &key = it.key();
        const QString path = Join(Path, key);
        if (key == NumbersKey) {
            ReadStreamedNumbers(item, it.value(), path);
        } else if (key == CaptionKey) {
            if (!it.value().isString())
                throw EReadError(path, QStringLiteral("a string was expected"));
            item.SetCaption(it.value().toString());
        } else if (key == ColorKey) {
            item.SetColor(TColor(std::int32_t(ReadInteger(it.value(), path, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()))));
        } else if (key == TagKey) {
            item.SetTag(int(ReadInteger(it.value(), path, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max())));
        } else if (key == VisibleKey) {
            options.Set(cvoVisible, ReadBool(it.value(), path));
        } else if (key == SelectedKey) {
            options.Set(cvoSelected, ReadBool(it.value(), path));
        } else {
            others.insert(key, it.value());
        }
    }
    item.SetOptions(options);
    if (!others.isEmpty())
        TJsonReader().Read(item, others, Path);
}

void TLxChartValues::ReadStreamedNumbers(TLxChartValue &Item, const QJsonValue &Numbers, const QString &Path)
{
    if (!Numbers.isArray())
        throw EReadError(Path, QStringLiteral("an array of numbers was expected"));
    const QJsonArray numbers = Numbers.toArray();
    // A value has one number per dimension of its collection, as it is written.
    if (numbers.size() != FNumDimensions)
        throw EReadError(Path, QStringLiteral("%1 numbers were expected, found %2")
                                   .arg(FNumDimensions).arg(numbers.size()));
    if (numbers.size() != Item.ValueCount())
        Item.Resize(int(numbers.size()));
    double *values = Item.Numbers();
    for (qsizetype i = 0; i < numbers.size(); ++i)
        values[i] = DecodeNumber(numbers.at(i), Indexed(Path, i));
    MetaDataOutdated();
}

void TLxChartValues::CopyStreamedState(const TPersistent &Source)
{
    TGCollection::CopyStreamedState(Source);
    if (!FChart)
        Loaded();
}

} // namespace lx
