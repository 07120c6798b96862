#include "TIEParserHelpers.h"

#include "TIEReader.h"

#include <QRegularExpression>

namespace lx {

QString TIEParserHelpers::SymbolPart(const QString &Name)
{
    QString part;
    for (QChar c : Name)
        if (!TIEReader::IsDelimiter(c) && c != QLatin1Char('?') && c != QLatin1Char('$') && c != QLatin1Char('&')
            && c != QLatin1Char('|') && c != QLatin1Char('~'))
            part += c;
    return part;
}

TIEValue TIEParserHelpers::VariableFor(const QStringList &Bindings, const QString &Base, bool New)
{
    const QString base = SymbolPart(Base);
    if (!New) {
        QRegularExpression numbered(QStringLiteral("^%1(\\d+)$").arg(QRegularExpression::escape(base)));
        for (auto it = Bindings.rbegin(); it != Bindings.rend(); ++it)
            if (numbered.match(*it).hasMatch())
                return TIEValue::Variable(*it);
    }
    int number = 1;
    while (Bindings.contains(base + QString::number(number)))
        ++number;
    return TIEValue::Variable(base + QString::number(number));
}

TIEValue TIEParserHelpers::GetVariable(const QStringList &Bindings, const IFactTemplate &Template, const QString &Slot,
                                       bool New)
{
    return VariableFor(Bindings, Template->Name() + Slot, New);
}

TIEValue TIEParserHelpers::GetVariable(const QStringList &Bindings, const IFactTemplate &Template, const QString &Pattern,
                                       const QString &Slot, bool New)
{
    return VariableFor(Bindings, (Pattern.isEmpty() ? Template->Name() : Pattern) + Slot, New);
}

QString TIEParserHelpers::FunctionText(const TUserFunction &Function)
{
    QStringList parts{Function.Name};
    if (!Function.Native) {
        for (const QString &parameter : Function.Parameters)
            parts << QLatin1Char('?') + parameter;
        if (!Function.Wildcard.isEmpty())
            parts << QStringLiteral("$?") + Function.Wildcard;
    } else {
        for (int i = 1; i <= Function.MinArgs; ++i)
            parts << QStringLiteral("?arg%1").arg(i);
        if (Function.MaxArgs < 0)
            parts << QStringLiteral("$?rest");
        for (int i = Function.MinArgs + 1; i <= Function.MaxArgs; ++i)
            parts << QStringLiteral("[?arg%1]").arg(i);
    }
    return QLatin1Char('(') + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace lx
