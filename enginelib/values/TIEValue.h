#pragma once

#include "LxEnginelibExport.h"

#include "IETypes.h"

#include <QHashFunctions>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace lx {

class TFact;
class TFuzzyValue;
class TIEExpression;
class TIEValue;

using TIEValueList = std::vector<TIEValue>;

// One value of the engine's language: a symbol, string, integer, float, multifield (list),
// fact address, external address, a variable name, a function call kept for later
// evaluation, or void. A value is 16 bytes: its type and either a number or a pointer to
// shared, reference-counted data. Texts are interned, so copies of a symbol share one atom
// and compare and hash by address; lists, facts and expressions are shared.
class LX_ENGINELIB_EXPORT TIEValue
{
public:
    TIEValue() noexcept = default;
    TIEValue(const TIEValue &Other) noexcept : FType(Other.FType), FData(Other.FData) { Retain(); }
    TIEValue(TIEValue &&Other) noexcept : FType(Other.FType), FData(Other.FData) { Other.Forget(); }
    TIEValue &operator=(const TIEValue &Other) noexcept
    {
        Other.Retain();
        Release();
        FType = Other.FType;
        FData = Other.FData;
        return *this;
    }
    TIEValue &operator=(TIEValue &&Other) noexcept
    {
        if (this != &Other) {
            Release();
            FType = Other.FType;
            FData = Other.FData;
            Other.Forget();
        }
        return *this;
    }
    ~TIEValue() { Release(); }

    static TIEValue Symbol(const QString &Name);
    static TIEValue String(const QString &Text);
    static TIEValue Integer(qint64 Value);
    static TIEValue Float(double Value);
    static TIEValue Boolean(bool Value);
    static TIEValue List(TIEValueList Items);
    static TIEValue FactAddress(std::shared_ptr<TFact> Fact);
    static TIEValue FactAddress(const TFact &Fact);
    static TIEValue ExternalAddress(void *Address);
    static TIEValue Variable(const QString &Name, bool Multifield = false);
    static TIEValue FunctionCall(std::shared_ptr<const TIEExpression> Expression);
    static TIEValue InstanceName(const QString &Name);
    static TIEValue Fuzzy(std::shared_ptr<const TFuzzyValue> Value);

    TIEType Type() const { return FType; }
    bool IsVoid() const { return FType == ietVoid; }
    bool IsNumber() const { return FType == ietInteger || FType == ietFloat; }
    bool IsLexeme() const { return FType == ietSymbol || FType == ietString || FType == ietInstanceName; }
    bool IsSymbol(const QString &Name) const { return FType == ietSymbol && Text() == Name; }
    bool IsFalse() const;
    bool IsTrue() const { return !IsFalse(); }

    const QString &Text() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    const TIEValueList &Items() const;
    int Count() const { return FType == ietList ? int(Items().size()) : 1; }
    std::shared_ptr<TFact> Fact() const;
    // The fact of a fact address without taking a reference to it.
    TFact *FactPointer() const;
    void *External() const { return FType == ietExternalAddress ? FData.Pointer : nullptr; }
    std::shared_ptr<const TIEExpression> Expression() const;
    // The fuzzy value of a value of type fuzzy, else null.
    const TFuzzyValue *FuzzyValue() const;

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
    bool operator==(const TIEValue &Other) const
    {
        if (FType != Other.FType)
            return false;
        if (FData.Integer == Other.FData.Integer && FType != ietFloat)
            return true;   // same number, same atom or same shared object
        return EqualsSlow(Other);
    }
    bool operator!=(const TIEValue &Other) const { return !(*this == Other); }
    size_t Hash() const
    {
        if (IsText(FType))
            return size_t(FType) * 1000003u ^ FData.Shared->Hash;
        if (FType == ietInteger)
            return size_t(FType) * 1000003u ^ qHash(FData.Integer);
        return HashSlow();
    }

    // A text held by many values at once stops being counted and stays: its atom costs less
    // than the values that made it so, and copies of common symbols then change no count.
    static constexpr int CountedLimit = 128;
    static constexpr int Uncounted = 1 << 30;
    static constexpr int UncountedFloor = 1 << 29;

    // The shared part of a value: its reference count and, for a text, the text's hash.
    struct TShared
    {
        std::atomic<int> References{1};
        size_t Hash = 0;
    };

private:
    static constexpr quint32 SharedTypes = (1u << ietSymbol) | (1u << ietString) | (1u << ietInstanceName)
        | (1u << ietVariable) | (1u << ietMultiVariable) | (1u << ietList) | (1u << ietFactAddress)
        | (1u << ietFunctionCall) | (1u << ietFuzzy);
    static bool IsText(TIEType Type)
    {
        constexpr quint32 texts = (1u << ietSymbol) | (1u << ietString) | (1u << ietInstanceName)
            | (1u << ietVariable) | (1u << ietMultiVariable);
        return unsigned(Type) < 32 && (texts >> unsigned(Type) & 1u);
    }
    size_t HashSlow() const;
    bool IsShared() const { return unsigned(FType) < 32 && (SharedTypes >> unsigned(FType) & 1u); }
    void Retain() const noexcept
    {
        if (!IsShared())
            return;
        std::atomic<int> &references = FData.Shared->References;
        if (!IsText(FType)) {
            references.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        if (references.load(std::memory_order_relaxed) >= UncountedFloor)
            return;
        if (references.fetch_add(1, std::memory_order_relaxed) + 1 >= CountedLimit)
            references.store(Uncounted, std::memory_order_relaxed);
    }
    void Release() noexcept
    {
        if (!IsShared())
            return;
        if (IsText(FType) && FData.Shared->References.load(std::memory_order_relaxed) >= UncountedFloor)
            return;
        DropReference();
    }
    void Forget() noexcept
    {
        FType = ietVoid;
        FData.Integer = 0;
    }
    void DropReference() noexcept;
    bool EqualsSlow(const TIEValue &Other) const;
    static TIEValue FromText(TIEType Type, const QString &Text);

    TIEType FType = ietVoid;
    union {
        qint64 Integer;
        double Float;
        void *Pointer;
        TShared *Shared;
    } FData{0};
};

using IIEValue = std::shared_ptr<TIEValue>;

// The symbol nil and the empty multifield.
inline const TIEValue FCNil = TIEValue::Symbol(QStringLiteral("nil"));
inline const TIEValue FCNilList = TIEValue::List({});

// Hashes values for unordered containers.
struct LX_ENGINELIB_EXPORT TIEValueHash
{
    size_t operator()(const TIEValue &Value) const { return Value.Hash(); }
};

} // namespace lx
