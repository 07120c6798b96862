#include "IETypes.h"

#include <QStringList>

namespace lx {

QString GetIETypeName(TIEType Type)
{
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

QString SetToString(TIETypeSet Types, const QString &Separator)
{
    QStringList names;
    for (int i = 0; i <= int(ietFuzzyList); ++i)
        if (Types & (1u << i))
            names << GetIETypeName(TIEType(i));
    return names.join(Separator);
}

bool ContainsCharacters(const QString &Text, const QString &Characters)
{
    for (QChar c : Characters)
        if (Text.contains(c))
            return true;
    return false;
}

} // namespace lx
