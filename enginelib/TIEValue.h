#pragma once

#include "IETypes.h"

#include <QString>

#include <memory>
#include <vector>

namespace lx {

class TFact;
class TIEExpression;
class TIEValue;

using TIEValueList = std::vector<TIEValue>;

// One value of the engine's language: a symbol, string, integer, float, multifield (list),
// fact address, external address, a variable name, a function call kept for later
// evaluation, or void. Values are small and copied freely; lists and objects are shared.
class TIEValue
{
public:
    TIEValue() = default;

    static TIEValue Symbol(const QString &Name);
    static TIEValue String(const QString &Text);
    static TIEValue Integer(qint64 Value);
    static TIEValue Float(double Value);
    static TIEValue Boolean(bool Value);
    static TIEValue List(TIEValueList Items);
    static TIEValue FactAddress(std::shared_ptr<TFact> Fact);
    static TIEValue ExternalAddress(void *Address);
    static TIEValue Variable(const QString &Name, bool Multifield = false);
    static TIEValue FunctionCall(std::shared_ptr<const TIEExpression> Expression);
    static TIEValue InstanceName(const QString &Name);

    TIEType Type() const { return FType; }
    bool IsVoid() const { return FType == ietVoid; }
    bool IsNumber() const { return FType == ietInteger || FType == ietFloat; }
    bool IsLexeme() const { return FType == ietSymbol || FType == ietString || FType == ietInstanceName; }
    bool IsSymbol(const QString &Name) const { return FType == ietSymbol && FText == Name; }
    bool IsFalse() const { return IsSymbol(QStringLiteral("FALSE")); }
    bool IsTrue() const { return !IsFalse(); }

    const QString &Text() const { return FText; }
    qint64 AsInteger() const;
    double AsFloat() const;
    const TIEValueList &Items() const;
    int Count() const { return FType == ietList ? int(Items().size()) : 1; }
    std::shared_ptr<TFact> Fact() const;
    void *External() const { return FNumber.Pointer; }
    std::shared_ptr<const TIEExpression> Expression() const;

    // The text the engine prints for the value: strings quoted, lists in parentheses.
    QString ToString() const;
    // The text printout writes: strings and symbols bare, lists as in ToString.
    QString ToDisplayString() const;
    // Floats as the engine prints them: 15 significant digits, always with a point or exponent.
    // Value without its fraction; out of range or NaN gives the lowest integer, as the
    // processor's own conversion does.
    static qint64 TruncateFloat(double Value);
    static QString FormatFloat(double Value);
    static QString QuoteString(const QString &Text);

    // Same type and same value (the meaning of eq); integers and floats differ.
    bool operator==(const TIEValue &Other) const;
    bool operator!=(const TIEValue &Other) const { return !(*this == Other); }
    size_t Hash() const;

private:
    TIEType FType = ietVoid;
    union {
        qint64 Integer;
        double Float;
        void *Pointer;
    } FNumber{0};
    QString FText;
    std::shared_ptr<const void> FObject;
};

using IIEValue = std::shared_ptr<TIEValue>;

// The symbol nil and the empty multifield.
inline const TIEValue FCNil = TIEValue::Symbol(QStringLiteral("nil"));
inline const TIEValue FCNilList = TIEValue::List({});

// Hashes values for unordered containers.
struct TIEValueHash
{
    size_t operator()(const TIEValue &Value) const { return Value.Hash(); }
};

} // namespace lx
