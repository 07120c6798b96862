#include "EngineTestSupport.h"

#include <TFuzzyValue.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

class FuzzyFactTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine.LoadFromText(QStringLiteral("(deftemplate temp \"air\" 0 100 C ((cold (z 10 26)) (hot (s 37 60)) (warm (tri 20 30 40))))"),
                            QString(), true);
    }
    const TFuzzyValue &LastFuzzy() const
    {
        return *Engine.Facts().Get(Engine.Facts().Count() - 1)->FuzzyValue();
    }
    TRecordingEngine Engine;
};

TEST_F(FuzzyFactTest, AFuzzyDeftemplateMakesAFuzzyTypeAndTemplate)
{
    IIEDefinedType type = Engine.DefinedTypes().GetItem(QStringLiteral("temp"));
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->IsFuzzy());
    EXPECT_EQ(type->Units(), QStringLiteral("C"));
    EXPECT_EQ(type->FuzzyVariable()->SetCount(), 3);
    EXPECT_EQ(type->FuzzyVariable()->UniverseMax(), 100);
    IFactTemplate temp = Engine.FactTemplates().GetItem(QStringLiteral("temp"));
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->FuzzyType, type);
    EXPECT_EQ(temp->Comment, QStringLiteral("air"));
}

TEST_F(FuzzyFactTest, FuzzyFactsPrintAsFuzzyClipsDoes)
{
    EXPECT_EQ(Engine.Execute(QStringLiteral("(assert (temp warm)) (facts 1)")),
              QStringLiteral("f-1     (temp warm) CF 1.00 \n\t( (20.0 0.0) (30.0 1.0) (40.0 0.0) )\n\nFor a total of 1 fact.\n"));
    Engine.Execute(QStringLiteral("(retract 1) (assert (temp very warm))"));
    EXPECT_EQ(LastFuzzy().Text(), QStringLiteral("very warm"));
    EXPECT_DOUBLE_EQ(LastFuzzy().Set.Membership(25), 0.25);
    Engine.Execute(QStringLiteral("(assert (temp warm))"));
    EXPECT_EQ(Engine.Facts().Count(), 2) << "global contribution keeps one fact of the template";
    EXPECT_DOUBLE_EQ(LastFuzzy().Set.Membership(25), 0.5);
}

TEST_F(FuzzyFactTest, GlobalContributionUnitesSetsUnderANewFact)
{
    Engine.Execute(QStringLiteral("(assert (temp cold)) (assert (temp hot))"));
    ASSERT_EQ(Engine.Facts().Count(), 2);
    IFact united = Engine.Facts().Get(1);
    EXPECT_EQ(united->ID(), 2);
    EXPECT_EQ(united->FuzzyValue()->Text(), QStringLiteral("[ cold ] OR [ hot ]"));
    EXPECT_DOUBLE_EQ(united->FuzzyValue()->Set.Membership(10), 1);
    EXPECT_DOUBLE_EQ(united->FuzzyValue()->Set.Membership(60), 1);
    EXPECT_DOUBLE_EQ(united->FuzzyValue()->Set.Membership(30), 0);
}

