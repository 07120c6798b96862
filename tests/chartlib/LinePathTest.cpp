// The line path's pieces: gaps, stair corners, the column reduction, the visible range,
// far-out coordinates, the area polygons and the inputs that draw nothing.

#include "LinePathTestSupport.h"
#include "LxPixelClip.h"
#include "TLxChartValuesPointSource.h"
#include "TLxColumnCollapser.h"

#include <gtest/gtest.h>

using namespace lx;
using namespace lx::test;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Axes on which a value is its pixel: X 0..100 on 0..100, Y 0..100 on 100..0.
struct TUnitAxes
{
    std::unique_ptr<TLxChartAxis> X = MakeAxis(caBottom, 0, 100);
    std::unique_ptr<TLxChartAxis> Y = MakeAxis(caLeft, 0, 100);
    TRect R{0, 0, 100, 100};

    TLxPixelMapping XMap() const { return {*X, R}; }
    TLxPixelMapping YMap() const { return {*Y, R}; }
};

std::vector<TPoint> Points(std::span<const TPoint> Piece)
{
    return {Piece.begin(), Piece.end()};
}

std::vector<std::vector<TPoint>> Pieces(const TLxPixelPolylines &P)
{
    std::vector<std::vector<TPoint>> r;
    for (int i = 0; i < P.PieceCount(); ++i)
        r.push_back(Points(P.Piece(i)));
    return r;
}

using TPieces = std::vector<std::vector<TPoint>>;

TPieces BuildUnit(const std::vector<double> &X, const std::vector<double> &Y,
                  TLineChartStyle Style = lsStraight, TLxXOrder Order = TLxXOrder::Detect)
{
    const TUnitAxes axes;
    TLxLinePath path;
    path.SetStyle(Style);
    path.SetXOrder(Order);
    path.SetVisibleRect(axes.R);
    path.Build(TLxArrayPointSource(X, Y), 0, int(X.size()) - 1, axes.XMap(), axes.YMap());
    return Pieces(path.Lines());
}

} // namespace

TEST(LinePath, StairCornersFollowTheStyle)
{
    const std::vector<double> x{10, 30};
    const std::vector<double> y{50, 80};
    EXPECT_EQ(BuildUnit(x, y), (TPieces{{{10, 50}, {30, 20}}}));
    EXPECT_EQ(BuildUnit(x, y, lsStairStep), (TPieces{{{10, 50}, {30, 50}, {30, 20}}}));
    EXPECT_EQ(BuildUnit(x, y, lsStairStepInverted), (TPieces{{{10, 50}, {10, 20}, {30, 20}}}));
    // curve styles are built straight
    EXPECT_EQ(BuildUnit(x, y, lsCurveInterpolation), (TPieces{{{10, 50}, {30, 20}}}));
}

TEST(LinePath, AreaClosesEachPieceDownToTheBaseline)
{
    const TUnitAxes axes;
    const std::vector<double> x{10, 30, 40, 50, 60};
    const std::vector<double> y{50, 80, NaN, 10, 20};
    TLxLinePath path;
    path.SetVisibleRect(axes.R);
    path.Build(TLxArrayPointSource(x, y), 0, 4, axes.XMap(), axes.YMap());
    EXPECT_EQ(Pieces(path.Area(100)),
              (TPieces{{{10, 100}, {10, 50}, {30, 20}, {30, 100}},
                       {{50, 100}, {50, 90}, {60, 80}, {60, 100}}}));
}

