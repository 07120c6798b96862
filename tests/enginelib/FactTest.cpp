#include "EngineTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lx {
namespace {

TEST(TFacts, AssertAndRetractRaiseEventsWithTheFact)
{
    TRecordingEngine engine;
    QStringList seen;
    engine.OnFactAsserted = [&](TObject *, const IFact &Fact) { seen << QStringLiteral("+") + Fact->ToString(); };
    engine.OnFactRetracted = [&](TObject *, const IFact &Fact) { seen << QStringLiteral("-") + Fact->ToString(); };
    IFact fact = engine.Assert(engine.ParseFact(QStringLiteral("(colour red)")));
    ASSERT_TRUE(fact);
    EXPECT_EQ(fact->ID(), 1);
    EXPECT_EQ(engine.Facts().GetFactByID(1), fact);
    EXPECT_TRUE(engine.Retract(fact));
    EXPECT_FALSE(engine.Retract(fact));
    EXPECT_EQ(seen, QStringList({QStringLiteral("+(colour red)"), QStringLiteral("-(colour red)")}));
}

TEST(TFacts, DuplicatesAreRefusedUnlessAllowed)
{
    TRecordingEngine engine;
    EXPECT_TRUE(engine.Assert(engine.ParseFact(QStringLiteral("(a 1)"))));
    EXPECT_FALSE(engine.Assert(engine.ParseFact(QStringLiteral("(a 1)"))));
    engine.SetFactDuplication(true);
    EXPECT_TRUE(engine.Assert(engine.ParseFact(QStringLiteral("(a 1)"))));
    EXPECT_EQ(engine.Facts().Count(), 3); // with the initial fact
}

TEST(TFactTemplates, CreatedTemplateFillsDefaults)
{
    TRecordingEngine engine;
    IFactTemplate person = engine.CreateTemplate(QStringLiteral("person"), {QStringLiteral("name"), QStringLiteral("$?kids")});
    ASSERT_TRUE(engine.FactTemplates().ContainsKey(QStringLiteral("person")));
    EXPECT_TRUE(person->Slot(1)->Multislot);
    IFact fact = engine.ParseFact(QStringLiteral("(person (kids a b))"));
    EXPECT_EQ(fact->ToString(), QStringLiteral("(person (name nil) (kids a b))"));
    EXPECT_EQ(fact->SlotValue(QStringLiteral("kids")).Count(), 2);
}

TEST(TFactTemplates, ParseFactRaisesForUnknownSlot)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deftemplate p (slot x (type INTEGER)))"));
    EXPECT_THROW(engine.ParseFact(QStringLiteral("(p (y 1))")), EIEParseException);
    EXPECT_THROW(engine.ParseFact(QStringLiteral("(p (x abc))")), EIEParseException);
    EXPECT_EQ(engine.Facts().Count(), 1);
}

TEST(TFactTemplates, TemplateInUseIsNotRedefined)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deftemplate p (slot x))\n(assert (p (x 1)))"));
    QString output = engine.Execute(QStringLiteral("(deftemplate p (slot y))"));
    EXPECT_TRUE(output.contains(QStringLiteral("CSTRCPSR4")));
    EXPECT_EQ(engine.FactTemplates().GetItem(QStringLiteral("p"))->Slot(0)->Name, QStringLiteral("x"));
}

TEST(TFacts, SaveAndLoadFactsRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("facts.txt"));
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deftemplate r (slot s) (multislot m))\n(assert (r (s \"a \\\"q\\\"\") (m 1 2.5 x)))"));
    engine.SaveFacts(path);
    TRecordingEngine other;
    other.Execute(QStringLiteral("(deftemplate r (slot s) (multislot m))"));
    other.LoadFacts(path);
    EXPECT_EQ(other.Facts().Text(), engine.Facts().Text());
    EXPECT_THROW(other.LoadFacts(dir.filePath(QStringLiteral("missing.txt"))), EIEException);
}

TEST(TInferenceEngine, ResetRestoresDeffactsAndCountsFromZero)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deffacts d (a) (b))\n(reset)\n(assert (c))"));
    EXPECT_EQ(engine.Facts().Count(), 4);
    int cleared = 0;
    engine.OnFactsCleared = [&](TObject *) { ++cleared; };
    engine.Reset();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(engine.Facts().Count(), 3);
    EXPECT_EQ(engine.Facts().Items().rbegin()->first, 2);
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(TFact, NewFactOnTemplateTakesConstantDefaults)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deftemplate p (slot a (default 4)) (slot b (type STRING)) (multislot c (default x y)))"));
    TFact fact(engine.FactTemplates().GetItem(QStringLiteral("p")));
    EXPECT_EQ(fact.ToString(), QStringLiteral("(p (a 4) (b \"\") (c x y))"));
    IFact asserted = engine.Assert(std::make_shared<TFact>(fact.Template(), fact.Values()));
    ASSERT_TRUE(asserted);
    EXPECT_EQ(asserted->ToStringWithID(), QStringLiteral("f-1     (p (a 4) (b \"\") (c x y))"));
    EXPECT_EQ(engine.Facts().Get(1), asserted);
    EXPECT_EQ(engine.Facts().Get(5), nullptr);
}

TEST(TInferenceEngine, ReadTokenEventFeedsRead)
{
    TRecordingEngine engine;
    engine.OnReadToken = [](TObject *, const QString &, TIEStreamToken &Token) {
        Token.Kind = tkInteger;
        Token.Value = TIEValue::Integer(7);
        return true;
    };
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(+ 1 (read))")), TIEValue::Integer(8));
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(TInferenceEngine, TemplatesAndRulesSaveAndLoadByFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deftemplate p (slot a (default 1)))\n(defrule r (p (a ?a)) => (printout t ?a crlf))"));
    engine.SaveFactTemplates(dir.filePath(QStringLiteral("t.iet")));
    engine.SaveRules(dir.filePath(QStringLiteral("r.ier")));
    TRecordingEngine other;
    other.LoadFactTemplates(dir.filePath(QStringLiteral("t.iet")));
    other.LoadRules(dir.filePath(QStringLiteral("r.ier")));
    EXPECT_EQ(other.KnowledgeBaseText(), engine.KnowledgeBaseText());
    EXPECT_THROW(other.LoadRules(dir.filePath(QStringLiteral("none.ier"))), EIEException);
    EXPECT_THROW(engine.SaveRules(dir.filePath(QStringLiteral("no/such/dir/r.ier"))), EIEException);
}

} // namespace
} // namespace lx
