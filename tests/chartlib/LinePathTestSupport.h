#pragma once

// Data sets, a plain renderer (every point mapped through the axes and drawn as one polyline
// per gap-free piece) and image comparison for the tests of the line path.

#include "AxisFakeOwner.h"
#include "LxChartConsts.h"
#include "TCanvas.h"
#include "TLxArrayPointSource.h"
#include "TLxChartAxis.h"
#include "TLxLinePath.h"
#include "TLxPixelMapping.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace lx::test {

struct TLineData
{
    std::string Name;
    std::vector<double> X;
    std::vector<double> Y;

    TLxArrayPointSource Source() const { return {X, Y}; }
    int Count() const { return int(X.size()); }
};

inline TLineData RandomWalk(int N, unsigned Seed = 1)
{
    std::mt19937 random(Seed);
    std::normal_distribution<double> step(0, 1);
    TLineData d{"random walk", {}, {}};
    double y = 0;
    for (int i = 0; i < N; ++i) {
        d.X.push_back(i);
        d.Y.push_back(y);
        y += step(random);
    }
    return d;
}

inline TLineData NoisySine(int N, unsigned Seed = 2)
{
    std::mt19937 random(Seed);
    std::normal_distribution<double> noise(0, 0.15);
    TLineData d{"noisy sine", {}, {}};
    for (int i = 0; i < N; ++i) {
        d.X.push_back(i * 0.001);
        d.Y.push_back(std::sin(i * 0.0007) + noise(random));
    }
    return d;
}

// X ascends with many repeated values; Y jumps around.
inline TLineData RepeatedX(int N, unsigned Seed = 3)
{
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> repeat(1, 30);
    std::uniform_real_distribution<double> y(-5, 5);
    TLineData d{"repeated x", {}, {}};
    double x = 0;
    while (d.Count() < N) {
        const int times = repeat(random);
        for (int k = 0; k < times && d.Count() < N; ++k) {
            d.X.push_back(x);
            d.Y.push_back(y(random));
        }
        x += 0.37;
    }
    return d;
}

inline TLineData Steps(int N)
{
    TLineData d{"steps", {}, {}};
    for (int i = 0; i < N; ++i) {
        d.X.push_back(i);
        d.Y.push_back(double((i / 97) % 7) * 3 - (i % 13 == 0 ? 1 : 0));
    }
    return d;
}

inline TLineData Sparse(int N, unsigned Seed = 4)
{
    std::mt19937 random(Seed);
    std::uniform_real_distribution<double> y(0, 100);
    std::uniform_real_distribution<double> gap(5, 40);
    TLineData d{"sparse", {}, {}};
    double x = 0;
    for (int i = 0; i < N; ++i) {
        d.X.push_back(x);
        d.Y.push_back(y(random));
        x += gap(random);
    }
    return d;
}

// A random walk with NaN and infinite values in runs and alone, in X and in Y.
inline TLineData WithGaps(int N, unsigned Seed = 5)
{
    TLineData d = RandomWalk(N, Seed);
    d.Name = "gaps";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> at(0, N - 1);
    for (int k = 0; k < 40; ++k) {
        const int i = at(random);
        const int length = 1 + k % 9 * (k % 3 == 0 ? 200 : 1);
        for (int j = i; j < std::min(N, i + length); ++j) {
            if (k % 4 == 0)
                d.X[std::size_t(j)] = nan;
            else
                d.Y[std::size_t(j)] = k % 4 == 1 ? nan : (k % 2 ? inf : -inf);
        }
    }
    // a point alone between two gaps
    d.Y[100] = nan;
    d.Y[102] = nan;
    return d;
}

inline TLineData Descending(const TLineData &D)
{
    TLineData r{D.Name + " descending", {D.X.rbegin(), D.X.rend()}, {D.Y.rbegin(), D.Y.rend()}};
    return r;
}

inline TLineData Positive(const TLineData &D)
{
    TLineData r = D;
    r.Name += " positive";
    double low = 0;
    for (double y : r.Y)
        low = std::isfinite(y) ? std::min(low, y) : low;
    for (double &y : r.Y)
        y = y - low + 1;
    return r;
}

struct TRange
{
    double Min = 0;
    double Max = 0;
};