TEST_F(FuzzyFactTest, DefuzzificationAndAccessorsWorkedByHand)
{
    Engine.Execute(QStringLiteral("(assert (temp (0 0) (10 1) (40 0)))"));
    struct { const char *Call, *Output; } cases[] = {
        {"(moment-defuzzify 1)", "[ARGACCES5]"},
        {"(do-for-fact ((?f temp)) TRUE (printout t (moment-defuzzify ?f)))", "16.6666666666667"},
        {"(do-for-fact ((?f temp)) TRUE (printout t (maximum-defuzzify ?f)))", "10.0"},
        {"(do-for-fact ((?f temp)) TRUE (printout t (get-fs-length ?f) \" \" (get-fs-x ?f 1.7) \" \" (get-fs-y ?f 1)))", "3 10.0 1.0"},
        {"(do-for-fact ((?f temp)) TRUE (printout t (get-u ?f) \"|\" (get-fs ?f) \"|\" (get-fs-lv ?f)))",
         "0.00 - 100.00 C|(0.000, 0.000) (10.000, 1.000) (40.000, 0.000) |???"},
        {"(do-for-fact ((?f temp)) TRUE (printout t (get-fs-value ?f 5)))", "0.5"},
        {"(do-for-fact ((?f temp)) TRUE (get-fs-x ?f 3))", "[FUZZYLV1]"},
        {"(printout t (set-alpha-value 0.3) (get-alpha-value) (set-fuzzy-inference-type max-prod))", "0.30.3max-prod"},
        {"(set-alpha-value 2)", "[FUZZYLV2]"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(Engine.Execute(QString::fromLatin1(c.Call)).contains(QString::fromLatin1(c.Output)))
            << c.Call << " printed " << Engine.Output.toStdString();
    Engine.Clear();
    EXPECT_EQ(Engine.FuzzyAlpha, 0.3) << "the settings survive clear";
}

TEST_F(FuzzyFactTest, FuzzyValuesAreMadeCombinedAndModifiedInTheLanguage)
{
    Engine.Execute(QStringLiteral("(defglobal ?*a* = (create-fuzzy-value temp very warm) ?*b* = (create-fuzzy-value temp cold))"));
    struct { const char *Call, *Output; } cases[] = {
        {"(printout t ?*a* \"|\" (fuzzy-union ?*a* ?*b*) \"|\" (fuzzy-intersection ?*a* ?*b*))", "very warm|[ very warm ] OR [ cold ]|very warm AND cold"},
        {"(printout t (fuzzy-modify ?*b* somewhat) \" \" (fuzzyvaluep ?*a*) \" \" (fuzzyvaluep 1))", "somewhat cold TRUE FALSE"},
        // very warm at 25 is 0.5^2, cold (z 10 26) there 2 (1/16)^2; at 22 they are 0.2^2 and 2 (4/16)^2.
        {"(printout t (get-fs-value (fuzzy-union ?*a* ?*b*) 25))", "0.25"},
        {"(printout t (get-fs-value (fuzzy-intersection ?*a* ?*b*) 22))", "0.04"},
        {"(printout t (get-fs-value (fuzzy-modify ?*a* not) 30))", "0.0"},
        {"(create-fuzzy-value temp lukewarm)", "[FUZZY1]"},
        {"(create-fuzzy-value nosuch hot)", "[FUZZYLV7]"},
        {"(fuzzy-modify ?*b* sideways)", "[FUZZYLV6]"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(Engine.Execute(QString::fromLatin1(c.Call)).contains(QString::fromLatin1(c.Output)))
            << c.Call << " printed " << Engine.Output.toStdString();
}

TEST_F(FuzzyFactTest, ZeroAreaDefuzzifiesToTheMidpointAndIsInvalid)
{
    Engine.Execute(QStringLiteral("(assert (temp (50 0)))"));
    EXPECT_EQ(Engine.Execute(QStringLiteral("(do-for-fact ((?f temp)) TRUE (printout t (moment-defuzzify ?f) \" \" (is-defuzzify-value-valid)))")),
              QStringLiteral("50.0 FALSE"));
}

TEST_F(FuzzyFactTest, FuzzyTemplatesTravelInTextAndCopies)
{
    Engine.Execute(QStringLiteral("(assert (temp somewhat hot))"));
    TRecordingEngine copy;
    copy.Assign(Engine);
    EXPECT_EQ(copy.KnowledgeBaseText(), Engine.KnowledgeBaseText());
    ASSERT_EQ(copy.Facts().Count(), 2);
    EXPECT_EQ(copy.Facts().Text(), Engine.Facts().Text());
    EXPECT_EQ(copy.FactTemplates().GetItem(QStringLiteral("temp"))->FuzzyType, copy.DefinedTypes().GetItem(QStringLiteral("temp")));
    TRecordingEngine templates;
    templates.SetDefinedTypes(Engine.DefinedTypes());
    templates.SetFactTemplates(Engine.FactTemplates());
    EXPECT_TRUE(templates.FactTemplates().GetItem(QStringLiteral("temp"))->FuzzyType);
}

TEST_F(FuzzyFactTest, BadFuzzyTextIsRefusedWithItsPlace)
{
    struct { const char *Text; const char *Id; } cases[] = {
        {"(deftemplate t2 0 100 C ())", "FUZZY3"},
        {"(deftemplate t2 5 1 ((a (tri 1 2 3))))", "FUZZY2"},
        {"(deftemplate t2 0 10 ((a (pi 5 0))))", "FUZZY1"},
        {"(deftemplate t2 0 10 ((a (tri 1 2 3)) (a (tri 1 2 3))))", "FUZZY3"},
        {"(deftemplate t2 0 10 ((a very b)))", "FUZZY1"},
    };
    for (const auto &c : cases) {
        try {
            Engine.LoadFromText(QString::fromLatin1(c.Text), QString(), true);
            ADD_FAILURE() << c.Text;
        } catch (const EIEParseException &error) {
            EXPECT_EQ(error.ErrorId, QString::fromLatin1(c.Id)) << c.Text << ": " << error.Message().toStdString();
            EXPECT_GT(error.Column(), 0);
        }
        EXPECT_FALSE(Engine.FactTemplates().ContainsKey(QStringLiteral("t2")));
        EXPECT_FALSE(Engine.DefinedTypes().ContainsKey(QStringLiteral("t2")));
    }
    EXPECT_THROW(Engine.ParseFact(QStringLiteral("(temp freezing)")), EIEParseException);
    EXPECT_THROW(Engine.ParseFact(QStringLiteral("(temp (0 0) (200 1))")), EIEParseException);
}

} // namespace
} // namespace lx
