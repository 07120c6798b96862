#include "TFuzzySet.h"

#include "EFuzzyException.h"

#include <algorithm>
#include <cmath>

namespace lx {

namespace {

double Interpolate(const TFuzzyPoint &A, const TFuzzyPoint &B, double X)
{
    return A.Y + (B.Y - A.Y) * (X - A.X) / (B.X - A.X);
}

// The membership function as straight segments from the universe's minimum to its
// maximum, the flat ends included, clipped to the universe.
std::vector<TFuzzyPoint> UniversePath(const TFuzzySet &Set)
{
    std::vector<TFuzzyPoint> path;
    double low = Set.UniverseMin(), high = Set.UniverseMax();
    if (Set.PointCount() == 0)
        return {{low, 0}, {high, 0}};
    path.push_back({low, Set.LeftLimit(low)});
    for (const TFuzzyPoint &point : Set.Points())
        if (point.X > low && point.X < high)
            path.push_back(point);
    path.push_back({high, Set.RightLimit(high)});
    return path;
}

} // namespace

TFuzzySet::TFuzzySet(const QString &Name, double UniverseMin, double UniverseMax) : FName(Name)
{
    SetUniverse(UniverseMin, UniverseMax);
}

void TFuzzySet::SetUniverse(double Min, double Max)
{
    if (!std::isfinite(Min) || !std::isfinite(Max) || Max < Min)
        throw EFuzzyException(QStringLiteral("The universe %1 to %2 is empty").arg(Min).arg(Max));
    FUniverseMin = Min;
    FUniverseMax = Max;
}

void TFuzzySet::CheckPoint(double X, double Y)
{
    if (!std::isfinite(X) || !std::isfinite(Y))
        throw EFuzzyException(QStringLiteral("A point of a fuzzy set must have finite coordinates"));
    if (Y < 0 || Y > 1)
        throw EFuzzyException(QStringLiteral("Membership %1 lies outside 0 to 1").arg(Y));
}

void TFuzzySet::AddPoint(double X, double Y)
{
    CheckPoint(X, Y);
    auto place = std::upper_bound(FPoints.begin(), FPoints.end(), X,
                                  [](double Value, const TFuzzyPoint &Point) { return Value < Point.X; });
    FPoints.insert(place, TFuzzyPoint{X, Y});
    FExpression.clear();
}

void TFuzzySet::SetPoints(std::vector<TFuzzyPoint> Points)
{
    for (size_t i = 0; i < Points.size(); ++i) {
        CheckPoint(Points[i].X, Points[i].Y);
        if (i > 0 && Points[i].X < Points[i - 1].X)
            throw EFuzzyException(QStringLiteral("The x values of a fuzzy set must not decrease (%1 after %2)")
                                      .arg(Points[i].X).arg(Points[i - 1].X));
    }
    FPoints = std::move(Points);
}

void TFuzzySet::Assign(const TFuzzySet &Source)
{
    FPoints = Source.FPoints;
    FExpression = Source.FExpression;
}

double TFuzzySet::Membership(double X) const
{
    if (FPoints.empty())
        return 0;
    auto first = std::lower_bound(FPoints.begin(), FPoints.end(), X,
                                  [](const TFuzzyPoint &Point, double Value) { return Point.X < Value; });
    if (first == FPoints.end() || first->X != X)
        return LeftLimit(X);
    double best = first->Y;
    for (auto it = first; it != FPoints.end() && it->X == X; ++it)
        best = std::max(best, it->Y);
    return best;
}

double TFuzzySet::LeftLimit(double X) const
{
    if (FPoints.empty())
        return 0;
    auto first = std::lower_bound(FPoints.begin(), FPoints.end(), X,
                                  [](const TFuzzyPoint &Point, double Value) { return Point.X < Value; });
    if (first == FPoints.begin())
        return first->Y;
    if (first == FPoints.end())
        return FPoints.back().Y;
    if (first->X == X)
        return first->Y;
    return Interpolate(*(first - 1), *first, X);
}

double TFuzzySet::RightLimit(double X) const
{
    if (FPoints.empty())
        return 0;
    auto after = std::upper_bound(FPoints.begin(), FPoints.end(), X,
                                  [](double Value, const TFuzzyPoint &Point) { return Value < Point.X; });
    if (after == FPoints.begin())
        return after->Y;
    if (after == FPoints.end())
        return FPoints.back().Y;
    const TFuzzyPoint &last = *(after - 1);
    if (last.X == X)
        return last.Y;
    return Interpolate(last, *after, X);
}

double TFuzzySet::Height() const
{
    double height = 0;
    for (const TFuzzyPoint &point : FPoints)
        height = std::max(height, point.Y);
    return height;
}

double TFuzzySet::MomentDefuzzify(bool *Valid) const
{
    std::vector<TFuzzyPoint> path = UniversePath(*this);
    double area = 0, moment = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const TFuzzyPoint &a = path[i - 1], &b = path[i];
        double width = b.X - a.X;
        area += width * (a.Y + b.Y) / 2;
        moment += width * (a.X * (2 * a.Y + b.Y) + b.X * (a.Y + 2 * b.Y)) / 6;
    }
    bool valid = area > 0;
    if (Valid)
        *Valid = valid;
    return valid ? moment / area : (FUniverseMin + FUniverseMax) / 2;
}

