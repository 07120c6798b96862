/*
 * Makes, reads, prints, compares and hashes the engine's values, and frees the data they share. A
 * factory stores a number or pointer in the value itself, or a counted block whose first reference
 * the value takes over. Texts go through one locked table, so equal texts share an atom whatever
 * their type. A fact points back to its address block, so that repeated addresses of it share that
 * block. When a value lets go, DropReference picks the way to free its block by the value's type.
 */
#include "TIEValue.h"

#include "TFuzzyValue.h"

#include "TFact.h"
#include "TIEExpression.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

namespace lx {

namespace {

// An interned text. The table does not count as a reference: the last value to let go of an
// atom takes it out of the table, under the table's lock, so that no lookup can find it then.
struct TAtom : TIEValue::TShared
{
    QString Text;
};

struct TListData : TIEValue::TShared
{
    TIEValueList Items;
};

struct TObjectData : TIEValue::TShared
{
    // The object's type is erased: only the value's FType tells a fact from an expression or a
    // fuzzy value, so readers check it before they cast.
    std::shared_ptr<const void> Object;
};

struct TAtomTable
{
    std::mutex Lock;
    QHash<QString, TAtom *> Atoms;
};

TAtomTable &Atoms()
{
    // Never destroyed: values in static storage may outlive any other object.
    static auto *table = new TAtomTable;
    return *table;
}

TAtom *Intern(const QString &Text)
{
    TAtomTable &table = Atoms();
    std::lock_guard<std::mutex> guard(table.Lock);
    // For a new text operator[] adds a null entry, which the else branch fills. A new atom starts
    // with one reference, the caller's; a found one gains it here, unless it is no longer counted.
    TAtom *&atom = table.Atoms[Text];
    if (atom) {
        if (atom->References.load(std::memory_order_relaxed) < TIEValue::UncountedFloor)
            atom->References.fetch_add(1, std::memory_order_relaxed);
    } else {
        atom = new TAtom;
        atom->Text = Text;
        atom->Hash = qHash(Text);
    }
    return atom;
}

void ReleaseAtom(TAtom *Atom)
{
    int count = Atom->References.load(std::memory_order_relaxed);
    // Counts above one drop without the lock. The step from one to zero needs it, because Intern
    // may find the atom and raise its count in the meantime: fetch_sub then returns 2, not 1, and
    // the atom stays.
    while (count > 1 && count < TIEValue::UncountedFloor)
        if (Atom->References.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel))
            return;
    TAtomTable &table = Atoms();
    std::lock_guard<std::mutex> guard(table.Lock);
    if (count >= TIEValue::UncountedFloor)
        return;
    if (Atom->References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        table.Atoms.remove(Atom->Text);
        delete Atom;
    }
}

} // namespace