TEST(LinePath, NonFiniteValuesAreGaps)
{
    struct TCase
    {
        const char *Name;
        std::vector<double> X, Y;
        TPieces Expected;
    };
    const TCase cases[] = {
        {"NaN in Y", {0, 10, 20, 30, 40}, {0, 10, NaN, 30, 40}, {{{0, 100}, {10, 90}}, {{30, 70}, {40, 60}}}},
        {"infinite Y", {0, 10, 20, 30}, {0, Inf, 20, -Inf}, {}},
        {"NaN in X", {0, 10, NaN, 30, 40}, {0, 10, 20, 30, 40}, {{{0, 100}, {10, 90}}, {{30, 70}, {40, 60}}}},
        {"a point alone", {0, 10, 20, 30, 40}, {0, NaN, 20, NaN, 40}, {}},
        {"gaps at the ends", {NaN, 10, 20, NaN}, {0, 10, 20, 30}, {{{10, 90}, {20, 80}}}},
        {"all NaN", {NaN, NaN, NaN}, {NaN, NaN, NaN}, {}},
    };
    for (const TCase &c : cases)
        for (TLxXOrder order : {TLxXOrder::Detect, TLxXOrder::Monotonic, TLxXOrder::Unordered}) {
            SCOPED_TRACE(std::string(c.Name) + ", order " + std::to_string(int(order)));
            EXPECT_EQ(BuildUnit(c.X, c.Y, lsStraight, order), c.Expected);
        }
}

