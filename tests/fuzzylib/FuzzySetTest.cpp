#include <EFuzzyException.h>
#include <TFuzzyExpressionParser.h>
#include <TFuzzyFormat.h>
#include <TFuzzyHedges.h>
#include <TFuzzyShapes.h>

#include <gtest/gtest.h>

#include <cmath>

namespace lx {
namespace {

TFuzzySet SetOf(std::vector<TFuzzyPoint> Points, double Min = 0, double Max = 10)
{
    TFuzzySet set(QStringLiteral("s"), Min, Max);
    set.SetPoints(std::move(Points));
    return set;
}

TEST(FuzzySet, MembershipInterpolatesAndRunsFlatBeyondThePoints)
{
    TFuzzySet set = SetOf({{2, 0.2}, {4, 1}, {8, 0}});
    struct { double X, Expected; } cases[] = {{0, 0.2}, {2, 0.2}, {3, 0.6}, {4, 1}, {6, 0.5}, {8, 0}, {10, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(set.Membership(c.X), c.Expected) << c.X;
}

TEST(FuzzySet, StepsHaveLeftAndRightLimitsAndTheLargerValueCounts)
{
    TFuzzySet step = SetOf({{0, 0}, {5, 0.2}, {5, 0.9}, {10, 0.9}});
    EXPECT_DOUBLE_EQ(step.LeftLimit(5), 0.2);
    EXPECT_DOUBLE_EQ(step.RightLimit(5), 0.9);
    EXPECT_DOUBLE_EQ(step.Membership(5), 0.9);
}

TEST(FuzzySet, RefusesBadPointsAndKeepsItsOwn)
{
    TFuzzySet set = SetOf({{1, 0.5}});
    EXPECT_THROW(set.SetPoints({{1, 0}, {0, 1}}), EFuzzyException);
    EXPECT_THROW(set.SetPoints({{1, 1.5}}), EFuzzyException);
    EXPECT_THROW(set.AddPoint(1, -0.1), EFuzzyException);
    EXPECT_THROW(set.AddPoint(NAN, 0.5), EFuzzyException);
    ASSERT_EQ(set.PointCount(), 1);
    EXPECT_DOUBLE_EQ(set.Y(0), 0.5);
}

TEST(FuzzySet, AddPointKeepsXOrder)
{
    TFuzzySet set(QStringLiteral("a"), 0, 10);
    set.AddPoint(5, 1);
    set.AddPoint(2, 0);
    set.AddPoint(8, 0);
    ASSERT_EQ(set.PointCount(), 3);
    EXPECT_EQ(set.X(0), 2);
    EXPECT_EQ(set.X(1), 5);
    EXPECT_EQ(set.X(2), 8);
}

TEST(FuzzySet, MinimizeDropsRedundantPoints)
{
    TFuzzySet set = SetOf({{0, 1}, {1, 1}, {2, 0.5}, {2, 0.5}, {3, 0}, {3, 0.4}, {3, 0.2}, {3, 0.3}});
    set.Minimize();
    // Leading (0 1) goes; the duplicate (2 0.5) goes; of the run at 3 the first, the spike
    // 0.4 above both ends and the last stay.
    std::vector<TFuzzyPoint> expected = {{1, 1}, {2, 0.5}, {3, 0}, {3, 0.4}, {3, 0.3}};
    EXPECT_EQ(set.Points(), expected);
}

TEST(FuzzySet, MomentDefuzzifyIsTheCentroidOverTheUniverse)
{
    // A triangle 2-4-8: area 3, centroid (2 + 4 + 8) / 3.
    EXPECT_NEAR(SetOf({{2, 0}, {4, 1}, {8, 0}}).MomentDefuzzify(), 14.0 / 3, 1e-12);
    // 1 up to 2, falling to 0 at 4 on 0..10: area 2 + 1 = 3; moment 2 + (2*2+4*1... ) = 2 + 8/3.
    EXPECT_NEAR(SetOf({{2, 1}, {4, 0}}).MomentDefuzzify(), (2.0 + 8.0 / 3) / 3, 1e-12);
    bool valid = true;
    EXPECT_DOUBLE_EQ(SetOf({{3, 0}}, 0, 10).MomentDefuzzify(&valid), 5);
    EXPECT_FALSE(valid);
}

TEST(FuzzySet, MaximumDefuzzifyIsTheMeanOfTheMaxima)
{
    EXPECT_DOUBLE_EQ(SetOf({{2, 0}, {4, 1}, {8, 0}}).MaximumDefuzzify(), 4);
    // Plateau 3..7.
    EXPECT_DOUBLE_EQ(SetOf({{1, 0}, {3, 1}, {7, 1}, {9, 0}}).MaximumDefuzzify(), 5);
    // A plateau at the last point runs on to the universe's end: 6..10.
    EXPECT_DOUBLE_EQ(SetOf({{2, 0}, {6, 1}}).MaximumDefuzzify(), 8);
    // Two peaks of equal height.
    EXPECT_DOUBLE_EQ(SetOf({{1, 0}, {2, 0.5}, {3, 0}, {7, 0}, {8, 0.5}, {9, 0}}).MaximumDefuzzify(), 5);
}

TEST(FuzzySet, CombineFindsCrossings)
{
    TFuzzySet rising = SetOf({{0, 0}, {10, 1}}), falling = SetOf({{0, 1}, {10, 0}});
    TFuzzySet low = TFuzzyHedges::And(rising, falling);
    EXPECT_DOUBLE_EQ(low.Membership(5), 0.5);
    EXPECT_DOUBLE_EQ(low.Membership(2), 0.2);
    EXPECT_DOUBLE_EQ(low.Membership(8), 0.2);
    TFuzzySet high = TFuzzyHedges::Or(rising, falling);
    EXPECT_DOUBLE_EQ(high.Membership(5), 0.5);
    EXPECT_DOUBLE_EQ(high.Membership(1), 0.9);
}

TEST(FuzzyShapes, CurvesAsWorkedByHand)
{
    std::vector<TFuzzyPoint> s = TFuzzyShapes::S(0, 8);
    ASSERT_EQ(int(s.size()), TFuzzyShapes::CurvePoints);
    // x = 1: 2 (1/8)^2; x = 4: 0.5; x = 6: 1 - 2 (2/8)^2.
    EXPECT_DOUBLE_EQ(s[1].Y, 2.0 / 64);
    EXPECT_DOUBLE_EQ(s[4].Y, 0.5);
    EXPECT_DOUBLE_EQ(s[6].Y, 1 - 2.0 * 4 / 64);
    std::vector<TFuzzyPoint> z = TFuzzyShapes::Z(0, 8);
    EXPECT_DOUBLE_EQ(z[1].Y, 1 - 2.0 / 64);
    std::vector<TFuzzyPoint> pi = TFuzzyShapes::Pi(50, 15);
    EXPECT_DOUBLE_EQ(pi.front().X, 35);
    EXPECT_DOUBLE_EQ(pi.back().X, 65);
    EXPECT_EQ(int(pi.size()), 2 * TFuzzyShapes::CurvePoints - 1);
    EXPECT_DOUBLE_EQ(pi[TFuzzyShapes::CurvePoints - 1].Y, 1);
    std::vector<TFuzzyPoint> beta = TFuzzyShapes::Beta(5, 1);
    EXPECT_DOUBLE_EQ(beta.front().Y, 0.1);
    EXPECT_DOUBLE_EQ(beta[beta.size() / 2].Y, 1);
}

TEST(FuzzyShapes, ZeroWidthAndReversedShapesAreRefused)
{
    EXPECT_THROW(TFuzzyShapes::Triangle(3, 3, 3), EFuzzyException);
    EXPECT_THROW(TFuzzyShapes::Triangle(1, 5, 3), EFuzzyException);
    EXPECT_THROW(TFuzzyShapes::S(4, 4), EFuzzyException);
    EXPECT_THROW(TFuzzyShapes::Z(5, 1), EFuzzyException);
    EXPECT_THROW(TFuzzyShapes::Pi(5, 0), EFuzzyException);
    EXPECT_THROW(TFuzzyShapes::Beta(5, -1), EFuzzyException);
    EXPECT_NO_THROW(TFuzzyShapes::Triangle(0, 0, 3));
}

class FuzzyExpressionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Temperature.AddSet(QStringLiteral("cold"), SetOf({{0, 1}, {10, 0}}, 0, 40));
        Temperature.AddSet(QStringLiteral("hot"), SetOf({{20, 0}, {30, 1}}, 0, 40));
    }
    TFuzzySet Parse(const QString &Text)
    {
        return TFuzzyExpressionParser(Temperature, [](const QString &Name) -> double {
                   if (Name == QLatin1String("c"))
                       return 20;
                   throw EFuzzyException(QStringLiteral("unbound ") + Name);
               })
            .Parse(Text);
    }
    TFuzzyVariable Temperature{QStringLiteral("temperature"), 0, 40, QStringLiteral("C")};
};

TEST_F(FuzzyExpressionTest, HedgesComputeAsWorkedByHand)
{
    struct { const char *Text; double X, Expected; } cases[] = {
        {"hot", 25, 0.5},
        {"very hot", 25, 0.25},
        {"extremely hot", 25, 0.125},
        {"somewhat hot", 25, std::sqrt(0.5)},
        {"more-or-less hot", 25, std::cbrt(0.5)},
        {"not hot", 25, 0.5},
        {"not hot", 35, 0},
        {"NOT very hot", 25, 0.75},
        {"cold or hot", 5, 0.5},
        {"cold and not hot", 5, 0.5},
        {"[cold or hot] and not cold", 5, 0.5},
        {"very [cold or hot]", 25, 0.25},
        {"norm [very hot and cold]", 5, 0},
        {"(pi 20 10)", 20, 1},
        {"(pi ?c 10)", 15, 0.5},
        {"(tri 10 20 30)", 15, 0.5},
        {"(S 10 30)", 20, 0.5},
        {"(z 10 30)", 20, 0.5},
        {"(0 0) (10 1) (20 0)", 15, 0.5},
        {"above (tri 10 20 30)", 25, 0.5},
        {"above (tri 10 20 30)", 15, 0},
        {"below (tri 10 20 30)", 15, 0.5},
        {"intensify hot", 22, 0.08},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Parse(QString::fromLatin1(c.Text)).Membership(c.X), c.Expected, 1e-9) << c.Text;
}

TEST_F(FuzzyExpressionTest, SlightlyIsIntensifiedNormOfPlusAndNotVery)
{
    // hot at 25 is 0.5: plus 0.5^1.25, not very 0.75; min is 0.5^1.25 = 0.4204.
    TFuzzySet slightly = Parse(QStringLiteral("slightly hot"));
    TFuzzySet inner = TFuzzyHedges::And(TFuzzyHedges::Power(*Temperature.FindSet(QStringLiteral("hot")), 1.25),
                                        TFuzzyHedges::Not(TFuzzyHedges::Power(*Temperature.FindSet(QStringLiteral("hot")), 2)));
    double y = inner.Membership(25) / inner.Height();
    double expected = y <= 0.5 ? 2 * y * y : 1 - 2 * (1 - y) * (1 - y);
    EXPECT_NEAR(slightly.Membership(25), expected, 1e-9);
    EXPECT_NEAR(slightly.Height(), 1, 1e-9);
}

TEST_F(FuzzyExpressionTest, ExpressionsReadBackInCanonicalForm)
{
    struct { const char *Text, *Expression; } cases[] = {
        {"VERY  hot", "very hot"},
        {"cold OR hot", "[ cold ] OR [ hot ]"},
        {"cold and hot", "cold AND hot"},
        {"not [cold or hot]", "not [ [ cold ] OR [ hot ] ]"},
        {"(PI 20 5)", "(pi 20 5)"},
        {"(triangle 1 2 3.5)", "(tri 1 2 3.5)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Parse(QString::fromLatin1(c.Text)).Expression(), QString::fromLatin1(c.Expression)) << c.Text;
}

TEST_F(FuzzyExpressionTest, ShapesAreCutToTheUniverse)
{
    TFuzzySet cut = Parse(QStringLiteral("(tri -10 0 10)"));
    EXPECT_DOUBLE_EQ(cut.X(0), 0);
    EXPECT_DOUBLE_EQ(cut.Membership(5), 0.5);
}

TEST_F(FuzzyExpressionTest, BadExpressionsRaiseWithTheirPlace)
{
    struct { const char *Text; int Position; } cases[] = {
        {"", 0},
        {"warm", 0},
        {"very", 4},
        {"hot and", 7},
        {"[hot", 4},
        {"hot]", 3},
        {"(pi 20 0)", 1},
        {"(tri 3 2 1)", 1},
        {"(pi 20)", 6},
        {"(blob 1 2)", 1},
        {"(0 0) (50 1)", 0},
        {"(0 2)", 0},
        {"(5 0) (1 1)", 0},
        {"(pi ?d 3)", 4},
        {"cold hot", 5},
    };
    for (const auto &c : cases) {
        try {
            Parse(QString::fromLatin1(c.Text));
            ADD_FAILURE() << c.Text << " was accepted";
        } catch (const EFuzzyException &error) {
            EXPECT_EQ(error.Position(), c.Position) << c.Text << ": " << error.Message().toStdString();
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
}

TEST_F(FuzzyExpressionTest, DeepNestingIsRefusedNotOverflowed)
{
    QString deep = QString(TFuzzyExpressionParser::MaxDepth + 5, QLatin1Char('[')) + QStringLiteral("hot")
        + QString(TFuzzyExpressionParser::MaxDepth + 5, QLatin1Char(']'));
    EXPECT_THROW(Parse(deep), EFuzzyException);
    QString hedges = QStringLiteral("not ").repeated(TFuzzyExpressionParser::MaxDepth + 5) + QStringLiteral("hot");
    EXPECT_THROW(Parse(hedges), EFuzzyException);
}

TEST(FuzzyFormat, PrintsAsFuzzyClips)
{
    struct { double Value; const char *Text; } cases[] = {{37, "37.0"}, {3.052e-05, "3.052e-05"}, {2e4, "2e+04"}, {0.5, "0.5"}, {1, "1.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(TFuzzyFormat::Coordinate(c.Value), QString::fromLatin1(c.Text));
    TFuzzySet set = SetOf({{0, 0}, {1, 0.25}, {2, 0.5}, {3, 0.75}, {4, 1}, {5, 0}});
    EXPECT_EQ(TFuzzyFormat::PointList(set),
              QStringLiteral("\t( (0.0 0.0) (1.0 0.25) (2.0 0.5) (3.0 0.75) (4.0 1.0) \n\t  (5.0 0.0) )"));
    EXPECT_EQ(TFuzzyFormat::Pairs(SetOf({{1, 0.5}})), QStringLiteral("(1.000, 0.500) "));
    EXPECT_EQ(TFuzzyFormat::LinguisticValue(set), QStringLiteral("???"));
    set.SetExpression(QStringLiteral("very hot"));
    EXPECT_EQ(TFuzzyFormat::LinguisticValue(set), QStringLiteral("very hot"));
    EXPECT_EQ(TFuzzyFormat::Universe(TFuzzyVariable(QStringLiteral("t"), 0, 100, QStringLiteral("C"))),
              QStringLiteral("0.00 - 100.00 C"));
}

TEST(FuzzyVariable, TermsByNameAndDeepCopies)
{
    TFuzzyVariable variable(QStringLiteral("speed"), 0, 100);
    IFuzzySet slow = variable.AddSet(QStringLiteral("slow"));
    EXPECT_TRUE(slow->IsTerm());
    EXPECT_DOUBLE_EQ(slow->UniverseMax(), 100);
    EXPECT_THROW(variable.AddSet(QStringLiteral("slow")), EFuzzyException);
    EXPECT_THROW(variable.AddSet(QString()), EFuzzyException);
    EXPECT_EQ(variable.FindSet(QStringLiteral("slow")), slow);
    EXPECT_EQ(variable.FindSet(QStringLiteral("fast")), nullptr);
    TFuzzyVariable copy = variable;
    copy.FindSet(QStringLiteral("slow"))->AddPoint(10, 1);
    EXPECT_EQ(slow->PointCount(), 0);
    EXPECT_FALSE(copy == variable);
    EXPECT_THROW(variable.SetUniverse(5, 1), EFuzzyException);
    EXPECT_TRUE(variable.RemoveSet(slow));
    EXPECT_EQ(variable.SetCount(), 0);
}

} // namespace
} // namespace lx
