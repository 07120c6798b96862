// Truth maintenance through the engine's C++ interface: facts a rule asserts under logical
// conditions go with their support, in cascade, and an unconditional assertion keeps them.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace lx {
namespace {

class LogicalFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.Execute(QStringLiteral("(defrule derive (logical (base ?x)) => (assert (derived ?x)))\n"
                                      "(defrule chain (logical (derived ?x)) => (assert (chained ?x)))\n"
                                      "(assert (base 1))\n(run)"));
    }

    bool Has(const QString &Text) { return Engine.Facts().Find(*Engine.ParseFact(Text)) != nullptr; }

    TRecordingEngine Engine;
};

TEST_F(LogicalFixture, RetractingTheSupportRetractsTheDependentsInCascade)
{
    ASSERT_TRUE(Has(QStringLiteral("(chained 1)")));
    Engine.Execute(QStringLiteral("(retract 1)"));
    EXPECT_FALSE(Has(QStringLiteral("(derived 1)")));
    EXPECT_FALSE(Has(QStringLiteral("(chained 1)")));
    EXPECT_EQ(Engine.Facts().Count(), 1);   // the initial fact
}

TEST_F(LogicalFixture, AnUnconditionalAssertionKeepsTheFact)
{
    Engine.Execute(QStringLiteral("(assert (derived 1))\n(retract 1)"));
    EXPECT_TRUE(Has(QStringLiteral("(derived 1)")));
    EXPECT_TRUE(Has(QStringLiteral("(chained 1)")));
}

TEST_F(LogicalFixture, TheCApiRetractionTakesTheDependentsToo)
{
    IFact base = Engine.Facts().Find(*Engine.ParseFact(QStringLiteral("(base 1)")));
    ASSERT_TRUE(base);
    Engine.Retract(base);
    EXPECT_FALSE(Has(QStringLiteral("(chained 1)")));
}

TEST_F(LogicalFixture, ResetDropsSupportWithoutLeavingDanglingMatches)
{
    Engine.Execute(QStringLiteral("(reset)\n(assert (base 2))\n(run)\n(retract 1)"));
    EXPECT_FALSE(Has(QStringLiteral("(derived 2)")));
    EXPECT_EQ(Engine.Facts().Count(), 1);
}

} // namespace
} // namespace lx
