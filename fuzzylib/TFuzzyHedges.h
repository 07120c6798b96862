#pragma once

#include "LxFuzzylibExport.h"

#include "TFuzzySet.h"

#include <QStringList>

namespace lx {

// The linguistic hedges of fuzzy expressions: not, very, extremely, somewhat, more-or-less,
// plus, slightly, intensify, norm, above and below.
class LX_FUZZYLIB_EXPORT TFuzzyHedges
{
public:
    // A power hedge first splits each sloped segment into this many pieces.
    static constexpr int Refinement = 10;

    static const QStringList &Names();
    // Case-insensitive.
    static bool IsHedge(const QString &Name);
    // The hedge named Name applied to Set; raises EFuzzyException for an unknown name.
    static TFuzzySet Apply(const QString &Name, const TFuzzySet &Set);

    static TFuzzySet Not(const TFuzzySet &Set);
    static TFuzzySet Power(const TFuzzySet &Set, double Exponent);
    static TFuzzySet Intensify(const TFuzzySet &Set);
    static TFuzzySet Norm(const TFuzzySet &Set);
    static TFuzzySet Slightly(const TFuzzySet &Set);
    // 0 up to the last x of greatest membership, 1 - membership beyond it; Below mirrors it.
    static TFuzzySet Above(const TFuzzySet &Set);
    static TFuzzySet Below(const TFuzzySet &Set);
    static TFuzzySet And(const TFuzzySet &A, const TFuzzySet &B);
    static TFuzzySet Or(const TFuzzySet &A, const TFuzzySet &B);

private:
    static TFuzzySet Beyond(const TFuzzySet &Set, bool Upward);
};

} // namespace lx
