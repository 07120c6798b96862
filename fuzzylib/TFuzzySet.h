#pragma once

#include "LxFuzzylibExport.h"

#include "TFuzzyPoint.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace lx {

// A fuzzy set over a universe [UniverseMin, UniverseMax]: a piecewise linear membership
// function given by points of non-decreasing x. Before the first point and after the last
// the membership stays at that point's value. Several points at one x make a step or a spike.
class LX_FUZZYLIB_EXPORT TFuzzySet
{
public:
    TFuzzySet() = default;
    TFuzzySet(const QString &Name, double UniverseMin, double UniverseMax);

    const QString &Name() const { return FName; }
    void Rename(const QString &Name) { FName = Name; }
    double UniverseMin() const { return FUniverseMin; }
    double UniverseMax() const { return FUniverseMax; }
    // Raises EFuzzyException when Max < Min.
    void SetUniverse(double Min, double Max);
    // The linguistic expression the set was made from (a term's name, "very hot", "(pi 5 2)");
    // empty for a set given point by point.
    const QString &Expression() const { return FExpression; }
    void SetExpression(const QString &Text) { FExpression = Text; }
    // A term is a named set of a fuzzy variable, one the variable's expressions can name.
    bool IsTerm() const { return FTerm; }
    void SetTerm(bool Term) { FTerm = Term; }

    int PointCount() const { return int(FPoints.size()); }
    double X(int Index) const { return FPoints.at(Index).X; }
    double Y(int Index) const { return FPoints.at(Index).Y; }
    const std::vector<TFuzzyPoint> &Points() const { return FPoints; }
    // Adds a point in x order (after the points of the same x). A membership outside [0, 1]
    // or a coordinate that is not a finite number raises EFuzzyException; the expression is
    // dropped, the set is now given by its points.
    void AddPoint(double X, double Y);
    // Replaces the points; raises EFuzzyException (leaving the set unchanged) when x
    // decreases, a membership lies outside [0, 1] or a coordinate is not finite.
    void SetPoints(std::vector<TFuzzyPoint> Points);
    void Clear() { FPoints.clear(); }
    // Copies the points and the expression; the name, universe and term flag stay.
    void Assign(const TFuzzySet &Source);

    // The membership at X. At a step the larger of the values there counts.
    double Membership(double X) const;
    // The membership just left and just right of X.
    double LeftLimit(double X) const;
    double RightLimit(double X) const;
    double Height() const;
    // The centroid of the area under the membership function over the universe; the
    // universe's midpoint when the area is zero (Valid false).
    double MomentDefuzzify(bool *Valid = nullptr) const;
    // The mean of the x values of greatest membership; a plateau that touches an end of the
    // points runs on to that end of the universe. The midpoint when the set is empty.
    double MaximumDefuzzify(bool *Valid = nullptr) const;

    // Point-wise combination of two sets (union: max, intersection: min), exact at steps and
    // where the two functions cross.
    static TFuzzySet Combine(const TFuzzySet &A, const TFuzzySet &B, const std::function<double(double, double)> &Op);
    // Point-wise change of the membership; Refine splits each sloped segment into that many
    // pieces first, so that a curved result is followed closely.
    TFuzzySet Mapped(const std::function<double(double)> &Op, int Refine = 1) const;
    // Drops redundant points: exact duplicates, the inner points of a run at one x that are
    // neither its first, its last nor a spike above both, and a leading point with the same
    // membership as the next.
    void Minimize();
    // Cuts the points down to the universe, with points on its ends where segments cross them.
    void ClipToUniverse();

    // Same name, universe, term flag and points; the expression is how the set was written.
    bool operator==(const TFuzzySet &Other) const;

private:
    static void CheckPoint(double X, double Y);

    QString FName;
    double FUniverseMin = 0;
    double FUniverseMax = 0;
    QString FExpression;
    bool FTerm = false;
    std::vector<TFuzzyPoint> FPoints;
};

using IFuzzySet = std::shared_ptr<TFuzzySet>;

} // namespace lx
