#include "TIEPattern.h"

#include "EIEException.h"

namespace lx {

TIEPattern::TIEPattern(QObject *Owner, const QString &Name, IFactTemplate Template, int Index)
    : QObject(Owner), FName(Name), FTemplate(std::move(Template)), FIndex(Index)
{
    if (!FTemplate)
        throw EIEException(QStringLiteral("The pattern %1 needs a template").arg(Name));
}

void TIEPattern::SetVariable(const QString &Name)
{
    FVariable = Name.startsWith(QLatin1Char('?')) ? Name.mid(1) : Name;
}

void TIEPattern::AddSlotTest(const QString &Slot, const TIEValue &Value)
{
    if (!FTemplate->FindSlot(Slot))
        throw EIEException(QStringLiteral("The template %1 has no slot %2").arg(FTemplate->Name(), Slot));
    for (TTest &test : FTests)
        if (test.Slot == Slot) {
            test.Value = Value;
            return;
        }
    FTests.push_back({Slot, Value});
}

QString TIEPattern::Text() const
{
    QString text;
    if (!FVariable.isEmpty())
        text = QStringLiteral("?%1 <- ").arg(FVariable);
    text += QLatin1Char('(') + FTemplate->Name();
    for (int i = 0; i < FTemplate->SlotCount(); ++i) {
        const QString &slot = FTemplate->Slot(i)->Name;
        for (const TTest &test : FTests) {
            if (test.Slot != slot)
                continue;
            QString value = test.Value.ToString();
            if (test.Value.Type() == ietList)
                value = value.mid(1, value.size() - 2);
            if (FTemplate->IsImplied())
                text += value.isEmpty() ? QString() : QLatin1Char(' ') + value;
            else
                text += QStringLiteral(" (%1 %2)").arg(slot, value).replace(QStringLiteral(" )"), QStringLiteral(")"));
        }
    }
    return text + QLatin1Char(')');
}

} // namespace lx
