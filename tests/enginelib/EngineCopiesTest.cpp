#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace lx {
namespace {

class EngineCopiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source.LoadFromText(QStringLiteral("(deftype speed (type FLOAT INTEGER) (range 0 200) (terms (slow (z 20 60)) (fast (s 80 150))))\n"
                                           "(deftemplate car (slot name) (slot speed (type speed)))\n"
                                           "(deftemplate spare (slot x))\n"
                                           "(defglobal ?*count* = 0)\n"
                                           "(defrule fast (car (name ?n) (speed ?s&:(> ?s 100))) => (bind ?*count* (+ ?*count* 1)))"),
                            QString(), true);
        Source.ExecuteCommand(QStringLiteral("(assert (car (name a) (speed 120))) (bind ?*count* 5)"));
    }
    TRecordingEngine Source;
};

TEST_F(EngineCopiesTest, AssignCopiesEveryPartIncludingTypesAndFuzzyTerms)
{
    TRecordingEngine copy;
    copy.Assign(Source);
    EXPECT_EQ(copy.KnowledgeBaseText(), Source.KnowledgeBaseText());
    EXPECT_EQ(copy.Facts().Text(), Source.Facts().Text());
    EXPECT_EQ(copy.Globals().GetItem(QStringLiteral("count")), TIEValue::Integer(5));
    IIEDefinedType speed = copy.DefinedTypes().GetItem(QStringLiteral("speed"));
    ASSERT_TRUE(speed);
    EXPECT_NE(speed, Source.DefinedTypes().GetItem(QStringLiteral("speed")));
    EXPECT_TRUE(speed->SameSettings(*Source.DefinedTypes().GetItem(QStringLiteral("speed"))));
    EXPECT_EQ(speed->FuzzyVariable()->SetCount(), 2);
    EXPECT_EQ(copy.FactTemplates().GetItem(QStringLiteral("car"))->FindSlot(QStringLiteral("speed"))->DefinedType, speed);
    Source.DefinedTypes().GetItem(QStringLiteral("speed"))->FuzzyVariable()->RemoveSet(QStringLiteral("slow"));
    EXPECT_EQ(speed->FuzzyVariable()->SetCount(), 2) << "the copy is its own";
    EXPECT_EQ(copy.Execute(QStringLiteral("(run) (printout t ?*count*)")), QStringLiteral("6"));
}

TEST_F(EngineCopiesTest, SwapEventsExchangesEveryHandler)
{
    TRecordingEngine other;
    QStringList log;
    other.OnPrintOut = nullptr;
    Source.OnDefinedTypeAdded = [&log](TObject *, const IIEDefinedType &) { log << QStringLiteral("type added"); };
    Source.OnDefinedTypesCleared = [&log](TObject *) { log << QStringLiteral("types cleared"); };
    Source.OnFactAsserted = [&log](TObject *, const IFact &) { log << QStringLiteral("asserted"); };
    Source.OnPeriodic = [&log](TObject *) { log << QStringLiteral("periodic"); };
    Source.SwapEvents(other);
    EXPECT_FALSE(Source.OnDefinedTypeAdded);
    EXPECT_FALSE(Source.OnFactAsserted);
    EXPECT_TRUE(Source.OnPrintOut == nullptr);
    EXPECT_TRUE(other.OnPrintOut != nullptr);
    other.LoadFromText(QStringLiteral("(deftype t (type SYMBOL))"), QString(), true);
    other.ExecuteCommand(QStringLiteral("(assert (x))"));
    other.ClearDefinedTypes();
    EXPECT_EQ(log, QStringList({"type added", "asserted", "types cleared"}));
    EXPECT_TRUE(other.OnPeriodic != nullptr);
}

TEST_F(EngineCopiesTest, SetFactTemplatesReplacesTheSetAndRaisesItsEvents)
{
    TRecordingEngine target;
    target.SetDefinedTypes(Source.DefinedTypes());
    target.LoadFromText(QStringLiteral("(deftemplate old (slot y))"), QString(), true);
    QStringList log;
    target.OnTemplateAdded = [&log](TObject *, const IFactTemplate &T) { log << "+" + T->Name(); };
    target.OnTemplateRemoved = [&log](TObject *, const IFactTemplate &T) { log << "-" + T->Name(); };
    target.SetFactTemplates(Source.FactTemplates());
    EXPECT_TRUE(log.contains(QStringLiteral("-old")));
    EXPECT_TRUE(log.contains(QStringLiteral("+car")));
    EXPECT_TRUE(log.contains(QStringLiteral("+spare")));
    EXPECT_FALSE(target.FactTemplates().ContainsKey(QStringLiteral("old")));
    EXPECT_EQ(target.FactTemplates().GetItem(QStringLiteral("car"))->Text,
              QStringLiteral("(deftemplate MAIN::car\n   (slot name)\n   (slot speed (type speed)))"));
}

TEST_F(EngineCopiesTest, SettersThatCannotCopyChangeNothing)
{
    TRecordingEngine target;
    target.Assign(Source);
    const QString kb = target.KnowledgeBaseText(), facts = target.Facts().Text();

    // A template whose default breaks its own type.
    TRecordingEngine broken;
    broken.LoadFromText(QStringLiteral("(deftemplate car (slot name) (slot speed))"), QString(), true);
    IFactSlot speed = broken.FactTemplates().GetItem(QStringLiteral("car"))->FindSlot(QStringLiteral("speed"));
    speed->Types = IETypeMask(ietInteger);
    speed->SetDefaultValue(TIEValue::Symbol(QStringLiteral("fast")));
    EXPECT_THROW(target.SetFactTemplates(broken.FactTemplates()), EIEException);

    // A rule whose text does not read.
    TRules rules;
    auto rule = std::make_shared<TRule>();
    rule->Name = QStringLiteral("bad");
    rule->Text = QStringLiteral("(defrule bad (car (colour red)) => )");
    rules.Add(rule);
    EXPECT_THROW(target.SetRules(rules), EIEException);

    // A fact whose template the target lacks.
    TRecordingEngine elsewhere;
    elsewhere.LoadFromText(QStringLiteral("(deftemplate boat (slot name))"), QString(), true);
    elsewhere.ExecuteCommand(QStringLiteral("(assert (boat (name b)))"));
    EXPECT_THROW(target.SetFacts(elsewhere.Facts()), EIEException);

    EXPECT_EQ(target.KnowledgeBaseText(), kb);
    EXPECT_EQ(target.Facts().Text(), facts);
}

} // namespace
} // namespace lx
