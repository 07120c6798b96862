#include "EngineTestSupport.h"

#include <TFuzzyExpressionParser.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

IIEDefinedType NewType(const QString &Name)
{
    auto type = std::make_shared<TIEDefinedType>();
    type->SetName(Name);
    return type;
}

TEST(DefinedType, AllowedValuesAreKeptPerKind)
{
    IIEDefinedType type = NewType(QStringLiteral("colour"));
    type->AddAllowedValue(TIEValue::Symbol(QStringLiteral("red")));
    type->AddAllowedValue(TIEValue::Symbol(QStringLiteral("red")));
    type->AddAllowedValue(TIEValue::String(QStringLiteral("dark blue")));
    type->AddAllowedValue(TIEValue::Integer(3));
    type->AddAllowedValue(TIEValue::Float(2.5));
    EXPECT_EQ(type->AllowedCount(ekSymbols), 1);
    EXPECT_EQ(type->AllowedCount(ekStrings), 1);
    EXPECT_EQ(type->AllowedCount(ekIntegers), 1);
    EXPECT_EQ(type->AllowedItem(ekFloats, 0), TIEValue::Float(2.5));
    EXPECT_EQ(type->EnumerationKinds(), IEAllEnumerationKinds);
    EXPECT_THROW(type->AddAllowedValue(FCNilList), EIEException);
    EXPECT_THROW(type->AllowedItem(ekSymbols, 1), EIEException);

    EXPECT_TRUE(type->Accepts(TIEValue::Symbol(QStringLiteral("red"))));
    EXPECT_FALSE(type->Accepts(TIEValue::Symbol(QStringLiteral("green"))));
    EXPECT_FALSE(type->Accepts(TIEValue::Integer(4)));
    type->SetEnumerationKinds(1u << ekSymbols);
    EXPECT_TRUE(type->Accepts(TIEValue::Integer(4))) << "integers are not enumerated any more";

    EXPECT_TRUE(type->RemoveAllowedValue(TIEValue::Integer(3)));
    EXPECT_FALSE(type->RemoveAllowedValue(TIEValue::Integer(3)));
    type->DeleteAllowedValue(ekStrings, 0);
    EXPECT_EQ(type->AllowedCount(ekStrings), 0);
    type->ClearAllowedValues(1u << ekSymbols);
    EXPECT_EQ(type->AllowedCount(ekSymbols), 0);
    EXPECT_EQ(type->AllowedCount(ekFloats), 1);
    type->ClearAllowedValues();
    EXPECT_EQ(type->AllowedCount(ekFloats), 0);
}

TEST(DefinedType, LimitsRefuseEmptyIntervalsAndKeepTheirValues)
{
    IIEDefinedType type = NewType(QStringLiteral("t"));
    type->SetRange(1, 5);
    EXPECT_THROW(type->SetMinRange(6), EIEException);
    EXPECT_THROW(type->SetMaxRange(0), EIEException);
    EXPECT_THROW(type->SetRange(0, qInf()), EIEException);
    EXPECT_EQ(type->MinRange(), 1);
    EXPECT_EQ(type->MaxRange(), 5);
    EXPECT_EQ(type->FuzzyVariable()->UniverseMax(), 5) << "the universe follows the range";
    type->SetMaxCardinality(3);
    EXPECT_THROW(type->SetMinCardinality(4), EIEException);
    EXPECT_THROW(type->SetMinCardinality(-1), EIEException);
    EXPECT_EQ(type->MinCardinality(), 0);
}

TEST(DefinedType, ConstraintsApplyOnlyWhenLimited)
{
    IIEDefinedType type = NewType(QStringLiteral("t"));
    type->SetTypes(IETypeMask(ietInteger));
    type->SetRange(0, 10);
    type->SetMaxCardinality(2);
    struct { TIEValue Value; bool Limited; const char *Violation; } cases[] = {
        {TIEValue::Integer(11), false, ""},
        {TIEValue::Integer(11), true, "range"},
        {TIEValue::Float(5), true, "type"},
        {TIEValue::List({TIEValue::Integer(1), TIEValue::Integer(2), TIEValue::Integer(3)}), false, ""},
        {TIEValue::List({TIEValue::Integer(1), TIEValue::Integer(2), TIEValue::Integer(3)}), true, "cardinality"},
        {TIEValue::List({TIEValue::Integer(1), TIEValue::Symbol(QStringLiteral("a"))}), true, "type"},
    };
    for (const auto &c : cases) {
        type->SetRangeLimited(c.Limited);
        type->SetCardinalityLimited(c.Limited);
        EXPECT_EQ(type->Violation(c.Value), QString::fromLatin1(c.Violation)) << c.Value.ToString().toStdString();
    }
}

