#pragma once

#include "LxFuzzylibExport.h"

#include "TFuzzyVariable.h"

namespace lx {

// Fuzzy values as FuzzyCLIPS prints them.
class LX_FUZZYLIB_EXPORT TFuzzyFormat
{
public:
    static constexpr int DefaultPrecision = 4;
    static constexpr int PointsPerLine = 5;

    // "%.<Precision>g", with ".0" added when the text has neither a point nor an exponent.
    static QString Coordinate(double Value, int Precision = DefaultPrecision);
    // The set's linguistic expression, or "???" for a set given by points or a function.
    static QString LinguisticValue(const TFuzzySet &Set);
    static bool IsLinguistic(const QString &Expression);
    // A tab, "( ", the points five a line ("(x y) " each; further lines start with a tab and
    // two spaces), and ")".
    static QString PointList(const TFuzzySet &Set, int Precision = DefaultPrecision);
    // "(x, y) " pairs with three decimals, as get-fs gives them.
    static QString Pairs(const TFuzzySet &Set);
    // "from - to units" with two decimals.
    static QString Universe(const TFuzzyVariable &Variable);
};

} // namespace lx
