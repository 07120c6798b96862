#include "EngineTestSupport.h"

#include <TFuzzyValue.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

// hot rises from 0 at 0 to 1 at 100, fast from 0 at 0 to 1 at 10. The temperature fact is
// 0 up to 50 and 0.5 from there on, so it matches hot to a degree of 0.5.
class FuzzyInferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.LoadFromText(QStringLiteral("(deftemplate temp 0 100 C ((hot (0 0) (100 1)) (cold (0 1) (20 0))))\n"
                                           "(deftemplate fan 0 10 ((fast (0 0) (10 1))))\n"
                                           "(defrule cool (declare (CF 0.9)) (temp hot) => (assert (fan fast)))\n"
                                           "(defrule alarm (temp hot) => (assert (alarm)))\n"
                                           "(defrule freeze (temp cold) => (assert (freezing)))"),
                            QString(), true);
    }
    void Run(const QString &Before = QString())
    {
        Engine.Execute(Before + QStringLiteral("(assert (temp (0 0) (50 0) (50 0.5) (100 0.5)) CF 0.8) (run)"));
    }
    IFact FactOf(const QString &Name) const
    {
        for (const auto &entry : Engine.Facts().Items())
            if (entry.second->Name() == Name)
                return entry.second;
        return nullptr;
    }
    TRecordingEngine Engine;
};

TEST_F(FuzzyInferenceTest, MaxMinClipsTheConclusionAndMultipliesCertainties)
{
    Run();
    IFact fan = FactOf(QStringLiteral("fan"));
    ASSERT_TRUE(fan);
    const TFuzzySet &set = fan->FuzzyValue()->Set;
    EXPECT_DOUBLE_EQ(set.Membership(2), 0.2);
    EXPECT_DOUBLE_EQ(set.Membership(5), 0.5);
    EXPECT_DOUBLE_EQ(set.Membership(9), 0.5);
    EXPECT_DOUBLE_EQ(fan->CF, 0.9 * 0.8);
    EXPECT_EQ(fan->FuzzyValue()->Text(), QStringLiteral("???")) << "a set made by inference has no linguistic value";
    // Triangle 0..5 (area 1.25, centroid 10/3) and rectangle 5..10 (area 2.5, centroid 7.5).
    EXPECT_NEAR(fan->FuzzyValue()->Set.MomentDefuzzify(), (1.25 * 10 / 3 + 2.5 * 7.5) / 3.75, 1e-12);
    EXPECT_DOUBLE_EQ(fan->FuzzyValue()->Set.MaximumDefuzzify(), 7.5);

    IFact alarm = FactOf(QStringLiteral("alarm"));
    ASSERT_TRUE(alarm);
    EXPECT_DOUBLE_EQ(alarm->CF, 0.8 * 0.5) << "a crisp conclusion's certainty is scaled by the match";
    EXPECT_FALSE(FactOf(QStringLiteral("freezing"))) << "cold does not overlap the fact";
    EXPECT_TRUE(Engine.Execute(QStringLiteral("(facts)")).contains(QStringLiteral("(alarm) CF 0.40 ")));
}

TEST_F(FuzzyInferenceTest, MaxProductScalesTheConclusion)
{
    Run(QStringLiteral("(set-fuzzy-inference-type max-prod) "));
    IFact fan = FactOf(QStringLiteral("fan"));
    ASSERT_TRUE(fan);
    EXPECT_DOUBLE_EQ(fan->FuzzyValue()->Set.Membership(10), 0.5);
    EXPECT_DOUBLE_EQ(fan->FuzzyValue()->Set.Membership(4), 0.2);
    EXPECT_NEAR(fan->FuzzyValue()->Set.MomentDefuzzify(), 20.0 / 3, 1e-12);
}

TEST_F(FuzzyInferenceTest, AnAlphaAboveTheOverlapStopsTheMatch)
{
    Run(QStringLiteral("(set-alpha-value 0.6) "));
    EXPECT_FALSE(FactOf(QStringLiteral("fan")));
    EXPECT_FALSE(FactOf(QStringLiteral("alarm")));
    Engine.Execute(QStringLiteral("(set-alpha-value 0.5) (retract *) (reset)"));
    Run();
    EXPECT_TRUE(FactOf(QStringLiteral("fan")));
}