TEST(DefinedType, AncestorConstraintsAreInheritedAndCyclesRefused)
{
    IIEDefinedType number = NewType(QStringLiteral("number"));
    number->SetTypes(IENumericTypes);
    IIEDefinedType percent = NewType(QStringLiteral("percent"));
    percent->SetAncestor(number);
    percent->SetRange(0, 100);
    percent->SetRangeLimited(true);
    IIEDefinedType small = NewType(QStringLiteral("small"));
    small->SetAncestor(percent);
    EXPECT_EQ(small->EffectiveTypes(), IENumericTypes);
    EXPECT_TRUE(small->Accepts(TIEValue::Float(50)));
    EXPECT_EQ(small->Violation(TIEValue::Integer(150)), QStringLiteral("range"));
    EXPECT_EQ(small->Violation(TIEValue::Symbol(QStringLiteral("x"))), QStringLiteral("type"));

    EXPECT_THROW(number->SetAncestor(small), EIEException);
    EXPECT_THROW(number->SetAncestor(number), EIEException);
    EXPECT_EQ(number->Ancestor(), nullptr);
}

TEST(DefinedType, CloneIsDeepAndChangesAreReported)
{
    IIEDefinedType type = NewType(QStringLiteral("t"));
    int changes = 0;
    type->SetChangeHandler([&changes](TIEDefinedType &) { ++changes; });
    type->SetUnits(QStringLiteral("m"));
    type->SetUnits(QStringLiteral("m"));
    EXPECT_EQ(changes, 1);
    type->FuzzyVariable()->AddSet(QStringLiteral("low"));
    IIEDefinedType clone = type->Clone();
    EXPECT_TRUE(clone->SameSettings(*type));
    clone->FuzzyVariable()->FindSet(QStringLiteral("low"))->AddPoint(1, 1);
    clone->AddAllowedValue(TIEValue::Integer(1));
    clone->SetUnits(QStringLiteral("km"));
    EXPECT_EQ(changes, 1) << "the clone has no handler";
    EXPECT_EQ(type->FuzzyVariable()->FindSet(QStringLiteral("low"))->PointCount(), 0);
    EXPECT_EQ(type->AllowedCount(ekIntegers), 0);
    EXPECT_FALSE(clone->SameSettings(*type));
}

class DefinedTypeEngineTest : public ::testing::Test
{
protected:
    void Load(const QString &Text) { Engine.LoadFromText(Text, QString(), true); }
    TRecordingEngine Engine;
};