double TFuzzySet::MaximumDefuzzify(bool *Valid) const
{
    double height = Height();
    if (Valid)
        *Valid = height > 0;
    if (height <= 0)
        return (FUniverseMin + FUniverseMax) / 2;
    std::vector<TFuzzyPoint> path = UniversePath(*this);
    double length = 0, weighted = 0, peaks = 0;
    int peakCount = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i].Y != height)
            continue;
        peaks += path[i].X;
        ++peakCount;
        if (i + 1 < path.size() && path[i + 1].Y == height) {
            double width = path[i + 1].X - path[i].X;
            length += width;
            weighted += width * (path[i].X + path[i + 1].X) / 2;
        }
    }
    if (length > 0)
        return weighted / length;
    return peaks / peakCount;
}

TFuzzySet TFuzzySet::Combine(const TFuzzySet &A, const TFuzzySet &B, const std::function<double(double, double)> &Op)
{
    TFuzzySet result(QString(), std::min(A.FUniverseMin, B.FUniverseMin), std::max(A.FUniverseMax, B.FUniverseMax));
    std::vector<double> grid;
    for (const TFuzzyPoint &point : A.FPoints)
        grid.push_back(point.X);
    for (const TFuzzyPoint &point : B.FPoints)
        grid.push_back(point.X);
    std::sort(grid.begin(), grid.end());
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    for (size_t i = 0; i < grid.size(); ++i) {
        double x = grid[i];
        result.FPoints.push_back({x, Op(A.LeftLimit(x), B.LeftLimit(x))});
        result.FPoints.push_back({x, Op(A.Membership(x), B.Membership(x))});
        result.FPoints.push_back({x, Op(A.RightLimit(x), B.RightLimit(x))});
        if (i + 1 == grid.size())
            break;
        double next = grid[i + 1];
        double start = A.RightLimit(x) - B.RightLimit(x), end = A.LeftLimit(next) - B.LeftLimit(next);
        if ((start < 0 && end > 0) || (start > 0 && end < 0)) {
            double crossing = x + (next - x) * start / (start - end);
            result.FPoints.push_back({crossing, Op(A.Membership(crossing), B.Membership(crossing))});
        }
    }
    for (TFuzzyPoint &point : result.FPoints)
        point.Y = std::clamp(point.Y, 0.0, 1.0);
    result.Minimize();
    return result;
}

TFuzzySet TFuzzySet::Mapped(const std::function<double(double)> &Op, int Refine) const
{
    TFuzzySet result(FName, FUniverseMin, FUniverseMax);
    if (FPoints.empty()) {
        result.FPoints.push_back({FUniverseMin, std::clamp(Op(0), 0.0, 1.0)});
        return result;
    }
    for (size_t i = 0; i < FPoints.size(); ++i) {
        const TFuzzyPoint &point = FPoints[i];
        result.FPoints.push_back(point);
        if (i + 1 == FPoints.size())
            break;
        const TFuzzyPoint &next = FPoints[i + 1];
        if (next.X == point.X || next.Y == point.Y)
            continue;
        for (int piece = 1; piece < Refine; ++piece) {
            double x = point.X + (next.X - point.X) * piece / Refine;
            result.FPoints.push_back({x, Interpolate(point, next, x)});
        }
    }
    for (TFuzzyPoint &point : result.FPoints)
        point.Y = std::clamp(Op(point.Y), 0.0, 1.0);
    result.Minimize();
    return result;
}

void TFuzzySet::Minimize()
{
    std::vector<TFuzzyPoint> kept;
    for (const TFuzzyPoint &point : FPoints)
        if (kept.empty() || !(kept.back() == point))
            kept.push_back(point);
    std::vector<TFuzzyPoint> runs;
    for (size_t first = 0; first < kept.size();) {
        size_t last = first;
        while (last + 1 < kept.size() && kept[last + 1].X == kept[first].X)
            ++last;
        runs.push_back(kept[first]);
        if (last > first + 1) {
            auto spike = std::max_element(kept.begin() + first + 1, kept.begin() + last,
                                          [](const TFuzzyPoint &A, const TFuzzyPoint &B) { return A.Y < B.Y; });
            if (spike->Y > std::max(kept[first].Y, kept[last].Y))
                runs.push_back(*spike);
        }
        if (last > first)
            runs.push_back(kept[last]);
        first = last + 1;
    }
    size_t lead = 0;
    while (lead + 1 < runs.size() && runs[lead].Y == runs[lead + 1].Y)
        ++lead;
    FPoints.assign(runs.begin() + lead, runs.end());
}

void TFuzzySet::ClipToUniverse()
{
    if (FPoints.empty())
        return;
    std::vector<TFuzzyPoint> clipped;
    auto inside = [this](double X) { return X >= FUniverseMin && X <= FUniverseMax; };
    if (FPoints.front().X > FUniverseMax || FPoints.back().X < FUniverseMin) {
        double y = FPoints.front().X > FUniverseMax ? FPoints.front().Y : FPoints.back().Y;
        FPoints = {{FUniverseMin, y}};
        return;
    }
    if (!inside(FPoints.front().X))
        clipped.push_back({FUniverseMin, LeftLimit(FUniverseMin)});
    for (const TFuzzyPoint &point : FPoints)
        if (inside(point.X))
            clipped.push_back(point);
    if (!inside(FPoints.back().X))
        clipped.push_back({FUniverseMax, RightLimit(FUniverseMax)});
    FPoints = std::move(clipped);
}

bool TFuzzySet::operator==(const TFuzzySet &Other) const
{
    return FName == Other.FName && FUniverseMin == Other.FUniverseMin && FUniverseMax == Other.FUniverseMax
        && FTerm == Other.FTerm && FPoints == Other.FPoints;
}

} // namespace lx
