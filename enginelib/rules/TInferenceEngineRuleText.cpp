// Rules as the editors read and write them: by their parts, parsed without defining them.
#include "TInferenceEngine.h"

namespace lx {

QString TInferenceEngine::RuleConditionsText(const TRule &Rule)
{
    return Rule.ConditionTexts.join(QLatin1Char('\n'));
}

QString TInferenceEngine::RuleActionsText(const TRule &Rule)
{
    return Rule.ActionTexts.join(QLatin1Char('\n'));
}

IRule TInferenceEngine::ParseRule(const QString &Text) const
{
    TInferenceEngine scratch;
    scratch.LoadFromText(KnowledgeBaseText(), QString(), true);
    int before = scratch.Rules().Count();
    QStringList names;
    for (int i = 0; i < before; ++i)
        names << scratch.Rules().GetItemByIndex(i)->Name;
    scratch.LoadFromText(Text, QString(), true);
    for (int i = 0; i < scratch.Rules().Count(); ++i) {
        const IRule &rule = scratch.Rules().GetItemByIndex(i);
        if (!names.contains(rule->Name) || rule->Text != Rules().GetItem(rule->Name)->Text)
            return rule;
    }
    for (int i = 0; i < scratch.Rules().Count(); ++i)
        if (Text.contains(scratch.Rules().GetItemByIndex(i)->Name))
            return scratch.Rules().GetItemByIndex(i);
    throw EIEException(QStringLiteral("The text holds no rule"));
}

IRule TInferenceEngine::ParseRuleParts(const QString &Name, const QString &Comment, int Salience,
                                       const QString &Conditions, const QString &Actions) const
{
    if (Name.trimmed().isEmpty())
        throw EIEException(QStringLiteral("A rule needs a name"));
    QString head = QStringLiteral("(defrule ") + Name.trimmed();
    if (!Comment.isEmpty())
        head += QLatin1Char(' ') + TIEValue::QuoteString(Comment);
    if (Salience != 0)
        head += QStringLiteral(" (declare (salience %1))").arg(Salience);
    const int conditionLines = int(Conditions.count(QLatin1Char('\n'))) + 1;
    const QString text = head + QLatin1Char('\n') + Conditions + QStringLiteral("\n=>\n") + Actions + QStringLiteral("\n)");
    try {
        return ParseRule(text);
    } catch (const EIEParseException &error) {
        int line = error.Line() - 1;
        QString part = QStringLiteral("conditions");
        if (line > conditionLines) {
            line -= conditionLines + 1;
            part = QStringLiteral("actions");
        }
        EIEParseException located(QStringLiteral("%1 (in the %2)").arg(error.Message(), part), QString(),
                                  qMax(line, 1), error.Column());
        located.ErrorId = error.ErrorId;
        throw located;
    }
}

} // namespace lx
