#include "EngineTestSupport.h"

#include <TIEArguments.h>
#include <TUserPackage.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

TEST(TInferenceEngine, EvaluatesExpressions)
{
    TRecordingEngine engine;
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(+ 1 (* 2 3))")), TIEValue::Integer(7));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(str-cat a \"b\" 1)")), TIEValue::String(QStringLiteral("ab1")));
    EXPECT_EQ(engine.ParseValue(QStringLiteral("(a 1 \"s\")")).Count(), 3);
}

TEST(TInferenceEngine, ParseErrorsCarryWhereAndLeaveNoFunction)
{
    TRecordingEngine engine;
    try {
        engine.LoadFromText(QStringLiteral("\n  (deffunction f (?x) (nope ?x))"), QStringLiteral("kb.clp"), true);
        FAIL() << "no exception";
    } catch (const EIEParseException &error) {
        EXPECT_EQ(error.FileName(), QStringLiteral("kb.clp"));
        EXPECT_EQ(error.Line(), 2);
        EXPECT_GT(error.Column(), 1);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("nope")));
    }
    EXPECT_EQ(engine.FindFunction(QStringLiteral("f")), nullptr);
    EXPECT_EQ(engine.UserFunctions().Count(), 0);
}

TEST(TInferenceEngine, RefusesDeepNestingWithoutExhaustingTheStack)
{
    TRecordingEngine engine;
    QString text = QString(5000, QLatin1Char('(')).replace(QLatin1String("("), QLatin1String("(+ 1 "));
    text += QStringLiteral("1") + QString(5000, QLatin1Char(')'));
    QString output = engine.Execute(text + QStringLiteral("\n(printout t ok crlf)"));
    EXPECT_TRUE(output.contains(QStringLiteral("nested")));
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));
}

TEST(TInferenceEngine, StopsRunawayRecursion)
{
    TRecordingEngine engine;
    QString output = engine.Execute(QStringLiteral("(deffunction down (?n) (down (+ ?n 1)))\n(down 1)\n(printout t ok crlf)"));
    EXPECT_TRUE(output.contains(QStringLiteral("EVALUATN3")));
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));
}

TEST(TInferenceEngine, PrintOutEventReceivesRouterAndText)
{
    TInferenceEngine engine;
    QStringList seen;
    engine.OnPrintOut = [&](TObject *Sender, const QString &Router, const QString &Text) {
        EXPECT_EQ(Sender, &engine);
        seen << Router + QLatin1Char(':') + Text;
    };
    // Each argument is written as soon as it is evaluated.
    engine.ExecuteCommand(QStringLiteral("(printout wdisplay \"a\" crlf)"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("wdisplay:a"), QStringLiteral("wdisplay:\n")}));
}

TEST(TInferenceEngine, ReadLineEventFeedsReadFunctions)
{
    TRecordingEngine engine;
    QStringList lines = {QStringLiteral("first line"), QStringLiteral("42 rest")};
    engine.OnReadLine = [&](TObject *, const QString &Router, QString &Line) {
        EXPECT_EQ(Router, QStringLiteral("t"));
        if (lines.isEmpty())
            return false;
        Line = lines.takeFirst();
        return true;
    };
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(readline)")), TIEValue::String(QStringLiteral("first line")));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(read)")), TIEValue::Integer(42));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(read)")), TIEValue::Symbol(QStringLiteral("EOF")));
}

TEST(TInferenceEngine, GlobalsTableIsTheEnginesGlobals)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(defglobal ?*g* = 3)"));
    EXPECT_EQ(engine.Globals().GetItem(QStringLiteral("g")), TIEValue::Integer(3));
    engine.Globals().Put(QStringLiteral("g"), TIEValue::Integer(8));
    EXPECT_EQ(engine.Execute(QStringLiteral("(printout t ?*g* crlf)")), QStringLiteral("8\n"));
    engine.Execute(QStringLiteral("(reset)"));
    EXPECT_EQ(engine.Globals().GetItem(QStringLiteral("g")), TIEValue::Integer(3));
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST(TInferenceEngine, RefusesDeeplyNestedConditions)
{
    TRecordingEngine engine;
    QString text = QStringLiteral("(defrule deep ");
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("(not ");
    text += QStringLiteral("(a)") + QString(3000, QLatin1Char(')')) + QStringLiteral(" => )\n(printout t ok crlf)");
    QString output = engine.Execute(text);
    EXPECT_TRUE(output.contains(QStringLiteral("nested")));
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));
    EXPECT_EQ(engine.Rules().Count(), 0);
}

