#include "TIEValue.h"

#include "TFact.h"
#include "TIEExpression.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lx {

TIEValue TIEValue::Symbol(const QString &Name)
{
    TIEValue v;
    v.FType = ietSymbol;
    v.FText = Name;
    return v;
}

TIEValue TIEValue::String(const QString &Text)
{
    TIEValue v;
    v.FType = ietString;
    v.FText = Text;
    return v;
}

TIEValue TIEValue::InstanceName(const QString &Name)
{
    TIEValue v;
    v.FType = ietInstanceName;
    v.FText = Name;
    return v;
}

TIEValue TIEValue::Integer(qint64 Value)
{
    TIEValue v;
    v.FType = ietInteger;
    v.FNumber.Integer = Value;
    return v;
}

TIEValue TIEValue::Float(double Value)
{
    TIEValue v;
    v.FType = ietFloat;
    v.FNumber.Float = Value;
    return v;
}

TIEValue TIEValue::Boolean(bool Value)
{
    return Symbol(Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

TIEValue TIEValue::List(TIEValueList Items)
{
    // Multifields are flat, as in CLIPS: a multifield item gives its own items. A list never
    // holds a list, so one level of expansion is enough.
    auto isList = [](const TIEValue &Item) { return Item.FType == ietList; };
    if (std::any_of(Items.begin(), Items.end(), isList)) {
        size_t size = 0;
        for (const TIEValue &item : Items)
            size += isList(item) ? item.Items().size() : 1;
        TIEValueList flat;
        flat.reserve(size);
        for (TIEValue &item : Items) {
            if (isList(item))
                flat.insert(flat.end(), item.Items().begin(), item.Items().end());
            else
                flat.push_back(std::move(item));
        }
        Items = std::move(flat);
    }
    TIEValue v;
    v.FType = ietList;
    v.FObject = std::make_shared<const TIEValueList>(std::move(Items));
    return v;
}

TIEValue TIEValue::FactAddress(std::shared_ptr<TFact> Fact)
{
    TIEValue v;
    v.FType = ietFactAddress;
    v.FObject = std::move(Fact);
    return v;
}

TIEValue TIEValue::ExternalAddress(void *Address)
{
    TIEValue v;
    v.FType = ietExternalAddress;
    v.FNumber.Pointer = Address;
    return v;
}

TIEValue TIEValue::Variable(const QString &Name, bool Multifield)
{
    TIEValue v;
    v.FType = Multifield ? ietMultiVariable : ietVariable;
    v.FText = Name;
    return v;
}

TIEValue TIEValue::FunctionCall(std::shared_ptr<const TIEExpression> Expression)
{
    TIEValue v;
    v.FType = ietFunctionCall;
    v.FObject = std::move(Expression);
    return v;
}

qint64 TIEValue::TruncateFloat(double Value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(Value > -limit && Value < limit))
        return std::numeric_limits<qint64>::min();
    return qint64(Value);
}

qint64 TIEValue::AsInteger() const
{
    if (FType == ietFloat)
        return TruncateFloat(FNumber.Float);
    return FType == ietInteger ? FNumber.Integer : 0;
}

double TIEValue::AsFloat() const
{
    if (FType == ietInteger)
        return double(FNumber.Integer);
    return FType == ietFloat ? FNumber.Float : 0.0;
}

const TIEValueList &TIEValue::Items() const
{
    static const TIEValueList empty;
    if (FType != ietList || !FObject)
        return empty;
    return *static_cast<const TIEValueList *>(FObject.get());
}

std::shared_ptr<TFact> TIEValue::Fact() const
{
    if (FType != ietFactAddress)
        return nullptr;
    return std::const_pointer_cast<TFact>(std::static_pointer_cast<const TFact>(FObject));
}

std::shared_ptr<const TIEExpression> TIEValue::Expression() const
{
    if (FType != ietFunctionCall)
        return nullptr;
    return std::static_pointer_cast<const TIEExpression>(FObject);
}

QString TIEValue::FormatFloat(double Value)
{
    if (std::isnan(Value))
        return QStringLiteral("nan");
    if (std::isinf(Value))
        return Value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", Value);
    QString text = QString::fromLatin1(buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString TIEValue::QuoteString(const QString &Text)
{
    QString result;
    result.reserve(Text.size() + 2);
    result += QLatin1Char('"');
    for (QChar c : Text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        result += c;
    }
    result += QLatin1Char('"');
    return result;
}

static QString ListText(const TIEValueList &Items, bool Display)
{
    QString text = QStringLiteral("(");
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i)
            text += QLatin1Char(' ');
        const TIEValue &item = Items[i];
        if (Display && item.Type() == ietString)
            text += QLatin1Char('"') + item.Text() + QLatin1Char('"');
        else
            text += item.ToString();
    }
    return text + QLatin1Char(')');
}

QString TIEValue::ToString() const
{
    switch (FType) {
    case ietVoid: return QString();
    case ietSymbol: return FText;
    case ietString: return QuoteString(FText);
    case ietInstanceName: return QLatin1Char('[') + FText + QLatin1Char(']');
    case ietInteger: return QString::number(FNumber.Integer);
    case ietFloat: return FormatFloat(FNumber.Float);
    case ietList: return ListText(Items(), false);
    case ietFactAddress: {
        auto fact = Fact();
        return QStringLiteral("<Fact-%1>").arg(fact ? fact->ID() : 0);
    }
    case ietExternalAddress:
        return QStringLiteral("<Pointer-%1>").arg(quintptr(FNumber.Pointer), 0, 16);
    case ietVariable: return QLatin1Char('?') + FText;
    case ietMultiVariable: return QStringLiteral("$?") + FText;
    case ietFunctionCall: {
        auto expression = Expression();
        return expression ? expression->ToString() : QString();
    }
    default: return FText;
    }
}

QString TIEValue::ToDisplayString() const
{
    if (FType == ietString || FType == ietSymbol)
        return FText;
    if (FType == ietList)
        return ListText(Items(), true);
    return ToString();
}

bool TIEValue::operator==(const TIEValue &Other) const
{
    if (FType != Other.FType)
        return false;
    switch (FType) {
    case ietVoid: return true;
    case ietInteger: return FNumber.Integer == Other.FNumber.Integer;
    case ietFloat: return FNumber.Float == Other.FNumber.Float;
    case ietExternalAddress: return FNumber.Pointer == Other.FNumber.Pointer;
    case ietList: return Items() == Other.Items();
    case ietFactAddress: return FObject == Other.FObject;
    case ietFunctionCall: return ToString() == Other.ToString();
    default:
        // Copies of one symbol share their text, which makes the common case cheap.
        return FText.size() == Other.FText.size()
               && (FText.constData() == Other.FText.constData() || FText == Other.FText);
    }
}

size_t TIEValue::Hash() const
{
    size_t seed = size_t(FType) * 1000003u;
    switch (FType) {
    case ietInteger: return seed ^ qHash(FNumber.Integer);
    case ietFloat: return seed ^ qHash(FNumber.Float);
    case ietList: {
        for (const TIEValue &item : Items())
            seed = seed * 31 + item.Hash();
        return seed;
    }
    case ietFactAddress: return seed ^ qHash(quintptr(FObject.get()));
    case ietExternalAddress: return seed ^ qHash(quintptr(FNumber.Pointer));
    default: return seed ^ qHash(FText);
    }
}

} // namespace lx
