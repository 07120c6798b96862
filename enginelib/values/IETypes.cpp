/*
 * Turns type codes and type sets into text and keywords back into sets. A set has one bit per
 * ordinal, so SetToString and TypeSetKeywords walk the ordinals from ietVoid to ietFuzzyList and
 * name each bit they find through GetIETypeName and IETypeKeyword. IETypeSetNamed goes the other
 * way with a table of its own, which knows fewer keywords than IETypeKeyword writes but adds words
 * for groups of types.
 */
#include "IETypes.h"

#include <QHash>
#include <QStringList>

namespace lx {

QString IETypeKeyword(TIEType Type)
{
    // With no default here, a compiler can warn when a new type has no case. A code outside the
    // enumeration ends at UNKNOWN below.
    switch (Type) {
    case ietVoid: return QStringLiteral("VOID");
    case ietSymbol: return QStringLiteral("SYMBOL");
    case ietString: return QStringLiteral("STRING");
    case ietInteger: return QStringLiteral("INTEGER");
    case ietVariable: return QStringLiteral("VARIABLE");
    case ietMultiVariable: return QStringLiteral("MULTIFIELD-VARIABLE");
    case ietFloat: return QStringLiteral("FLOAT");
    case ietFunctionCall: return QStringLiteral("FUNCTION-CALL");
    case ietFactAddress: return QStringLiteral("FACT-ADDRESS");
    case ietList: return QStringLiteral("MULTIFIELD");
    case ietExternalAddress: return QStringLiteral("EXTERNAL-ADDRESS");
    case ietInstanceName: return QStringLiteral("INSTANCE-NAME");
    case ietInstanceAddress: return QStringLiteral("INSTANCE-ADDRESS");
    case ietGlobalVariable: return QStringLiteral("GLOBAL-VARIABLE");
    case ietWildcard: return QStringLiteral("WILDCARD");
    case ietFuzzy: return QStringLiteral("FUZZY-VALUE");
    case ietMultiWildcard: return QStringLiteral("MULTIFIELD-WILDCARD");
    case ietBoolean: return QStringLiteral("BOOLEAN");
    case ietFuzzyList: return QStringLiteral("FUZZY-LIST");
    }
    return QStringLiteral("UNKNOWN");
}

QString GetIETypeName(TIEType Type)
{
    // Indexed by ordinal, so the order must match TIEType: names[3] is itInteger, as ietInteger is
    // 3. A type added after ietFuzzyList also needs the upper bound raised in the check below and
    // in the loops of the set functions.
    static const char *const names[] = {"itVoid", "itSymbol", "itString", "itInteger", "itVariable",
                                        "itMultiVariable", "itFloat", "itFunctionCall", "itFactAddress",
                                        "itList", "itExternalAddress", "itInstanceName", "itInstanceAddress",
                                        "itGlobalVariable", "itWildcard", "itFuzzy", "itMultiWildcard",
                                        "itBoolean", "itFuzzyList"};
    if (Type < ietVoid || Type > ietFuzzyList)
        return QStringLiteral("itUnknown");
    return QLatin1String(names[Type]);
}

QString SetToString(TIETypeSet Types, const QString &Separator)
{
    QStringList names;
    // Bits 1 and 3 (mask 10) give Symbol and Integer; an empty set gives an empty string.
    for (int i = 0; i <= int(ietFuzzyList); ++i)
        if (Types & (1u << i))
            names << GetIETypeName(TIEType(i)).mid(2);
    return names.join(Separator);
}

QString TypeSetKeywords(TIETypeSet Types)
{
    QStringList names;
    for (int i = 0; i <= int(ietFuzzyList); ++i)
        if (Types & (1u << i))
            names << IETypeKeyword(TIEType(i));
    return names.join(QLatin1Char(' '));
}

TIETypeSet IETypeSetNamed(const QString &Name)
{
    // The lookup is exact and case-sensitive. A group word gives several bits: NUMBER is 8 | 64 =
    // 72.
    static const QHash<QString, TIETypeSet> types = {
        {QStringLiteral("SYMBOL"), IETypeMask(ietSymbol)},
        {QStringLiteral("STRING"), IETypeMask(ietString)},
        {QStringLiteral("LEXEME"), IETypeMask(ietSymbol) | IETypeMask(ietString)},
        {QStringLiteral("INTEGER"), IETypeMask(ietInteger)},
        {QStringLiteral("FLOAT"), IETypeMask(ietFloat)},
        {QStringLiteral("NUMBER"), IENumericTypes},
        {QStringLiteral("FACT-ADDRESS"), IETypeMask(ietFactAddress)},
        {QStringLiteral("EXTERNAL-ADDRESS"), IETypeMask(ietExternalAddress)},
        {QStringLiteral("INSTANCE-NAME"), IETypeMask(ietInstanceName)},
        {QStringLiteral("INSTANCE-ADDRESS"), IETypeMask(ietInstanceAddress)},
        {QStringLiteral("INSTANCE"), IETypeMask(ietInstanceName) | IETypeMask(ietInstanceAddress)},
        {QStringLiteral("FUZZY"), IETypeMask(ietFuzzy)},
        {QStringLiteral("FUZZY-VALUE"), IETypeMask(ietFuzzy)},
    };
    return types.value(Name, 0);
}

bool ContainsCharacters(const QString &Text, const QString &Characters)
{
    // Empty Characters skips the loop and gives false.
    for (QChar c : Characters)
        if (Text.contains(c))
            return true;
    return false;
}

} // namespace lx
