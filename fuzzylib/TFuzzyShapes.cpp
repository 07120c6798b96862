#include "TFuzzyShapes.h"

#include "EFuzzyException.h"

#include <cmath>

namespace lx {

void TFuzzyShapes::CheckFinite(std::initializer_list<double> Values)
{
    for (double value : Values)
        if (!std::isfinite(value))
            throw EFuzzyException(QStringLiteral("A fuzzy set needs finite numbers"));
}

double TFuzzyShapes::SValue(double X, double A, double C)
{
    double middle = (A + C) / 2;
    if (X <= A)
        return 0;
    if (X >= C)
        return 1;
    double t = (X - A) / (C - A);
    if (X <= middle)
        return 2 * t * t;
    double u = (X - C) / (C - A);
    return 1 - 2 * u * u;
}

std::vector<TFuzzyPoint> TFuzzyShapes::Triangle(double A, double B, double C)
{
    CheckFinite({A, B, C});
    if (A > B || B > C)
        throw EFuzzyException(QStringLiteral("The corners of a triangle must not decrease (%1 %2 %3)").arg(A).arg(B).arg(C));
    if (A == C)
        throw EFuzzyException(QStringLiteral("A triangle needs a width above zero"));
    return {{A, 0}, {B, 1}, {C, 0}};
}

std::vector<TFuzzyPoint> TFuzzyShapes::S(double A, double C)
{
    CheckFinite({A, C});
    if (A >= C)
        throw EFuzzyException(QStringLiteral("An s or z curve needs its first end below its second (%1 %2)").arg(A).arg(C));
    std::vector<TFuzzyPoint> points;
    for (int i = 0; i < CurvePoints; ++i) {
        double x = i == CurvePoints - 1 ? C : A + (C - A) * i / (CurvePoints - 1);
        points.push_back({x, SValue(x, A, C)});
    }
    return points;
}

std::vector<TFuzzyPoint> TFuzzyShapes::Z(double A, double C)
{
    std::vector<TFuzzyPoint> points = S(A, C);
    for (TFuzzyPoint &point : points)
        point.Y = 1 - point.Y;
    return points;
}

std::vector<TFuzzyPoint> TFuzzyShapes::Pi(double Centre, double Width)
{
    CheckFinite({Centre, Width});
    if (Width <= 0)
        throw EFuzzyException(QStringLiteral("A pi curve needs a width above zero"));
    std::vector<TFuzzyPoint> points = S(Centre - Width, Centre);
    std::vector<TFuzzyPoint> falling = Z(Centre, Centre + Width);
    points.insert(points.end(), falling.begin() + 1, falling.end());
    return points;
}

std::vector<TFuzzyPoint> TFuzzyShapes::Beta(double Centre, double Width)
{
    CheckFinite({Centre, Width});
    if (Width <= 0)
        throw EFuzzyException(QStringLiteral("A beta curve needs a width above zero"));
    constexpr int count = 2 * CurvePoints - 1;
    std::vector<TFuzzyPoint> points;
    for (int i = 0; i < count; ++i) {
        double offset = 3.0 * Width * (2.0 * i / (count - 1) - 1.0);
        double ratio = offset / Width;
        points.push_back({Centre + offset, 1 / (1 + ratio * ratio)});
    }
    return points;
}

} // namespace lx
