#include "LxGraphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

struct TVec
{
    double X, Y;
};

TVec operator+(TVec A, TVec B) { return {A.X + B.X, A.Y + B.Y}; }
TVec operator-(TVec A, TVec B) { return {A.X - B.X, A.Y - B.Y}; }
TVec operator*(TVec A, double F) { return {A.X * F, A.Y * F}; }

TVec Vec(const TPoint &P) { return {double(P.X), double(P.Y)}; }

double Distance(TVec A, TVec B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

TPoint ToPoint(TVec V)
{
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return TPoint(static_cast<int>(std::nearbyint(std::clamp(V.X, Low, High))),
                  static_cast<int>(std::nearbyint(std::clamp(V.Y, Low, High))));
}

// Four control points of one cubic piece; Eval gives the curve at t in [0, 1].
struct TCubic
{
    TVec Q[4];
    bool BSpline = false;

    TVec Eval(double t) const
    {
        const double u = 1 - t;
        if (!BSpline)
            return Q[0] * (u * u * u) + Q[1] * (3 * u * u * t) + Q[2] * (3 * u * t * t)
                   + Q[3] * (t * t * t);
        const double t2 = t * t, t3 = t2 * t;
        return (Q[0] * (u * u * u) + Q[1] * (3 * t3 - 6 * t2 + 4)
                + Q[2] * (-3 * t3 + 3 * t2 + 3 * t + 1) + Q[3] * t3)
               * (1.0 / 6.0);
    }
    // A bound on how far the curve moves per unit of t: the derivative is a weighted mean of
    // the control legs, times three for a Bezier piece, once for a B-spline piece.
    double SpeedBound() const
    {
        const double leg = std::max({Distance(Q[0], Q[1]), Distance(Q[1], Q[2]), Distance(Q[2], Q[3])});
        return BSpline ? leg : 3 * leg;
    }
};

// Appends the inner points of the piece, at most Step pixels apart, leaving out repeats.
void SamplePiece(const TCubic &Piece, int Step, std::vector<TPoint> &Out)
{
    const int count = std::clamp(static_cast<int>(std::ceil(Piece.SpeedBound() / Step)), 1,
                                 100000);
    for (int j = 1; j < count; ++j) {
        const TPoint p = ToPoint(Piece.Eval(double(j) / count));
        if (Out.empty() || !(Out.back() == p))
            Out.push_back(p);
    }
}

// Cubic Bezier pieces between neighbouring points with Catmull-Rom tangents; each piece ends
// exactly on its input point.
std::vector<TPoint> Interpolating(std::span<const TPoint> P, bool Closed, int Step)
{
    const int n = int(P.size());
    const int pieces = Closed ? n : n - 1;
    auto at = [&](int i) -> TVec {
        if (Closed)
            return Vec(P[((i % n) + n) % n]);
        return Vec(P[std::clamp(i, 0, n - 1)]);
    };
    std::vector<TPoint> out{P[0]};
    for (int i = 0; i < pieces; ++i) {
        const TVec p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const TCubic piece{{p1, p1 + (p2 - p0) * (1.0 / 6.0), p2 - (p3 - p1) * (1.0 / 6.0), p2}};
        SamplePiece(piece, Step, out);
        out.push_back(P[(i + 1) % n]);
    }
    return out;
}

// A uniform cubic B-spline; an open one repeats its end points so that it starts on the
// first point and ends on the last.
std::vector<TPoint> Approximating(std::span<const TPoint> P, bool Closed, int Step)
{
    const int n = int(P.size());
    std::vector<TVec> q;
    if (Closed) {
        for (int i = 0; i < n + 3; ++i)
            q.push_back(Vec(P[i % n]));
    } else {
        q.assign(2, Vec(P[0]));
        for (const TPoint &p : P)
            q.push_back(Vec(p));
        q.push_back(Vec(P[n - 1]));
        q.push_back(Vec(P[n - 1]));
    }
    std::vector<TPoint> out;
    for (size_t i = 0; i + 3 < q.size(); ++i) {
        const TCubic piece{{q[i], q[i + 1], q[i + 2], q[i + 3]}, true};
        if (out.empty())
            out.push_back(ToPoint(piece.Eval(0)));
        SamplePiece(piece, Step, out);
        const TPoint end = ToPoint(piece.Eval(1));
        if (!(out.back() == end))
            out.push_back(end);
    }
    if (!Closed)
        out.back() = P[n - 1];
    return out;
}

} // namespace

std::vector<TPoint> BezierPolygonPoints(std::span<const TPoint> Points, bool Approximation,
                                        bool Closed, int Step)
{
    if (Points.size() < 2)
        return std::vector<TPoint>(Points.begin(), Points.end());
    const int step = std::max(Step, 1);
    return Approximation ? Approximating(Points, Closed, step) : Interpolating(Points, Closed, step);
}

void DrawBezierPolygon(TCanvas *Canvas, std::span<const TPoint> Points, bool Approximation,
                       bool Closed, int Step)
{
    if (!Canvas)
        return;
    const std::vector<TPoint> curve = BezierPolygonPoints(Points, Approximation, Closed, Step);
    if (curve.size() >= 2)
        Canvas->Polyline(curve);
}

} // namespace lx
