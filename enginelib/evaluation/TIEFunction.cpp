#include "TIEFunction.h"

namespace lx {

QChar TIEFunction::ArgType(int Index) const
{
    if (ArgTypes.isEmpty())
        return QLatin1Char('u');
    return ArgTypes.at(qMin(Index, int(ArgTypes.size()) - 1));
}

TIETypeSet TIEFunction::TypeMask(QChar Code)
{
    const TIETypeSet lexemes = IETypeMask(ietSymbol) | IETypeMask(ietString) | IETypeMask(ietInstanceName);
    switch (Code.unicode()) {
    case 'n': return IENumericTypes;
    case 'i': return IETypeMask(ietInteger);
    case 'd': return IETypeMask(ietFloat);
    case 'm': return IETypeMask(ietList);
    case 's': return IETypeMask(ietString);
    case 'y': case 'b': return IETypeMask(ietSymbol);
    case 'k': return lexemes;
    case 'l': return lexemes | IENumericTypes;
    case 'q': return IETypeMask(ietList) | IETypeMask(ietSymbol) | IETypeMask(ietString);
    case 'f': return IETypeMask(ietFactAddress) | IETypeMask(ietInteger);
    case 'v': return IETypeMask(ietVoid);
    default: return ~0u;
    }
}

bool TIEFunction::Accepts(QChar Code, const TIEValue &Value)
{
    return TypeMask(Code) & IETypeMask(Value.Type());
}

QString TIEFunction::ExpectedText(QChar Code)
{
    switch (Code.unicode()) {
    case 'n': return QStringLiteral("integer or float");
    case 'i': return QStringLiteral("integer");
    case 'd': return QStringLiteral("float");
    case 'm': return QStringLiteral("multifield");
    case 's': return QStringLiteral("string");
    case 'y': case 'b': return QStringLiteral("symbol");
    case 'k': return QStringLiteral("symbol, string, or instance name");
    case 'l': return QStringLiteral("string, instance name, symbol, float, or integer");
    case 'q': return QStringLiteral("multifield, symbol, or string");
    case 'f': return QStringLiteral("fact-address or integer");
    default: return QStringLiteral("any");
    }
}

QString TIEFunction::CountError(int Count) const
{
    if (MinArgs == MaxArgs && Count != MinArgs)
        return QStringLiteral("Function %1 expected exactly %2 argument(s)").arg(Name).arg(MinArgs);
    if (Count < MinArgs)
        return QStringLiteral("Function %1 expected at least %2 argument(s)").arg(Name).arg(MinArgs);
    if (MaxArgs >= 0 && Count > MaxArgs)
        return QStringLiteral("Function %1 expected no more than %2 argument(s)").arg(Name).arg(MaxArgs);
    return QString();
}

} // namespace lx
