// The rules an asserted fact reaches: those whose constant tests it passes and those
// without constant tests, latest first.
#include "EngineTestSupport.h"

#include <TAlphaIndex.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

class AlphaIndexFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.Execute(QStringLiteral(
            "(deftemplate item (slot id) (slot kind))\n"
            "(defrule first (item (id 1)) => )\n"
            "(defrule any (item (kind ?k)) => )\n"
            "(defrule second (item (id 2) (kind a)) => )\n"
            "(defrule either (item (id 1)) (item (id 3)) => )\n"
            "(defrule negated (item (id ~1)) => )\n"
            "(defrule ordered (pair x ?y) => )\n"));
        for (const char *name : {"first", "any", "second", "either", "negated"})
            Index.Add(*Engine.Rules().GetItem(QLatin1String(name)), QStringLiteral("item"));
    }

    QStringList Reached(const QString &FactText)
    {
        IFact fact = Engine.ParseFact(FactText);
        std::vector<TRule *> rules;
        Index.Candidates(*fact, rules);
        QStringList names;
        for (const TRule *rule : rules)
            names << rule->Name;
        return names;
    }

    TRecordingEngine Engine;
    TAlphaIndex Index;
};

TEST_F(AlphaIndexFixture, AFactReachesTheRulesItsValuesPassAndThoseWithoutConstantTests)
{
    EXPECT_EQ(Reached(QStringLiteral("(item (id 1) (kind b))")), QStringList({"negated", "either", "any", "first"}));
    EXPECT_EQ(Reached(QStringLiteral("(item (id 2) (kind b))")), QStringList({"negated", "second", "any"}));
    EXPECT_EQ(Reached(QStringLiteral("(item (id 3) (kind b))")), QStringList({"negated", "either", "any"}));
    EXPECT_EQ(Reached(QStringLiteral("(item (id 9) (kind b))")), QStringList({"negated", "any"}));
}

TEST_F(AlphaIndexFixture, RemovedRulesAreNoLongerReached)
{
    Index.Remove(*Engine.Rules().GetItem(QStringLiteral("either")));
    Index.Remove(*Engine.Rules().GetItem(QStringLiteral("any")));
    EXPECT_EQ(Reached(QStringLiteral("(item (id 1) (kind b))")), QStringList({"negated", "first"}));
    EXPECT_EQ(Reached(QStringLiteral("(item (id 3) (kind b))")), QStringList({"negated"}));
}

TEST_F(AlphaIndexFixture, ConstantTestsOfOrderedFactsNameTheirField)
{
    const TRule &rule = *Engine.Rules().GetItem(QStringLiteral("ordered"));
    int code = -1;
    TIEValue literal;
    ASSERT_TRUE(TAlphaIndex::ConstantTest(*rule.Chains.front().front()->Pattern, code, literal));
    EXPECT_EQ(code, 1);   // the first field of the implied multislot
    EXPECT_EQ(literal, TIEValue::Symbol(QStringLiteral("x")));
}

// A fact of many rules with constant tests still activates exactly the one it matches, and
// retracting it removes that activation alone.
TEST(AlphaIndexEngine, ManyConstantRulesActivateTheMatchingOne)
{
    TRecordingEngine engine;
    QString program = QStringLiteral("(deftemplate item (slot id))\n");
    for (int i = 1; i <= 200; ++i)
        program += QStringLiteral("(defrule match-%1 (item (id %1)) => )\n").arg(i);
    engine.Execute(program + QStringLiteral("(defrule all (item (id ?i)) => )\n(assert (item (id 57)))"));
    ASSERT_EQ(engine.Agenda().Count(), 2);
    // In the reference engine's order: the rule of the newer join was reached first.
    EXPECT_EQ(engine.GetActivation(0), QStringLiteral("0      match-57: f-1"));
    EXPECT_EQ(engine.GetActivation(1), QStringLiteral("0      all: f-1"));
    engine.Execute(QStringLiteral("(retract 1)"));
    EXPECT_EQ(engine.Agenda().Count(), 0);
}

} // namespace
} // namespace lx
