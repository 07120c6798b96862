#pragma once

#include "LxFuzzylibExport.h"

#include "TFuzzyPoint.h"

#include <vector>

namespace lx {

// The standard membership functions as points. Each raises EFuzzyException for a shape of
// zero width, reversed ends or coordinates that are not finite numbers.
class LX_FUZZYLIB_EXPORT TFuzzyShapes
{
public:
    // The curves are sampled at this many evenly spaced points.
    static constexpr int CurvePoints = 9;

    // 0 at A, 1 at B, 0 at C (A <= B <= C, A < C).
    static std::vector<TFuzzyPoint> Triangle(double A, double B, double C);
    // Zadeh's S curve: 0 up to A, 1 from C on, crossing 0.5 halfway (A < C).
    static std::vector<TFuzzyPoint> S(double A, double C);
    // The mirror of S: 1 up to A, 0 from C on.
    static std::vector<TFuzzyPoint> Z(double A, double C);
    // A bell of S and Z curves: 0 at Centre - Width, 1 at Centre, 0 at Centre + Width
    // (Width > 0).
    static std::vector<TFuzzyPoint> Pi(double Centre, double Width);
    // The curve 1 / (1 + ((x - Centre) / Width)^2), from Centre - 3 Width to Centre + 3 Width.
    static std::vector<TFuzzyPoint> Beta(double Centre, double Width);

private:
    static void CheckFinite(std::initializer_list<double> Values);
    static double SValue(double X, double A, double C);
};

} // namespace lx