inline TRange RangeOf(const std::vector<double> &V)
{
    TRange r{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (double v : V)
        if (std::isfinite(v)) {
            r.Min = std::min(r.Min, v);
            r.Max = std::max(r.Max, v);
        }
    return r;
}

// A bottom and a left axis over the data's range.
struct TLineAxes
{
    std::unique_ptr<TLxChartAxis> X;
    std::unique_ptr<TLxChartAxis> Y;

    explicit TLineAxes(const TLineData &D)
    {
        const TRange x = RangeOf(D.X);
        const TRange y = RangeOf(D.Y);
        X = MakeAxis(caBottom, x.Min, x.Max);
        Y = MakeAxis(caLeft, y.Min, y.Max);
    }
    // Shows Share (0..1] of the X range, starting at Start (0..1) of it.
    void ZoomX(double Start, double Share)
    {
        const double lo = X->Minimum() + Start * X->SizeUnzoomed();
        X->SetZoomMinimum(lo);
        X->SetZoomMaximum(lo + Share * X->SizeUnzoomed());
    }
};

struct TLineLook
{
    int PenWidth = 1;
    bool Antialiasing = false;
    TLineChartStyle Style = lsStraight;
};

inline QImage BlankImage(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline void SetUpCanvas(TCanvas &Canvas, const TLineLook &Look)
{
    Canvas.Pen()->SetColor(TColor(0x00A03010));
    Canvas.Pen()->SetWidth(Look.PenWidth);
    Canvas.Brush()->SetColor(TColor(0x0040C0F0));
    Canvas.SetAntialiasing(Look.Antialiasing);
}

// Every finite point mapped through the axes, stair corners added, cut at the gaps.
inline std::vector<std::vector<TPoint>> PlainPieces(const TLineData &D, const TLineAxes &Axes,
                                                    const TRect &R, TLineChartStyle Style)
{
    std::vector<std::vector<TPoint>> pieces(1);
    for (int i = 0; i < D.Count(); ++i) {
        const double x = D.X[std::size_t(i)];
        const double y = D.Y[std::size_t(i)];
        if (!std::isfinite(x) || !std::isfinite(y)) {
            if (!pieces.back().empty())
                pieces.emplace_back();
            continue;
        }
        const TPoint p(Axes.X->AxisToPixel(x, R), Axes.Y->AxisToPixel(y, R));
        std::vector<TPoint> &piece = pieces.back();
        if (!piece.empty() && Style == lsStairStep)
            piece.push_back({p.X, piece.back().Y});
        else if (!piece.empty() && Style == lsStairStepInverted)
            piece.push_back({piece.back().X, p.Y});
        piece.push_back(p);
    }
    return pieces;
}

inline QImage DrawPlainLines(const TLineData &D, const TLineAxes &Axes, int W, int H,
                             const TLineLook &Look)
{
    QImage image = BlankImage(W, H);
    {
        TCanvas canvas(&image);
        SetUpCanvas(canvas, Look);
        for (const std::vector<TPoint> &piece : PlainPieces(D, Axes, TRect(0, 0, W, H), Look.Style))
            canvas.Polyline(piece);
    }
    return image;
}

inline QImage DrawPlainArea(const TLineData &D, const TLineAxes &Axes, int W, int H,
                            const TLineLook &Look, int Baseline)
{
    QImage image = BlankImage(W, H);
    {
        TCanvas canvas(&image);
        SetUpCanvas(canvas, Look);
        for (std::vector<TPoint> piece : PlainPieces(D, Axes, TRect(0, 0, W, H), Look.Style)) {
            if (piece.size() < 2)
                continue;
            piece.insert(piece.begin(), TPoint(piece.front().X, Baseline));
            piece.push_back({piece.back().X, Baseline});
            canvas.Polygon(piece);
        }
    }
    return image;
}

inline void BuildPath(TLxLinePath &Path, const TLineData &D, const TLineAxes &Axes, int W, int H,
                      const TLineLook &Look, TLxXOrder Order = TLxXOrder::Detect)
{
    const TRect r(0, 0, W, H);
    Path.SetStyle(Look.Style);
    Path.SetPenWidth(Look.PenWidth);
    Path.SetVisibleRect(r);
    Path.SetXOrder(Order);
    Path.Build(D.Source(), 0, D.Count() - 1, TLxPixelMapping(*Axes.X, r),
               TLxPixelMapping(*Axes.Y, r));
}

inline QImage DrawPathLines(const TLineData &D, const TLineAxes &Axes, int W, int H,
                            const TLineLook &Look, TLxXOrder Order = TLxXOrder::Detect)
{
    TLxLinePath path;
    BuildPath(path, D, Axes, W, H, Look, Order);
    QImage image = BlankImage(W, H);
    {
        TCanvas canvas(&image);
        SetUpCanvas(canvas, Look);
        path.DrawLines(&canvas);
    }
    return image;
}

inline QImage DrawPathArea(const TLineData &D, const TLineAxes &Axes, int W, int H,
                           const TLineLook &Look, int Baseline)
{
    TLxLinePath path;
    BuildPath(path, D, Axes, W, H, Look);
    QImage image = BlankImage(W, H);
    {
        TCanvas canvas(&image);
        SetUpCanvas(canvas, Look);
        path.DrawArea(&canvas, Baseline);
    }
    return image;
}

struct TImageDifference
{
    int Pixels = 0;      // pixels that differ at all
    int Strong = 0;      // pixels with a channel differing by more than StrongLevel
    int MaxChannel = 0;  // largest difference of one channel
    int Inked = 0;       // pixels that are not white in either image
    int Footprint = 0;   // pixels white in one image and not in the other
};

inline TImageDifference Compare(const QImage &A, const QImage &B, int StrongLevel = 64)
{
    TImageDifference d;
    for (int y = 0; y < A.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(A.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x) {
            const QRgb pa = a[x] | 0xFF000000u;
            const QRgb pb = b[x] | 0xFF000000u;
            if (pa != 0xFFFFFFFFu || pb != 0xFFFFFFFFu)
                ++d.Inked;
            if (pa == pb)
                continue;
            if (pa == 0xFFFFFFFFu || pb == 0xFFFFFFFFu)
                ++d.Footprint;
            ++d.Pixels;
            const int channel = std::max({std::abs(qRed(pa) - qRed(pb)),
                                          std::abs(qGreen(pa) - qGreen(pb)),
                                          std::abs(qBlue(pa) - qBlue(pb))});
            d.MaxChannel = std::max(d.MaxChannel, channel);
            if (channel > StrongLevel)
                ++d.Strong;
        }
    }
    return d;
}

inline int InkedPixels(const QImage &Image)
{
    return Compare(Image, Image).Inked;
}

} // namespace lx::test