TEST(LinePath, InputsThatDrawNothing)
{
    const TUnitAxes axes;
    const std::vector<double> x{10, 20, 30};
    const std::vector<double> y{10, 20, 30};
    struct TCase
    {
        const char *Name;
        int Count, First, Last;
        TRect Visible;
    };
    const TCase cases[] = {
        {"no points", 0, 0, -1, axes.R},       {"one point", 1, 0, 0, axes.R},
        {"first is -1", 3, -1, -1, axes.R},    {"last before first", 3, 2, 1, axes.R},
        {"empty rectangle", 3, 0, 2, TRect(5, 5, 5, 50)},
        {"reversed rectangle", 3, 0, 2, TRect(50, 50, 10, 10)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TLxLinePath path;
        path.SetVisibleRect(c.Visible);
        const std::span<const double> xs(x), ys(y);
        const TLxArrayPointSource source(xs.first(std::size_t(c.Count)),
                                         ys.first(std::size_t(c.Count)));
        path.Build(source, c.First, c.Last, axes.XMap(), axes.YMap());
        EXPECT_TRUE(path.Lines().Empty());
        EXPECT_TRUE(path.Area(100).Empty());
        QImage image = BlankImage(100, 100);
        {
            TCanvas canvas(&image);
            path.DrawLines(&canvas);
            path.DrawArea(&canvas, 100);
        }
        EXPECT_EQ(InkedPixels(image), 0);
    }
}

TEST(LinePath, LastBeyondTheValuesIsCut)
{
    EXPECT_EQ(BuildUnit({10, 20}, {10, 20}).size(), 1u);
    const TUnitAxes axes;
    const std::vector<double> v{10, 20, 30};
    TLxLinePath path;
    path.SetVisibleRect(axes.R);
    path.Build(TLxArrayPointSource(v, v), 1, 99, axes.XMap(), axes.YMap());
    EXPECT_EQ(Pieces(path.Lines()), (TPieces{{{20, 80}, {30, 70}}}));
}

TEST(LinePath, OnePixelFromSeveralPointsStaysAPiece)
{
    EXPECT_EQ(BuildUnit({10, 10.2, 10.1}, {50, 50.1, 49.9}), (TPieces{{{10, 50}, {10, 50}}}));
}

TEST(LinePath, ColumnRunsKeepAFewPointsPerColumn)
{
    const TLineData d = RandomWalk(100000);
    const TLineAxes axes(d);
    TLxLinePath path;
    BuildPath(path, d, axes, 400, 300, {});
    EXPECT_TRUE(path.UsedColumnRuns());
    EXPECT_EQ(path.Lines().PieceCount(), 1);
    EXPECT_LE(path.Lines().PointCount(), 6 * 401);
    EXPECT_GE(path.Lines().PointCount(), 401);
}

// A source that tells it has no gaps is read without looking for them: the same path.
TEST(LinePath, ASourceWithoutGapsBuildsTheSamePath)
{
    for (const TLineData &d : {RandomWalk(100000), NoisySine(30000), Steps(20000)}) {
        SCOPED_TRACE(d.Name);
        TLineAxes axes(d);
        for (const double share : {1.0, 0.05}) {
            axes.ZoomX(0.3, share);
            const TRect r(0, 0, 400, 300);
            TPieces pieces[2];
            for (const bool allFinite : {false, true}) {
                TLxLinePath path;
                path.SetVisibleRect(r);
                path.Build(TLxArrayPointSource(d.X, d.Y, allFinite), 0, d.Count() - 1,
                           TLxPixelMapping(*axes.X, r), TLxPixelMapping(*axes.Y, r));
                EXPECT_TRUE(path.UsedColumnRuns());
                pieces[allFinite] = Pieces(path.Lines());
            }
            EXPECT_FALSE(pieces[0].empty());
            EXPECT_EQ(pieces[0], pieces[1]) << "share " << share;
        }
    }
}

TEST(LinePath, ZoomedViewKeepsOneNeighbourEachSide)
{
    const TLineData d = RandomWalk(100000);
    TLineAxes axes(d);
    axes.ZoomX(0.5, 0.001); // 100 values on 400 pixels
    TLxLinePath path;
    BuildPath(path, d, axes, 400, 300, {});
    const std::span<const TPoint> line = path.Lines().Piece(0);
    EXPECT_EQ(path.Lines().PieceCount(), 1);
    EXPECT_LE(line.size(), 110u);
    EXPECT_LT(line.front().X, 0);
    EXPECT_GT(line.back().X, 400);
    EXPECT_GE(line[1].X, -4);
    EXPECT_LE(line[line.size() - 2].X, 404);
}

// The points a column keeps: for any pen; for a one-pixel pen, which leaves out points the
// line passes through anyway; and for segments whose chains along a column are drawn as one
// line, which need the column's first, highest, lowest and last points only.
TEST(LinePath, KeptIndexesOfAColumn)
{
    enum TPenKind { Wide, Thin, Chains };
    struct TCase
    {
        TPenKind Pen;
        std::vector<int> Run;
        std::vector<int> Kept;
    };
    const TCase cases[] = {
        {Wide, {5}, {0}},
        {Wide, {5, 5, 5}, {0, 2}},
        {Wide, {5, 9, 3, 7}, {0, 1, 2, 3}},
        // the next and the previous point on another pixel are kept
        {Wide, {5, 5, 6, 2, 9, 4, 8, 8}, {0, 2, 3, 4, 5, 7}},
        // the lowest row is kept where the line turns back from it
        {Wide, {9, 4, 9, 7}, {0, 1, 2, 3}},
        {Wide, {9, 9, 4, 9, 9}, {0, 2, 4}},
        {Wide, {5, 9, 9, 3, 9}, {0, 1, 3, 4}},
        {Wide, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 6, 7}},
        // 6 lies on the way from 5 down to 9; 8 is the last one's previous, and the line
        // turns at 9 before it, so it stays
        {Thin, {5, 5, 6, 2, 9, 4, 8, 8}, {0, 2, 3, 4, 5, 7}},
        {Thin, {5, 6, 9, 2, 3, 4}, {0, 2, 3, 5}},
        {Thin, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 7}},
        // a turn right after the first point keeps it
        {Thin, {5, 3, 9, 7}, {0, 1, 2, 3}},
        {Chains, {5}, {0}},
        {Chains, {5, 5, 5}, {0, 2}},
        {Chains, {5, 5, 6, 2, 9, 4, 8, 8}, {0, 3, 4, 7}},
        {Chains, {9, 4, 9, 7}, {0, 1, 3}},
        {Chains, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 7}},
        {Chains, {4, 8, 1, 6}, {0, 1, 2, 3}},
    };
    for (const TCase &c : cases) {
        int kept[6];
        const int n = TLxColumnCollapser::KeptIndexes(c.Run, kept, c.Pen != Wide, c.Pen == Chains);
        EXPECT_EQ(std::vector<int>(kept, kept + n), c.Kept)
            << int(c.Pen) << " " << ::testing::PrintToString(c.Run);
    }
}