TEST(TInferenceEngine, BrokenConstructsRaiseAndChangeNothing)
{
    const QString inputs[] = {
        QStringLiteral("(defrule"), QStringLiteral("(deftemplate t (slot"), QStringLiteral("(defrule r (a ?x&) => )"),
        QStringLiteral("(defrule r (a ?x&:) => )"), QStringLiteral("(defrule r (a ~) => )"),
        QStringLiteral("(deffacts d (a (b)))"), QStringLiteral("(deffunction f ($?a ?b))"),
        QStringLiteral("(defglobal ?*x* = )"), QStringLiteral("(defrule r (declare (salience)) => )"),
        QStringLiteral("(deftemplate t (slot a (type FOO)))"), QStringLiteral("(deftemplate t (multislot a (cardinality 3 1)))"),
        QStringLiteral("(defrule r (or) => )"), QStringLiteral("(defrule r (forall (a)) => )"),
        QStringLiteral("(deffunction g (?x) (if ?x))"),
    };
    for (const QString &input : inputs) {
        TRecordingEngine engine;
        QString before = engine.KnowledgeBaseText();
        EXPECT_THROW(engine.LoadFromText(input, QStringLiteral("x.clp"), true), EIEParseException) << input.toStdString();
        EXPECT_EQ(engine.Rules().Count(), 0) << input.toStdString();
        EXPECT_EQ(engine.KnowledgeBaseText(), before) << input.toStdString();
    }
}

TEST(TInferenceEngine, BrokenCommandsReportAndTheNextCommandRuns)
{
    const QString inputs[] = {
        QStringLiteral("(assert (a (b c)))"), QStringLiteral("(bind)"), QStringLiteral("(if)"),
        QStringLiteral("(loop-for-count (?i) do)"), QStringLiteral("(switch 1 (case))"), QStringLiteral("(progn$ ?x)"),
        QStringLiteral("(foreach)"), QStringLiteral("(modify)"), QStringLiteral("(find-all-facts ((?f)) TRUE)"),
        QStringLiteral("(((a)))"), QStringLiteral("(printout t (nth$ \"x\" 1))"), QStringLiteral("(retract \"x\")"),
    };
    for (const QString &input : inputs) {
        TRecordingEngine engine;
        engine.Execute(input + QStringLiteral("\n(printout t ok crlf)"));
        EXPECT_TRUE(engine.Output.contains(QLatin1Char('['))) << input.toStdString();
        EXPECT_TRUE(engine.Output.endsWith(QStringLiteral("ok\n"))) << input.toStdString();
    }
}

} // namespace
} // namespace lx


namespace lx {
namespace {

TEST(TUserPackage, InstalledFunctionsAreCallable)
{
    TUserPackage package;
    package.AddFunction(QStringLiteral("twice"), 1, 1, QStringLiteral("n"),
                        [](TIEArguments &Args) { return TIEValue::Float(Args.Number(0) * 2); }, QLatin1Char('d'));
    package.AddFunction(QStringLiteral("hello"), 0, 0, QString(),
                        [](TIEArguments &) { return TIEValue::Symbol(QStringLiteral("hi")); });
    EXPECT_EQ(package.IndexOf(QStringLiteral("hello")), 1);
    EXPECT_EQ(package.Functions().Text(), QStringLiteral("twice\nhello"));
    TRecordingEngine engine;
    package.Install(engine);
    EXPECT_EQ(engine.Execute(QStringLiteral("(printout t (twice 4) (hello) crlf)")), QStringLiteral("8.0hi\n"));
    EXPECT_TRUE(engine.Execute(QStringLiteral("(twice a)")).contains(QStringLiteral("ARGACCES5")));
    TUserPackage other;
    other.SetFunctions(package.Functions());
    EXPECT_EQ(other.IndexOf(QStringLiteral("twice")), 0);
}

TEST(TInferenceEngine, AssignmentsTextRoundTrips)
{
    TRecordingEngine engine;
    TValueHashTable table;
    table.Put(QStringLiteral("a"), TIEValue::Integer(1));
    table.Put(QStringLiteral("b"), TIEValue::List({TIEValue::Symbol(QStringLiteral("x")), TIEValue::String(QStringLiteral("y z"))}));
    QString text = TInferenceEngine::AssignmentsText(table);
    EXPECT_EQ(text, QStringLiteral("?a = 1\n?b = (create$ x \"y z\")"));
    TValueHashTable read;
    engine.ParseAssignments(text + QStringLiteral("\n?c = (+ 1 2)"), read);
    EXPECT_EQ(read.GetItem(QStringLiteral("b")), table.GetItem(QStringLiteral("b")));
    EXPECT_EQ(read.GetItem(QStringLiteral("c")), TIEValue::Integer(3));
    EXPECT_THROW(engine.ParseAssignments(QStringLiteral("?d 4"), read), EIEParseException);
    EXPECT_FALSE(read.Contains(QStringLiteral("d")));
}

} // namespace
} // namespace lx