TEST_F(DefinedTypeEngineTest, DeftypeTextReadsBackToTheSameType)
{
    Load(QStringLiteral("(deftype number (type INTEGER FLOAT))\n"
                        "(deftype temperature \"air\" (extends number) (units \"C\") (range -20 50)\n"
                        "   (allowed-integers 1 2) (allowed-symbols warm)\n"
                        "   (terms (cold (z 0 15)) (hot (s 20 35)) (mild (pi 17 5)) (ok not [cold or hot])\n"
                        "          (odd (0 0) (1 1) (2 0.25))))"));
    ASSERT_EQ(Engine.DefinedTypes().Count(), 2);
    IIEDefinedType temperature = Engine.DefinedTypes().GetItem(QStringLiteral("temperature"));
    ASSERT_TRUE(temperature);
    EXPECT_EQ(temperature->Ancestor(), Engine.DefinedTypes().GetItem(QStringLiteral("number")));
    EXPECT_EQ(temperature->Units(), QStringLiteral("C"));
    EXPECT_EQ(temperature->Comment(), QStringLiteral("air"));
    EXPECT_TRUE(temperature->RangeLimited());
    EXPECT_EQ(temperature->FuzzyVariable()->SetCount(), 5);
    EXPECT_EQ(temperature->FuzzyVariable()->UniverseMin(), -20);
    EXPECT_NEAR(temperature->FuzzyVariable()->FindSet(QStringLiteral("ok"))->Membership(17.5), 1, 1e-12);

    TRecordingEngine copy;
    copy.LoadFromText(Engine.DefinedTypes().Text(), QString(), true);
    ASSERT_EQ(copy.DefinedTypes().Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(copy.DefinedTypes().GetItemByIndex(i)->SameSettings(*Engine.DefinedTypes().GetItemByIndex(i)))
            << copy.DefinedTypes().GetItemByIndex(i)->Text().toStdString();
}

TEST_F(DefinedTypeEngineTest, SlotsUseDefinedTypesWhenTypeChecksAreOn)
{
    Load(QStringLiteral("(deftype percent (type INTEGER) (range 0 100))\n"
                        "(deftemplate reading (slot level (type percent)) (slot note))"));
    IFactSlot level = Engine.FactTemplates().GetItem(QStringLiteral("reading"))->FindSlot(QStringLiteral("level"));
    EXPECT_EQ(level->DefinedType, Engine.DefinedTypes().GetItem(QStringLiteral("percent")));
    EXPECT_EQ(Engine.FactTemplates().GetItem(QStringLiteral("reading"))->FindSlot(QStringLiteral("note"))->DefinedType, nullptr);

    Engine.SetTypeChecks(false);
    EXPECT_TRUE(Engine.ExecuteCommand(QStringLiteral("(assert (reading (level 150)))")));
    Engine.SetTypeChecks(true);
    Engine.Execute(QStringLiteral("(assert (reading (level 200)))"));
    EXPECT_TRUE(Engine.Output.contains(QStringLiteral("range"))) << Engine.Output.toStdString();
    Engine.Execute(QStringLiteral("(assert (reading (level 2.5)))"));
    EXPECT_TRUE(Engine.Output.contains(QStringLiteral("type"))) << Engine.Output.toStdString();
    EXPECT_EQ(Engine.Facts().Count(), 2);   // initial-fact and the unchecked one
    EXPECT_FALSE(Engine.RemoveType(QStringLiteral("percent"))) << "a slot uses it";
}

TEST_F(DefinedTypeEngineTest, InlineConstraintsMakeAnImplicitType)
{
    Load(QStringLiteral("(deftemplate t (slot a (type SYMBOL) (allowed-symbols x y)) (multislot b (cardinality 1 2)))"));
    IFactTemplate t = Engine.FactTemplates().GetItem(QStringLiteral("t"));
    IIEDefinedType a = t->FindSlot(QStringLiteral("a"))->DefinedType;
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->Implicit());
    EXPECT_EQ(a->Name(), QStringLiteral("implicit"));
    EXPECT_EQ(a->Types(), IETypeMask(ietSymbol));
    EXPECT_EQ(a->AllowedCount(ekSymbols), 2);
    EXPECT_FALSE(a->Accepts(TIEValue::Symbol(QStringLiteral("z"))));
    IIEDefinedType b = t->FindSlot(QStringLiteral("b"))->DefinedType;
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->CardinalityLimited());
    EXPECT_EQ(b->MaxCardinality(), 2);
    EXPECT_EQ(Engine.DefinedTypes().Count(), 0) << "implicit types are not named types";
}

TEST_F(DefinedTypeEngineTest, EventsReportTypesAddedRemovedAndCleared)
{
    QStringList log;
    Engine.OnDefinedTypeAdded = [&log](TObject *, const IIEDefinedType &Type) { log << "+" + Type->Name(); };
    Engine.OnDefinedTypeRemoved = [&log](TObject *, const IIEDefinedType &Type) { log << "-" + Type->Name(); };
    Engine.OnDefinedTypesCleared = [&log](TObject *) { log << QStringLiteral("clear"); };
    Load(QStringLiteral("(deftype a (type SYMBOL)) (deftype b (extends a))"));
    EXPECT_FALSE(Engine.RemoveType(QStringLiteral("a"))) << "b extends it";
    EXPECT_TRUE(Engine.RemoveType(QStringLiteral("b")));
    Engine.Clear();
    EXPECT_EQ(log, QStringList({"+a", "+b", "-b", "clear"}));
    EXPECT_EQ(Engine.DefinedTypes().Count(), 0);
}

