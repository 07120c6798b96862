#include "TFuzzyFormat.h"

namespace lx {

QString TFuzzyFormat::Coordinate(double Value, int Precision)
{
    QString text = QString::asprintf("%.*g", Precision, Value);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

bool TFuzzyFormat::IsLinguistic(const QString &Expression)
{
    return !Expression.isEmpty() && !Expression.contains(QLatin1Char('('));
}

QString TFuzzyFormat::LinguisticValue(const TFuzzySet &Set)
{
    return IsLinguistic(Set.Expression()) ? Set.Expression() : QStringLiteral("???");
}

QString TFuzzyFormat::PointList(const TFuzzySet &Set, int Precision)
{
    QString text = QStringLiteral("\t( ");
    for (int i = 0; i < Set.PointCount(); ++i) {
        if (i > 0 && i % PointsPerLine == 0)
            text += QStringLiteral("\n\t  ");
        text += QStringLiteral("(%1 %2) ").arg(Coordinate(Set.X(i), Precision), Coordinate(Set.Y(i), Precision));
    }
    return text + QLatin1Char(')');
}

QString TFuzzyFormat::Pairs(const TFuzzySet &Set)
{
    QString text;
    for (int i = 0; i < Set.PointCount(); ++i)
        text += QString::asprintf("(%.3f, %.3f) ", Set.X(i), Set.Y(i));
    return text;
}

QString TFuzzyFormat::Universe(const TFuzzyVariable &Variable)
{
    QString text = QString::asprintf("%.2f - %.2f", Variable.UniverseMin(), Variable.UniverseMax());
    if (!Variable.Units().isEmpty())
        text += QLatin1Char(' ') + Variable.Units();
    return text;
}

} // namespace lx
