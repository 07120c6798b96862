#include "TFuzzyHedges.h"

#include "EFuzzyException.h"

#include <algorithm>
#include <cmath>

namespace lx {

const QStringList &TFuzzyHedges::Names()
{
    static const QStringList names = {QStringLiteral("not"),       QStringLiteral("very"),
                                      QStringLiteral("extremely"), QStringLiteral("somewhat"),
                                      QStringLiteral("more-or-less"), QStringLiteral("plus"),
                                      QStringLiteral("slightly"),  QStringLiteral("intensify"),
                                      QStringLiteral("norm"),      QStringLiteral("above"),
                                      QStringLiteral("below")};
    return names;
}

bool TFuzzyHedges::IsHedge(const QString &Name)
{
    return Names().contains(Name.toLower());
}

TFuzzySet TFuzzyHedges::Apply(const QString &Name, const TFuzzySet &Set)
{
    const QString name = Name.toLower();
    if (name == QLatin1String("not"))
        return Not(Set);
    if (name == QLatin1String("very"))
        return Power(Set, 2);
    if (name == QLatin1String("extremely"))
        return Power(Set, 3);
    if (name == QLatin1String("somewhat"))
        return Power(Set, 0.5);
    if (name == QLatin1String("more-or-less"))
        return Power(Set, 1.0 / 3);
    if (name == QLatin1String("plus"))
        return Power(Set, 1.25);
    if (name == QLatin1String("slightly"))
        return Slightly(Set);
    if (name == QLatin1String("intensify"))
        return Intensify(Set);
    if (name == QLatin1String("norm"))
        return Norm(Set);
    if (name == QLatin1String("above"))
        return Above(Set);
    if (name == QLatin1String("below"))
        return Below(Set);
    throw EFuzzyException(QStringLiteral("Unknown hedge %1").arg(Name));
}

TFuzzySet TFuzzyHedges::Not(const TFuzzySet &Set)
{
    return Set.Mapped([](double Y) { return 1 - Y; });
}

TFuzzySet TFuzzyHedges::Power(const TFuzzySet &Set, double Exponent)
{
    return Set.Mapped([Exponent](double Y) { return std::pow(Y, Exponent); }, Refinement);
}

TFuzzySet TFuzzyHedges::Intensify(const TFuzzySet &Set)
{
    return Set.Mapped([](double Y) { return Y <= 0.5 ? 2 * Y * Y : 1 - 2 * (1 - Y) * (1 - Y); }, Refinement);
}

TFuzzySet TFuzzyHedges::Norm(const TFuzzySet &Set)
{
    double height = Set.Height();
    if (height <= 0)
        return Set;
    return Set.Mapped([height](double Y) { return Y / height; });
}

TFuzzySet TFuzzyHedges::Slightly(const TFuzzySet &Set)
{
    return Intensify(Norm(And(Power(Set, 1.25), Not(Power(Set, 2)))));
}

TFuzzySet TFuzzyHedges::Beyond(const TFuzzySet &Set, bool Upward)
{
    double height = Set.Height();
    const std::vector<TFuzzyPoint> &points = Set.Points();
    if (points.empty())
        return Set;
    double peak = Upward ? points.front().X : points.back().X;
    for (const TFuzzyPoint &point : points)
        if (point.Y == height)
            peak = Upward ? std::max(peak, point.X) : std::min(peak, point.X);
    TFuzzySet complement = Not(Set);
    std::vector<TFuzzyPoint> result;
    for (const TFuzzyPoint &point : complement.Points()) {
        bool beyond = Upward ? point.X > peak : point.X < peak;
        if (beyond)
            result.push_back(point);
    }
    if (Upward)
        result.insert(result.begin(), {{peak, 0}, {peak, complement.RightLimit(peak)}});
    else
        result.insert(result.end(), {{peak, complement.LeftLimit(peak)}, {peak, 0}});
    TFuzzySet beyond(Set.Name(), Set.UniverseMin(), Set.UniverseMax());
    beyond.SetPoints(result);
    beyond.Minimize();
    return beyond;
}

TFuzzySet TFuzzyHedges::Above(const TFuzzySet &Set)
{
    return Beyond(Set, true);
}

TFuzzySet TFuzzyHedges::Below(const TFuzzySet &Set)
{
    return Beyond(Set, false);
}

TFuzzySet TFuzzyHedges::And(const TFuzzySet &A, const TFuzzySet &B)
{
    return TFuzzySet::Combine(A, B, [](double X, double Y) { return std::min(X, Y); });
}

TFuzzySet TFuzzyHedges::Or(const TFuzzySet &A, const TFuzzySet &B)
{
    return TFuzzySet::Combine(A, B, [](double X, double Y) { return std::max(X, Y); });
}

} // namespace lx
