#include "LxPixelClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lx {

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

int SaturatedInt(std::int64_t V)
{
    return int(std::clamp<std::int64_t>(V, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

int RoundInto(double V, int Lo, int Hi)
{
    return int(std::clamp(std::nearbyint(V), double(Lo), double(Hi)));
}

struct TSegment
{
    double X0, Y0, X1, Y1;
};

// Liang-Barsky: narrows S to its part inside Guard; false when no part is inside.
bool ClipSegment(TSegment &S, const TRect &Guard)
{
    const double dx = S.X1 - S.X0;
    const double dy = S.Y1 - S.Y0;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {S.X0 - Guard.Left, Guard.Right - S.X0, S.Y0 - Guard.Top,
                         Guard.Bottom - S.Y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    S = {S.X0 + t0 * dx, S.Y0 + t0 * dy, S.X0 + t1 * dx, S.Y0 + t1 * dy};
    return true;
}

TPoint GuardPoint(double X, double Y, const TRect &Guard)
{
    return {RoundInto(X, Guard.Left, Guard.Right), RoundInto(Y, Guard.Top, Guard.Bottom)};
}

void ClipPiece(std::span<const TPoint> Piece, const TRect &Guard, TLxPixelPolylines &Out)
{
    if (Piece.size() == 1) {
        if (LxInsideGuard(Piece.front(), Guard)) {
            Out.Add(Piece.front());
            Out.EndPiece(1);
        }
        return;
    }
    for (std::size_t k = 1; k < Piece.size(); ++k) {
        const TPoint a = Piece[k - 1];
        const TPoint b = Piece[k];
        const bool aInside = LxInsideGuard(a, Guard);
        const bool bInside = LxInsideGuard(b, Guard);
        if (aInside && bInside) {
            if (!Out.PieceOpen())
                Out.Add(a);
            Out.Add(b);
            continue;
        }
        TSegment s{double(a.X), double(a.Y), double(b.X), double(b.Y)};
        if (!ClipSegment(s, Guard)) {
            Out.EndPiece();
            continue;
        }
        if (!Out.PieceOpen())
            Out.Add(aInside ? a : GuardPoint(s.X0, s.Y0, Guard));
        Out.Add(bInside ? b : GuardPoint(s.X1, s.Y1, Guard));
        if (!bInside)
            Out.EndPiece();
    }
    Out.EndPiece();
}

// One Sutherland-Hodgman pass against the half plane Inside, with the crossing point Cross.
template<class TInside, class TCross>
void ClipAgainst(const std::vector<TPoint> &In, std::vector<TPoint> &Out, TInside Inside,
                 TCross Cross)
{
    Out.clear();
    if (In.empty())
        return;
    TPoint prev = In.back();
    bool prevInside = Inside(prev);
    for (const TPoint &p : In) {
        const bool inside = Inside(p);
        if (inside != prevInside)
            Out.push_back(Cross(prev, p));
        if (inside)
            Out.push_back(p);
        prev = p;
        prevInside = inside;
    }
}

// The point at X on the line through A and B (A.X != B.X), Y kept within Lo..Hi.
TPoint AtX(TPoint A, TPoint B, int X, int Lo, int Hi)
{
    const double t = (double(X) - A.X) / (double(B.X) - A.X);
    return {X, RoundInto(A.Y + t * (double(B.Y) - A.Y), Lo, Hi)};
}

TPoint AtY(TPoint A, TPoint B, int Y, int Lo, int Hi)
{
    const double t = (double(Y) - A.Y) / (double(B.Y) - A.Y);
    return {RoundInto(A.X + t * (double(B.X) - A.X), Lo, Hi), Y};
}

} // namespace

TRect LxGuardRect(const TRect &Visible, int Margin)
{
    return TRect(SaturatedInt(std::int64_t(Visible.Left) - Margin),
                 SaturatedInt(std::int64_t(Visible.Top) - Margin),
                 SaturatedInt(std::int64_t(Visible.Right) + Margin),
                 SaturatedInt(std::int64_t(Visible.Bottom) + Margin));
}

void LxClipPolylines(const TLxPixelPolylines &In, const TRect &Guard, TLxPixelPolylines &Out)
{
    for (int i = 0; i < In.PieceCount(); ++i) {
        const std::span<const TPoint> piece = In.Piece(i);
        if (std::all_of(piece.begin(), piece.end(),
                        [&](const TPoint &p) { return LxInsideGuard(p, Guard); })) {
            for (const TPoint &p : piece)
                Out.Add(p);
            Out.EndPiece();
        } else {
            ClipPiece(piece, Guard, Out);
        }
    }
}

void LxClipPolygon(std::span<const TPoint> Points, const TRect &Guard, TLxPixelPolylines &Out,
                   std::vector<TPoint> &Scratch)
{
    const bool allInside = std::all_of(Points.begin(), Points.end(),
                                       [&](const TPoint &p) { return LxInsideGuard(p, Guard); });
    if (allInside) {
        for (const TPoint &p : Points)
            Out.Add(p);
        Out.EndPiece(3);
        return;
    }
    std::vector<TPoint> a(Points.begin(), Points.end());
    std::vector<TPoint> &b = Scratch;
    const int l = Guard.Left, r = Guard.Right, t = Guard.Top, bt = Guard.Bottom;
    ClipAgainst(a, b, [&](TPoint p) { return p.X >= l; },
                [&](TPoint p, TPoint q) { return AtX(p, q, l, IntMin, IntMax); });
    ClipAgainst(b, a, [&](TPoint p) { return p.X <= r; },
                [&](TPoint p, TPoint q) { return AtX(p, q, r, IntMin, IntMax); });
    ClipAgainst(a, b, [&](TPoint p) { return p.Y >= t; },
                [&](TPoint p, TPoint q) { return AtY(p, q, t, l, r); });
    ClipAgainst(b, a, [&](TPoint p) { return p.Y <= bt; },
                [&](TPoint p, TPoint q) { return AtY(p, q, bt, l, r); });
    for (const TPoint &p : a)
        Out.Add(p);
    Out.EndPiece(3);
}

} // namespace lx