TEST(LinePath, FarOutValuesAreClippedToTheGuard)
{
    const TUnitAxes axes;
    const std::vector<double> x{0, 50, 100, 150};
    const std::vector<double> y{50, 1e15, 50, -1e300};
    TLxLinePath path;
    path.SetVisibleRect(axes.R);
    path.Build(TLxArrayPointSource(x, y), 0, 3, axes.XMap(), axes.YMap());
    const TRect guard = LxGuardRect(axes.R, TLxLinePath::GuardMargin);
    // up out of the guard, back down into it, and down out of it again
    ASSERT_EQ(path.Lines().PieceCount(), 2);
    for (int i = 0; i < path.Lines().PieceCount(); ++i)
        for (const TPoint &p : path.Lines().Piece(i)) {
            EXPECT_TRUE(LxInsideGuard(p, guard));
        }
    EXPECT_EQ(path.Lines().Piece(0).front(), TPoint(0, 50));
    EXPECT_EQ(path.Lines().Piece(0).back().Y, guard.Top);
    for (const TLxPixelPolylines *polygons : {&path.Area(100), &path.Area(guard.Bottom + 5)})
        for (int i = 0; i < polygons->PieceCount(); ++i)
            for (const TPoint &p : polygons->Piece(i)) {
                EXPECT_TRUE(LxInsideGuard(p, guard));
            }
}

TEST(LinePath, FarOutSpikeDrawsUpToTheTop)
{
    const TUnitAxes axes;
    const std::vector<double> x{0, 50, 100};
    const std::vector<double> y{50, 1e15, 50};
    TLxLinePath path;
    path.SetVisibleRect(axes.R);
    path.Build(TLxArrayPointSource(x, y), 0, 2, axes.XMap(), axes.YMap());
    QImage image = BlankImage(100, 100);
    {
        TCanvas canvas(&image);
        SetUpCanvas(canvas, {});
        canvas.Pen()->SetStyle(psClear);
        path.DrawArea(&canvas, 100);
    }
    // the spike rises from (0, 50) and (100, 50) to far above: its sides are all but vertical,
    // so everything between them is filled
    int white = 0;
    for (int row = 0; row < 100; ++row)
        for (int column = 1; column < 99; ++column)
            white += (image.pixel(column, row) | 0xFF000000u) == 0xFFFFFFFFu;
    EXPECT_EQ(white, 0);
}

TEST(LinePath, ClipSplitsPolylinesAtTheGuard)
{
    TLxPixelPolylines in;
    for (TPoint p : {TPoint(0, 0), TPoint(1000, 0), TPoint(1000, 1000), TPoint(0, 10)})
        in.Add(p);
    in.EndPiece();
    TLxPixelPolylines out;
    LxClipPolylines(in, TRect(-10, -10, 500, 500), out);
    ASSERT_EQ(out.PieceCount(), 2);
    EXPECT_EQ(Points(out.Piece(0)), (std::vector<TPoint>{{0, 0}, {500, 0}}));
    EXPECT_EQ(out.Piece(1).front(), TPoint(495, 500));
    EXPECT_EQ(out.Piece(1).back(), TPoint(0, 10));
}

