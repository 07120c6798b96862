#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QStringList>

#include <initializer_list>
#include <type_traits>

namespace lx {

// A set of enumeration values in which bit n stands for the value with ordinal n, so that
// ordinals and the stored byte stay as the enumeration declares them. E is a Q_ENUM or
// Q_ENUM_NS so that a set streams as the names of its members.
template<typename E>
class TSet
{
    static_assert(std::is_enum_v<E>, "TSet holds enumeration values");

public:
    using Element = E;

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Items)
    {
        for (E item : Items)
            FBits |= Bit(item);
    }
    static constexpr TSet FromInt(quint32 Bits)
    {
        TSet set;
        set.FBits = Bits;
        return set;
    }

    constexpr quint32 ToInt() const { return FBits; }
    constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }

    constexpr TSet &Include(E Item)
    {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TSet &Exclude(E Item)
    {
        FBits &= ~Bit(Item);
        return *this;
    }
    constexpr TSet &Set(E Item, bool On) { return On ? Include(Item) : Exclude(Item); }

    friend constexpr TSet operator+(TSet A, TSet B) { return FromInt(A.FBits | B.FBits); }
    friend constexpr TSet operator-(TSet A, TSet B) { return FromInt(A.FBits & ~B.FBits); }
    friend constexpr TSet operator*(TSet A, TSet B) { return FromInt(A.FBits & B.FBits); }
    friend constexpr TSet operator+(TSet A, E B) { return A.Include(B); }
    friend constexpr TSet operator-(TSet A, E B) { return A.Exclude(B); }
    friend constexpr bool operator==(TSet A, TSet B) { return A.FBits == B.FBits; }
    friend constexpr bool operator!=(TSet A, TSet B) { return A.FBits != B.FBits; }

    // The member names in ordinal order.
    QStringList Names() const
    {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        QStringList names;
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int ordinal = meta.value(i);
            if (ordinal >= 0 && ordinal < 32 && (FBits & (1u << ordinal)))
                names << QString::fromLatin1(meta.key(i));
        }
        return names;
    }

    // Builds a set from member names; Ok is false when a name is not a member of E.
    static TSet FromNames(const QStringList &Names, bool *Ok = nullptr)
    {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        TSet set;
        bool allKnown = true;
        for (const QString &name : Names) {
            bool known = false;
            const int ordinal = meta.keyToValue(name.toLatin1().constData(), &known);
            if (known && ordinal >= 0 && ordinal < 32)
                set.FBits |= 1u << ordinal;
            else
                allKnown = false;
        }
        if (Ok)
            *Ok = allKnown;
        return set;
    }

private:
    static constexpr quint32 Bit(E Item)
    {
        const auto ordinal = static_cast<unsigned>(Item);
        return ordinal < 32 ? (1u << ordinal) : 0u;
    }

    quint32 FBits = 0;
};

// Lets QVariant convert a set type to and from the list of its member names; the streaming
// layer writes sets through this conversion.
template<typename S>
void RegisterSetType()
{
    if (!QMetaType::hasRegisteredConverterFunction<S, QStringList>())
        QMetaType::registerConverter<S, QStringList>([](const S &set) { return set.Names(); });
    if (!QMetaType::hasRegisteredConverterFunction<QStringList, S>())
        QMetaType::registerConverter<QStringList, S>(
            [](const QStringList &names) { return S::FromNames(names); });
}

} // namespace lx
