#include "TFactTemplateText.h"

#include "TFactTemplateParser.h"
#include "TFuzzyFactParser.h"

namespace lx {

namespace {

QString RangeEnd(const std::optional<double> &End)
{
    if (!End)
        return QStringLiteral("?VARIABLE");
    TIEValue value = *End == double(qint64(*End)) ? TIEValue::Integer(qint64(*End)) : TIEValue::Float(*End);
    return value.ToString();
}

} // namespace

QStringList TFactTemplateText::InlineConstraints(const TFactSlot &Slot)
{
    QStringList texts;
    if (Slot.Types)
        texts << QStringLiteral("(type %1)").arg(TypeSetKeywords(Slot.Types));
    if (!Slot.AllowedValues.empty()) {
        QStringList values;
        for (const TIEValue &value : Slot.AllowedValues)
            values << value.ToString();
        texts << QStringLiteral("(%1 %2)").arg(Slot.AllowedAttribute, values.join(QLatin1Char(' ')));
    }
    if (Slot.HasRange)
        texts << QStringLiteral("(range %1 %2)").arg(RangeEnd(Slot.RangeLow), RangeEnd(Slot.RangeHigh));
    if (Slot.Multislot && (Slot.CardinalityLow > 0 || Slot.CardinalityHigh >= 0))
        texts << QStringLiteral("(cardinality %1 %2)")
                     .arg(Slot.CardinalityLow)
                     .arg(Slot.CardinalityHigh >= 0 ? QString::number(Slot.CardinalityHigh) : QStringLiteral("?VARIABLE"));
    return texts;
}

QString TFactTemplateText::DefaultText(const TFactSlot &Slot)
{
    QStringList values;
    for (const TIEExpressionPtr &value : Slot.Default)
        values << value->ToString();
    switch (Slot.DefaultKind) {
    case TFactSlot::dkDerive:
        return QString();
    case TFactSlot::dkNone:
        return QStringLiteral("(default ?NONE)");
    case TFactSlot::dkDynamic:
        return QStringLiteral("(default-dynamic %1)").arg(values.join(QLatin1Char(' ')));
    case TFactSlot::dkStatic:
        return values.isEmpty() ? QStringLiteral("(default)") : QStringLiteral("(default %1)").arg(values.join(QLatin1Char(' ')));
    }
    return QString();
}

QString TFactTemplateText::SlotText(const TFactSlot &Slot)
{
    QStringList parts{(Slot.Multislot ? QStringLiteral("(multislot ") : QStringLiteral("(slot ")) + Slot.Name};
    const IIEDefinedType &type = Slot.DefinedType;
    if (type && !type->Implicit()) {
        parts << QStringLiteral("(type %1)").arg(type->Name());
    } else if (type && !type->SameSettings(*TFactTemplateParser::ImplicitType(Slot))) {
        QStringList constraints = type->ConstraintTexts();
        if (!Slot.Multislot)
            constraints.removeIf([](const QString &Text) { return Text.startsWith(QLatin1String("(cardinality")); });
        parts << constraints;
    } else {
        parts << InlineConstraints(Slot);
    }
    QString defaultText = DefaultText(Slot);
    if (!defaultText.isEmpty())
        parts << defaultText;
    return parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString TFactTemplateText::TemplateText(const TFactTemplate &Template)
{
    if (Template.FuzzyType)
        return TFuzzyFactParser::TemplateText(Template);
    QString text = QStringLiteral("(deftemplate MAIN::") + Template.Name();
    if (!Template.Comment.isEmpty())
        text += QLatin1Char(' ') + TIEValue::QuoteString(Template.Comment);
    for (int i = 0; i < Template.SlotCount(); ++i)
        text += QStringLiteral("\n   ") + SlotText(*Template.Slot(i));
    return text + QLatin1Char(')');
}

} // namespace lx