TEST(LinePath, ClipPolygonKeepsTheInsideAndDropsTheOutside)
{
    TLxPixelPolylines out;
    std::vector<TPoint> scratch;
    const TRect guard(0, 0, 100, 100);
    const std::vector<TPoint> inside{{10, 10}, {50, 10}, {50, 50}};
    LxClipPolygon(inside, guard, out, scratch);
    const std::vector<TPoint> beyond{{200, 10}, {300, 10}, {300, 50}};
    LxClipPolygon(beyond, guard, out, scratch);
    const std::vector<TPoint> across{{50, 50}, {50, -1000000}, {90, 50}};
    LxClipPolygon(across, guard, out, scratch);
    ASSERT_EQ(out.PieceCount(), 2);
    EXPECT_EQ(Points(out.Piece(0)), inside);
    for (const TPoint &p : out.Piece(1)) {
        EXPECT_TRUE(LxInsideGuard(p, guard));
    }
    EXPECT_EQ(out.Piece(1).size(), 4u);
}

namespace {

class TwoDimensionValues : public TLxChartValues
{
public:
    explicit TwoDimensionValues(const lx::TConstruction &Construction = {})
        : TLxChartValues(nullptr, TLxChartValueClass::Of<TLxChartValue>(), Construction)
    { SetDimensionCount(2); }
};

} // namespace

TEST(LinePath, ReadsChartValuesWithTheirOffset)
{
    const TLineData d = WithGaps(5000);
    TwoDimensionValues values;
    for (int i = 0; i < d.Count(); ++i)
        values.Add({d.X[std::size_t(i)], d.Y[std::size_t(i)] - 3});
    const TLineAxes axes(d);
    const TRect r(0, 0, 300, 200);
    const TLxPixelMapping xmap(*axes.X, r), ymap(*axes.Y, r);
    TLxLinePath fromArrays, fromValues;
    for (TLxLinePath *path : {&fromArrays, &fromValues})
        path->SetVisibleRect(r);
    fromArrays.Build(d.Source(), 0, d.Count() - 1, xmap, ymap);
    fromValues.Build(TLxChartValuesPointSource(values, 3), 0, d.Count() - 1, xmap, ymap);
    EXPECT_GT(fromArrays.Lines().PointCount(), 100);
    EXPECT_EQ(Pieces(fromValues.Lines()), Pieces(fromArrays.Lines()));
}

TEST(PixelMapping, SameAsTheAxis)
{
    const double values[] = {-1e300, -5e9, -3, 0, 0.5, 1.25, 2.5, 7, 10, 10.0001, 1e6, 3e9, 1e300};
    const TRect rects[] = {TRect(0, 0, 100, 100), TRect(13, 7, 813, 607), TRect(5, 5, 5, 5)};
    for (TLxChartAxisLocation location : {caLeft, caRight, caBottom, caTop})
        for (bool inverted : {false, true})
            for (auto [lo, hi] : {std::pair(0.0, 10.0), std::pair(3.0, 3.0),
                                  std::pair(-1e308, 1e308), std::pair(-7.5, 1e-3)}) {
                auto axis = MakeAxis(location, lo, hi);
                if (inverted)
                    axis->SetOptions(axis->Options() + axInverted);
                axis->SetStartPosition(10);
                axis->SetEndPosition(95);
                for (const TRect &r : rects) {
                    const TLxPixelMapping map(*axis, r);
                    EXPECT_TRUE(map.IsLinear());
                    for (double v : values)
                        EXPECT_EQ(map.Map(v), axis->AxisToPixel(v, r))
                            << location << " " << inverted << " " << lo << ".." << hi << " " << v;
                }
            }
}

TEST(PixelMapping, LogarithmicAxesAskTheAxis)
{
    auto axis = MakeAxis(caLeft, 1, 1000);
    axis->SetOptions(axis->Options() + axLogarithmic);
    const TRect r(0, 0, 200, 300);
    const TLxPixelMapping map(*axis, r);
    EXPECT_FALSE(map.IsLinear());
    EXPECT_FALSE(map.Increasing());
    for (double v : {1.0, 2.0, 10.0, 500.0, 999.0}) {
        EXPECT_EQ(map.Map(v), axis->AxisToPixel(v, r));
    }
    EXPECT_TRUE(TLxPixelMapping(*MakeAxis(caBottom, 0, 1), r).Increasing());
}