void TIEValue::DropReference() noexcept
{
    if (IsText(FType)) {
        ReleaseAtom(static_cast<TAtom *>(FData.Shared));
        return;
    }
    if (FData.Shared->References.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // TShared has no virtual destructor, so a block must be deleted as the type it was created
    // with.
    if (FType == ietList) {
        delete static_cast<TListData *>(FData.Shared);
        return;
    }
    auto *data = static_cast<TObjectData *>(FData.Shared);
    // The fact's pointer to this block is not counted. It must be cleared before the delete, which
    // may free the fact too; a fact that lives on would otherwise lead FactAddress to a freed
    // block.
    if (FType == ietFactAddress && data->Object)
        static_cast<const TFact *>(data->Object.get())->Address.Data = nullptr;
    delete data;
}

TIEValue TIEValue::FromText(TIEType Type, const QString &Text)
{
    TIEValue v;
    // Intern has counted this reference already, so there is no Retain. The type is set last:
    // until then v is void and its destructor releases nothing.
    v.FData.Shared = Intern(Text);
    v.FType = Type;
    return v;
}

TIEValue TIEValue::Symbol(const QString &Name)
{
    return FromText(ietSymbol, Name);
}

TIEValue TIEValue::String(const QString &Text)
{
    return FromText(ietString, Text);
}

TIEValue TIEValue::InstanceName(const QString &Name)
{
    return FromText(ietInstanceName, Name);
}

TIEValue TIEValue::Integer(qint64 Value)
{
    TIEValue v;
    v.FType = ietInteger;
    v.FData.Integer = Value;
    return v;
}

TIEValue TIEValue::Float(double Value)
{
    TIEValue v;
    v.FType = ietFloat;
    v.FData.Float = Value;
    return v;
}

TIEValue TIEValue::Boolean(bool Value)
{
    static const TIEValue trueSymbol = Symbol(QStringLiteral("TRUE"));
    static const TIEValue falseSymbol = Symbol(QStringLiteral("FALSE"));
    return Value ? trueSymbol : falseSymbol;
}

bool TIEValue::IsFalse() const
{
    // This static holds a reference to the atom of FALSE, which therefore stays in the table, and
    // comparing addresses is enough. The string "FALSE" has the same atom but fails the type test,
    // so it counts as true.
    static const TIEValue falseSymbol = Symbol(QStringLiteral("FALSE"));
    return FType == ietSymbol && FData.Shared == falseSymbol.FData.Shared;
}

const QString &TIEValue::Text() const
{
    static const QString none;
    return IsText(FType) ? static_cast<const TAtom *>(FData.Shared)->Text : none;
}

TIEValue TIEValue::List(TIEValueList Items)
{
    // Multifields are flat, as in CLIPS: a multifield item gives its own items. A list never
    // holds a list, so one level of expansion is enough.
    auto isList = [](const TIEValue &Item) { return Item.FType == ietList; };
    if (std::any_of(Items.begin(), Items.end(), isList)) {
        // For the items 1, (2 3) and () the size is 1 + 2 + 0 = 3, so flat is allocated once.
        size_t size = 0;
        for (const TIEValue &item : Items)
            size += isList(item) ? item.Items().size() : 1;
        TIEValueList flat;
        flat.reserve(size);
        for (TIEValue &item : Items) {
            // A nested list may be shared with other values, so its items are copied; plain items
            // can be moved.
            if (isList(item))
                flat.insert(flat.end(), item.Items().begin(), item.Items().end());
            else
                flat.push_back(std::move(item));
        }
        Items = std::move(flat);
    }
    auto *data = new TListData;
    data->Items = std::move(Items);
    TIEValue v;
    v.FData.Shared = data;
    v.FType = ietList;
    return v;
}

TIEValue TIEValue::FactAddress(std::shared_ptr<TFact> Fact)
{
    TIEValue v;
    // A null fact still gets a block, so readers of a fact address can follow the pointer and find
    // a null object; ToString then prints <Fact-0>.
    if (!Fact) {
        auto *data = new TObjectData;
        v.FData.Shared = data;
        v.FType = ietFactAddress;
        return v;
    }
    // The block owns the fact, while the fact's pointer back is not counted, so the two do not
    // keep each other alive.
    TShared *&shared = Fact->Address.Data;
    if (shared) {
        shared->References.fetch_add(1, std::memory_order_relaxed);
    } else {
        auto *data = new TObjectData;
        data->Object = std::move(Fact);
        shared = data;
    }
    v.FData.Shared = shared;
    v.FType = ietFactAddress;
    return v;
}

TIEValue TIEValue::FactAddress(const TFact &Fact)
{
    // An existing block is reused without making a shared_ptr. Without one, shared_from_this needs
    // the fact to be owned by a shared_ptr already.
    if (TShared *shared = Fact.Address.Data) {
        shared->References.fetch_add(1, std::memory_order_relaxed);
        TIEValue v;
        v.FData.Shared = shared;
        v.FType = ietFactAddress;
        return v;
    }
    return FactAddress(std::const_pointer_cast<TFact>(Fact.shared_from_this()));
}

TIEValue TIEValue::ExternalAddress(void *Address)
{
    TIEValue v;
    v.FType = ietExternalAddress;
    v.FData.Pointer = Address;
    return v;
}

TIEValue TIEValue::Variable(const QString &Name, bool Multifield)
{
    return FromText(Multifield ? ietMultiVariable : ietVariable, Name);
}

TIEValue TIEValue::FunctionCall(std::shared_ptr<const TIEExpression> Expression)
{
    auto *data = new TObjectData;
    data->Object = std::move(Expression);
    TIEValue v;
    v.FData.Shared = data;
    v.FType = ietFunctionCall;
    return v;
}

qint64 TIEValue::TruncateFloat(double Value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The negated test also catches NaN, for which both comparisons are false. -2^63 lands here
    // too and still gives its exact value. Inside the range -2.7 becomes -2.
    if (!(Value > -limit && Value < limit))
        return std::numeric_limits<qint64>::min();
    return qint64(Value);
}

qint64 TIEValue::AsInteger() const
{
    if (FType == ietFloat)
        return TruncateFloat(FData.Float);
    return FType == ietInteger ? FData.Integer : 0;
}

double TIEValue::AsFloat() const
{
    if (FType == ietInteger)
        return double(FData.Integer);
    return FType == ietFloat ? FData.Float : 0.0;
}

const TIEValueList &TIEValue::Items() const
{
    static const TIEValueList empty;
    if (FType != ietList)
        return empty;
    return static_cast<const TListData *>(FData.Shared)->Items;
}

std::shared_ptr<TFact> TIEValue::Fact() const
{
    if (FType != ietFactAddress)
        return nullptr;
    // The result shares ownership, so the fact outlives this value if need be; FactPointer gives
    // no such hold.
    const std::shared_ptr<const void> &object = static_cast<const TObjectData *>(FData.Shared)->Object;
    return std::const_pointer_cast<TFact>(std::static_pointer_cast<const TFact>(object));
}

TFact *TIEValue::FactPointer() const
{
    if (FType != ietFactAddress)
        return nullptr;
    return const_cast<TFact *>(static_cast<const TFact *>(static_cast<const TObjectData *>(FData.Shared)->Object.get()));
}

TIEValue TIEValue::Fuzzy(std::shared_ptr<const TFuzzyValue> Value)
{
    // Value must not be null: printing, comparing and hashing dereference it.
    auto *data = new TObjectData;
    data->Object = std::move(Value);
    TIEValue v;
    v.FData.Shared = data;
    v.FType = ietFuzzy;
    return v;
}

const TFuzzyValue *TIEValue::FuzzyValue() const
{
    if (FType != ietFuzzy)
        return nullptr;
    return static_cast<const TFuzzyValue *>(static_cast<const TObjectData *>(FData.Shared)->Object.get());
}

std::shared_ptr<const TIEExpression> TIEValue::Expression() const
{
    if (FType != ietFunctionCall)
        return nullptr;
    return std::static_pointer_cast<const TIEExpression>(static_cast<const TObjectData *>(FData.Shared)->Object);
}

QString TIEValue::FormatFloat(double Value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", Value);
    QString text = QString::fromLatin1(buffer);
    // %.15g writes 3.0 as 3, which would read as an integer, so .0 is added; 1e20 comes out as
    // 1e+20 and stays as it is.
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
        // For display, a string in a list keeps its quotes, but quotes and backslashes within it
        // are not escaped as ToString does.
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
    case ietSymbol: return Text();
    case ietString: return QuoteString(Text());
    case ietInstanceName: return QLatin1Char('[') + Text() + QLatin1Char(']');
    case ietInteger: return QString::number(FData.Integer);
    case ietFloat: return FormatFloat(FData.Float);
    case ietList: return ListText(Items(), false);
    case ietFactAddress: {
        TFact *fact = FactPointer();
        return QStringLiteral("<Fact-%1>").arg(fact ? fact->ID() : 0);
    }
    case ietExternalAddress:
        return QStringLiteral("<Pointer-%1>").arg(quintptr(FData.Pointer), 0, 16);
    case ietVariable: return QLatin1Char('?') + Text();
    case ietMultiVariable: return QStringLiteral("$?") + Text();
    case ietFunctionCall: {
        auto expression = Expression();
        return expression ? expression->ToString() : QString();
    }
    case ietFuzzy: return FuzzyValue()->Text();
    default: return Text();
    }
}