TEST_F(DefinedTypeEngineTest, RedefiningATypeKeepsItsObject)
{
    Load(QStringLiteral("(deftype a (type SYMBOL)) (deftemplate t (slot s (type a)))"));
    IIEDefinedType before = Engine.DefinedTypes().GetItem(QStringLiteral("a"));
    Load(QStringLiteral("(deftype a (type INTEGER))"));
    EXPECT_EQ(Engine.DefinedTypes().GetItem(QStringLiteral("a")), before);
    EXPECT_EQ(before->Types(), IETypeMask(ietInteger));
    EXPECT_THROW(Load(QStringLiteral("(deftype a (extends a))")), EIEException);
}

TEST_F(DefinedTypeEngineTest, BadDeftypesRaiseWithThePlaceAndDefineNothing)
{
    Load(QStringLiteral("(deftype kept (type SYMBOL))"));
    const QString before = Engine.DefinedTypes().Text();
    struct { const char *Text; int Line, Column; } cases[] = {
        {"(deftype)", 1, 9},
        {"(deftype INTEGER)", 1, 10},
        {"(deftype x (extends nothing))", 1, 21},
        {"(deftype x (range 5 1))", 1, 21},
        {"(deftype x (type WORD))", 1, 18},
        {"(deftype x (allowed-integers a))", 1, 30},
        {"(deftype x (cardinality 3 1))", 1, 27},
        {"(deftype x (range 0 10) (range 0 10))", 1, 26},
        {"(deftype x (range 0 10)\n  (terms (a (pi 5 0))))", 2, 14},
        {"(deftype x (range 0 10)\n  (terms (a (0 0) (20 1))))", 2, 13},
        {"(deftype x (range 0 10) (terms (a (tri 1 2 3)) (a (tri 1 2 3))))", 1, 49},
        {"(deftype x (range 0 10) (terms (a very b)))", 1, 40},
    };
    for (const auto &c : cases) {
        try {
            Load(QString::fromLatin1(c.Text));
            ADD_FAILURE() << c.Text << " was accepted";
        } catch (const EIEParseException &error) {
            EXPECT_EQ(error.Line(), c.Line) << c.Text << ": " << error.Message().toStdString();
            EXPECT_EQ(error.Column(), c.Column) << c.Text << ": " << error.Message().toStdString();
        }
        EXPECT_EQ(Engine.DefinedTypes().Text(), before) << c.Text;
    }
}

TEST_F(DefinedTypeEngineTest, EvalFuzzyExpressionUsesTheContextAndReportsTheColumn)
{
    TFuzzyVariable speed(QStringLiteral("speed"), 0, 100);
    speed.AddSet(QStringLiteral("fast"), TFuzzyExpressionParser(speed).Parse(QStringLiteral("(s 50 80)")));
    TIEContext context(Engine);
    context.SetLocal(0, QStringLiteral("c"), TIEValue::Integer(40));
    context.SetLocal(1, QStringLiteral("w"), TIEValue::Symbol(QStringLiteral("wide")));
    TFuzzySet set = Engine.EvalFuzzyExpression(speed, QStringLiteral("(pi ?c 10)"), context);
    EXPECT_THROW(Engine.EvalFuzzyExpression(speed, QStringLiteral("(pi ?c 10)"), Engine.Context()), EIEParseException)
        << "the engine's own context binds no c";
    EXPECT_DOUBLE_EQ(set.Membership(40), 1);
    EXPECT_DOUBLE_EQ(Engine.EvalFuzzyExpression(speed, QStringLiteral("very fast"), context).Membership(65), 0.25);
    struct { const char *Text; int Column; } cases[] = {{"(pi ?c ?w)", 8}, {"(pi ?c ?none)", 8}, {"very slow", 6}, {"fast and", 9}};
    for (const auto &c : cases) {
        try {
            Engine.EvalFuzzyExpression(speed, QString::fromLatin1(c.Text), context);
            ADD_FAILURE() << c.Text;
        } catch (const EIEParseException &error) {
            EXPECT_EQ(error.Column(), c.Column) << c.Text;
        }
    }
}

} // namespace
} // namespace lx