TEST_F(FuzzyInferenceTest, HedgedPatternsAndCrispRulesKeepTheirCertainty)
{
    Engine.LoadFromText(QStringLiteral("(defrule very (temp very hot) => (assert (very-hot)))\n"
                                       "(defrule plain (start) => (assert (done)))"),
                        QString(), true);
    Engine.Execute(QStringLiteral("(assert (start))"));
    Run();
    IFact very = FactOf(QStringLiteral("very-hot"));
    ASSERT_TRUE(very);
    // very hot reaches 0.25 where hot is 0.5 and 1 at 100, where the fact is 0.5.
    EXPECT_DOUBLE_EQ(very->CF, 0.8 * 0.5);
    EXPECT_DOUBLE_EQ(FactOf(QStringLiteral("done"))->CF, 1.0);
    EXPECT_EQ(Engine.Execute(QStringLiteral("(facts 0 0)")), QStringLiteral("f-0     (initial-fact)\nFor a total of 1 fact.\n"))
        << "crisp facts print as CLIPS prints them";
}

TEST_F(FuzzyInferenceTest, BadCertaintiesAndFuzzyPatternsAreRefused)
{
    struct { const char *Text; const char *Id; } cases[] = {
        {"(defrule r (declare (CF 1.5)) (temp hot) => )", "FUZZY4"},
        {"(defrule r (declare (CF high)) (temp hot) => )", "FUZZY4"},
        {"(defrule r (temp scorching) => )", "FUZZY1"},
        {"(defrule r (temp very) => )", "FUZZY1"},
    };
    for (const auto &c : cases) {
        try {
            Engine.LoadFromText(QString::fromLatin1(c.Text), QString(), true);
            ADD_FAILURE() << c.Text;
        } catch (const EIEParseException &error) {
            EXPECT_EQ(error.ErrorId, QString::fromLatin1(c.Id)) << c.Text << ": " << error.Message().toStdString();
        }
    }
    EXPECT_FALSE(Engine.Rules().GetItem(QStringLiteral("r")));
    EXPECT_TRUE(Engine.Execute(QStringLiteral("(assert (x) CF 2)")).contains(QStringLiteral("FUZZYLV4")));
    EXPECT_FALSE(FactOf(QStringLiteral("x")));
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(FuzzySlotTest, OrdinaryTemplatesWithFuzzySlotsMatchAndConclude)
{
    TRecordingEngine engine;
    engine.LoadFromText(QStringLiteral("(deftype temperature (type FUZZY-VALUE) (range 0 100) (terms (hot (0 0) (100 1))))\n"
                                       "(deftype power (type FUZZY-VALUE) (range 0 10) (terms (high (0 0) (10 1))))\n"
                                       "(deftemplate room (slot name) (slot air (type temperature)))\n"
                                       "(deftemplate heater (slot name) (slot out (type power)))\n"
                                       "(defrule heat (room (name ?n) (air hot)) => (assert (heater (name ?n) (out high))))"),
                        QString(), true);
    EXPECT_EQ(engine.Execute(QStringLiteral("(assert (room (name a) (air (0 0) (50 0) (50 0.5) (100 0.5)))) (run) (facts 2)")),
              QStringLiteral("f-2     (heater (name a) (out ?\?\?)) CF 1.00 \n\t( (0.0 0.0) (5.0 0.5) (10.0 0.5) )\n"
                             "For a total of 1 fact.\n"));
    EXPECT_THROW(engine.ParseFact(QStringLiteral("(room (air lukewarm))")), EIEParseException);
    EXPECT_THROW(engine.LoadFromText(QStringLiteral("(defrule r (room (air lukewarm)) => )"), QString(), true), EIEParseException);
}

TEST(KnowledgeBaseText, SettingBadTextLeavesTheEngineAsItWas)
{
    TRecordingEngine engine;
    engine.SetKnowledgeBaseText(QStringLiteral("(deftemplate a (slot x)) (deftype t (type SYMBOL))"));
    const QString before = engine.KnowledgeBaseText();
    EXPECT_THROW(engine.SetKnowledgeBaseText(QStringLiteral("(deftemplate b (slot y)) (defrule r (nosuch (z 1)) =>)")),
                 EIEParseException);
    EXPECT_EQ(engine.KnowledgeBaseText(), before);
    engine.SetKnowledgeBaseText(QStringLiteral("(deftemplate b (slot y))"));
    EXPECT_FALSE(engine.FactTemplates().ContainsKey(QStringLiteral("a")));
    EXPECT_FALSE(engine.DefinedTypes().ContainsKey(QStringLiteral("t")));
    EXPECT_TRUE(engine.FactTemplates().ContainsKey(QStringLiteral("b")));
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(FuzzySlotTest, ModifyReadsATermOfAFuzzySlotAndRefusesOtherWords)
{
    TRecordingEngine engine;
    engine.LoadFromText(QStringLiteral("(deftype temperature (type FUZZY-VALUE) (range 0 100) (terms (hot (0 0) (100 1)) (cold (0 1) (50 0))))\n"
                                       "(deftemplate room (slot name) (slot air (type temperature)))\n"
                                       "(defrule hot (room (air hot)) => (printout t \"hot\" crlf))"),
                        QString(), true);
    engine.Execute(QStringLiteral("(assert (room (name a) (air cold)))"));
    EXPECT_EQ(engine.Execute(QStringLiteral("(modify 1 (air very hot)) (run)")), QStringLiteral("hot\n"));
    IFact room = engine.Facts().Get(engine.Facts().Count() - 1);
    ASSERT_TRUE(room->Value(1).FuzzyValue());
    EXPECT_EQ(room->Value(1).FuzzyValue()->Text(), QStringLiteral("very hot"));
    EXPECT_DOUBLE_EQ(room->Value(1).FuzzyValue()->Set.Membership(50), 0.25);
    EXPECT_TRUE(engine.Execute(QStringLiteral("(modify 2 (air tepid))")).contains(QStringLiteral("[FUZZY1]")));
    EXPECT_TRUE(engine.Execute(QStringLiteral("(modify 2 (air 5))")).contains(QStringLiteral("[FUZZY1]")));
    EXPECT_EQ(engine.Facts().Get(engine.Facts().Count() - 1), room);
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(FuzzySlotTest, AnImplicitFuzzyTypeOfASlotTravelsWithItsTerms)
{
    TRecordingEngine engine;
    engine.LoadFromText(QStringLiteral("(deftemplate room (slot name) (slot air))"), QString(), true);
    // What the template editor writes into a slot: a private fuzzy type with its terms.
    IFactSlot air = engine.FactTemplates().GetItem(QStringLiteral("room"))->FindSlot(QStringLiteral("air"));
    auto type = std::make_shared<TIEDefinedType>();
    type->SetName(QStringLiteral("implicit"));
    type->SetImplicit(true);
    type->SetTypes(IETypeMask(ietFuzzy));
    type->SetRange(0, 50);
    type->FuzzyVariable()->AddSet(QStringLiteral("hot"))->SetPoints({{0, 0}, {50, 1}});
    air->DefinedType = type;
    air->Types = type->Types();

    TRecordingEngine copy;
    copy.SetFactTemplates(engine.FactTemplates());
    IFactSlot copied = copy.FactTemplates().GetItem(QStringLiteral("room"))->FindSlot(QStringLiteral("air"));
    ASSERT_TRUE(copied->DefinedType);
    EXPECT_TRUE(copied->DefinedType->Implicit());
    EXPECT_TRUE(copied->DefinedType->SameSettings(*type)) << copy.FactTemplates().GetItem(QStringLiteral("room"))->Text.toStdString();
    copy.LoadFromText(QStringLiteral("(defrule hot (room (air hot)) => (printout t \"hot\" crlf))"), QString(), true);
    EXPECT_EQ(copy.Execute(QStringLiteral("(assert (room (air somewhat hot))) (run)")), QStringLiteral("hot\n"));
    EXPECT_THROW(copy.LoadFromText(QStringLiteral("(deftemplate t (slot x (terms (a (0 1)))))"), QString(), true), EIEParseException);
}

} // namespace
} // namespace lx