QString TIEValue::ToDisplayString() const
{
    if (FType == ietString || FType == ietSymbol)
        return Text();
    if (FType == ietList)
        return ListText(Items(), true);
    return ToString();
}

bool TIEValue::EqualsSlow(const TIEValue &Other) const
{
    // The types are the same and the numbers or pointers differ (or the values are floats).
    switch (FType) {
    // Floats come here even when their bits match, so NaN differs from itself, while 0.0 equals
    // -0.0.
    case ietFloat: return FData.Float == Other.FData.Float;
    case ietList: return Items() == Other.Items();
    // Each null address has its own block, so the facts are compared, not the blocks, and two null
    // addresses are equal.
    case ietFactAddress: return FactPointer() == Other.FactPointer();
    case ietFunctionCall: return ToString() == Other.ToString();
    case ietFuzzy: return *FuzzyValue() == *Other.FuzzyValue();
    default: return false;   // interned texts are equal only as the same atom
    }
}

size_t TIEValue::HashSlow() const
{
    // The type is part of the seed, so a symbol and a string with one atom hash apart. Equal
    // values must hash alike: each case uses what EqualsSlow compares, or something coarser.
    size_t seed = size_t(FType) * 1000003u;
    switch (FType) {
    case ietInteger: return seed ^ qHash(FData.Integer);
    case ietFloat: return seed ^ qHash(FData.Float);
    case ietList: {
        // The order of the items counts. An empty list gives just the seed, 9 * 1000003 = 9000027.
        for (const TIEValue &item : Items())
            seed = seed * 31 + item.Hash();
        return seed;
    }
    case ietFactAddress: return seed ^ qHash(quintptr(FactPointer()));
    case ietExternalAddress: return seed ^ qHash(quintptr(FData.Pointer));
    case ietFunctionCall: return seed ^ qHash(ToString());
    // Fuzzy values with equally many points collide here; equality then tells them apart.
    case ietFuzzy: return seed ^ qHash(FuzzyValue()->Set.PointCount());
    default: return IsText(FType) ? seed ^ static_cast<const TAtom *>(FData.Shared)->Hash : seed;
    }
}

} // namespace lx
