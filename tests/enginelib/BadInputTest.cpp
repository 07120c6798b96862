// Hostile input to the engine: whatever the text, the engine answers with its own errors,
// keeps the knowledge base it had, and stays usable.
#include "EngineTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lx {
namespace {

const QString OkCommand = QStringLiteral("\n(printout t ok crlf)");

QString Repeated(const QString &Part, int Count)
{
    QString text;
    text.reserve(Part.size() * Count);
    for (int i = 0; i < Count; ++i)
        text += Part;
    return text;
}

// An engine with one construct of each kind, to see that bad text leaves them alone.
class TStockedEngine : public TRecordingEngine
{
public:
    TStockedEngine()
    {
        Execute(QStringLiteral("(deftemplate item (slot name) (slot size (type INTEGER)))\n"
                               "(deffacts stock (item (name a) (size 1)))\n"
                               "(deffunction twice (?x) (* 2 ?x))\n"
                               "(defglobal ?*limit* = 10)\n"
                               "(defrule big (item (name ?n) (size ?s&:(> ?s 0))) => (printout t ?n crlf))\n"));
        Stocked = KnowledgeBaseText();
    }
    QString Stocked;
};

struct TBadCommand
{
    const char *Name;
    QString Text;
    const char *Message; // a part of the error the engine must print
};

class BadCommandTest : public testing::TestWithParam<TBadCommand>
{
};

TEST_P(BadCommandTest, ReportsAndTheNextCommandRuns)
{
    TStockedEngine engine;
    QString output = engine.Execute(GetParam().Text);
    EXPECT_TRUE(output.contains(QLatin1String(GetParam().Message))) << output.left(400).toStdString();
    EXPECT_EQ(engine.KnowledgeBaseText(), engine.Stocked);
    EXPECT_EQ(engine.Execute(OkCommand), QStringLiteral("ok\n"));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(twice 4)")), TIEValue::Integer(8));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, BadCommandTest,
    testing::Values(
        TBadCommand{"MissingClose", QStringLiteral("(printout t 1 crlf"), "[PRNTUTIL2]"},
        TBadCommand{"UnterminatedString", QStringLiteral("(printout t \"abc)"), "[PRNTUTIL2]"},
        TBadCommand{"UnterminatedStringInConstruct", QStringLiteral("(deffunction twice (?x) \"abc"), "[PRNTUTIL2]"},
        TBadCommand{"DeepCalls", Repeated(QStringLiteral("(+ 1 "), 100000) + QStringLiteral("1")
                                     + QString(100000, QLatin1Char(')')), "[EXPRNPSR4]"},
        TBadCommand{"DeepParentheses", QString(100000, QLatin1Char('(')), "[EXPRNPSR1]"},
        TBadCommand{"DeepCallsInFunction", QStringLiteral("(deffunction twice (?x) ") + Repeated(QStringLiteral("(+ 1 "), 100000)
                                               + QStringLiteral("?x") + QString(100001, QLatin1Char(')')), "[EXPRNPSR4]"},
        TBadCommand{"DeepNotInRule", QStringLiteral("(defrule big ") + Repeated(QStringLiteral("(not "), 100000)
                                         + QStringLiteral("(item)") + QString(100000, QLatin1Char(')')) + QStringLiteral(" =>)"),
                    "[EXPRNPSR4]"},
        TBadCommand{"DeepOrInRule", QStringLiteral("(defrule big ") + Repeated(QStringLiteral("(or (and "), 50000)
                                        + QStringLiteral("(item)") + QString(100000, QLatin1Char(')')) + QStringLiteral(" =>)"),
                    "[EXPRNPSR4]"},
        TBadCommand{"DeepActions", QStringLiteral("(defrule big (item) => ") + Repeated(QStringLiteral("(progn "), 100000)
                                       + QString(100001, QLatin1Char(')')), "[EXPRNPSR4]"},
        TBadCommand{"EndlessRecursion", QStringLiteral("(deffunction down (?n) (down (+ ?n 1)))\n(down 1)\n(undeffunction down)"),
                    "[EVALUATN3]"},
        TBadCommand{"MutualRecursion", QStringLiteral("(deffunction ping (?n)) (deffunction pong (?n) (ping ?n))\n"
                                                      "(deffunction ping (?n) (pong ?n))\n(ping 1)\n"
                                                      "(undeffunction ping) (undeffunction pong)"),
                    "[EVALUATN3]"},
        TBadCommand{"OperatingSystemCommand", QStringLiteral("(system \"echo hello\")"), "[EXPRNPSR3]"},
        TBadCommand{"SystemFunctionAsDeffunction", QStringLiteral("(deffunction printout (?x) ?x)"), "[PRCCODE5]"},
        TBadCommand{"TemplateInUse", QStringLiteral("(reset)\n(deftemplate item (slot other))\n(clear-unused)"), "item"},
        TBadCommand{"BrokenRedefinition", QStringLiteral("(deffunction twice (?x) (nonexistent ?x))"), "[EXPRNPSR3]"},
        TBadCommand{"LoadMissingFile", QStringLiteral("(load \"no/such/folder/kb.clp\")"), "no/such/folder/kb.clp"},
        TBadCommand{"LoadFactsMissingFile", QStringLiteral("(load-facts \"no/such/folder/facts.txt\")"), "no/such/folder/facts.txt"},
        TBadCommand{"DivideByZero", QStringLiteral("(div 1 0)"), "[PRNTUTIL7]"},
        TBadCommand{"AssertDuringMatching", QStringLiteral("(deffunction grow (?x) (assert (n (+ ?x 1))) TRUE)\n"
                                                           "(defrule grows (n ?x&:(grow ?x)) =>)\n(assert (n 0))\n"
                                                           "(undefrule grows) (undeffunction grow)"),
                    "[FACTMNGR1]"},
        TBadCommand{"ClearDuringMatching", QStringLiteral("(deffunction wipe () (clear) TRUE)\n(defrule wipes (n ?x&:(wipe)) =>)\n"
                                                          "(assert (n 0))\n(undefrule wipes) (undeffunction wipe)"),
                    "[CONSTRCT1]"},
        TBadCommand{"UndefruleDuringMatching", QStringLiteral("(deffunction drop () (undefrule drops) TRUE)\n"
                                                              "(defrule drops (n ?x&:(drop)) =>)\n(assert (n 0))\n"
                                                              "(undefrule drops) (undeffunction drop)"),
                    "[RULEMNGR1]"},
        TBadCommand{"ResetFromAGlobal", QStringLiteral("(defglobal ?*again* = (progn (reset) reset-done))\n(reset)\n"
                                                       "(printout t ?*again* crlf)\n(undefglobal again)"),
                    "reset-done"},
        TBadCommand{"ResetFromDeffacts", QStringLiteral("(deffacts again (n (progn (reset) 1)))\n(reset)\n(facts)\n"
                                                        "(undeffacts again)"),
                    "(n 1)"},
        TBadCommand{"HugeFormatPrecision", QStringLiteral("(format nil \"%.1000000000f\" 1.5)"), "[IOFUN3]"},
        TBadCommand{"HugeFormatWidth", QStringLiteral("(format nil \"%-2000000000s\" x)"), "[IOFUN3]"}),
    [](const testing::TestParamInfo<TBadCommand> &Info) { return std::string(Info.param.Name); });

// Broken constructs given to load: the exception names the file, line and column, the message
// is the engine's, and every construct before the broken one is kept as it was.
struct TBrokenConstruct
{
    const char *Name;
    QString Text;
    int Line;
};

class BrokenConstructTest : public testing::TestWithParam<TBrokenConstruct>
{
};

TEST_P(BrokenConstructTest, RaisesWithWhereAndKeepsTheKnowledgeBase)
{
    TStockedEngine engine;
    try {
        engine.LoadFromText(GetParam().Text, QStringLiteral("broken.clp"), true);
        FAIL() << "no exception";
    } catch (const EIEParseException &error) {
        EXPECT_EQ(error.FileName(), QStringLiteral("broken.clp"));
        EXPECT_EQ(error.Line(), GetParam().Line);
        EXPECT_GE(error.Column(), 1);
        EXPECT_TRUE(error.Message().startsWith(QLatin1Char('['))) << error.Message().toStdString();
    }
    EXPECT_EQ(engine.KnowledgeBaseText(), engine.Stocked);
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(twice ?*limit*)")), TIEValue::Integer(20));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, BrokenConstructTest,
    testing::Values(
        TBrokenConstruct{"FunctionBody", QStringLiteral("\n\n  (deffunction twice (?x) (nope ?x))"), 3},
        TBrokenConstruct{"FunctionParameters", QStringLiteral("(deffunction twice (?x $?y ?z) ?x)"), 1},
        TBrokenConstruct{"TemplateSlot", QStringLiteral("\n(deftemplate item (slot name) (slot))"), 2},
        TBrokenConstruct{"TemplateType", QStringLiteral("(deftemplate item (slot name (type WORD)))"), 1},
        TBrokenConstruct{"RulePattern", QStringLiteral("\n\n\n(defrule big (item (colour red)) => (halt))"), 4},
        TBrokenConstruct{"RuleActions", QStringLiteral("(defrule big (item) =>\n (printout t (twice 1) crlf)\n (nope))"), 3},
        TBrokenConstruct{"RuleUnclosed", QStringLiteral("(defrule big (item) =>\n(printout t x crlf)\n"), 3},
        TBrokenConstruct{"Global", QStringLiteral("(defglobal ?*limit* = )"), 1},
        TBrokenConstruct{"Deffacts", QStringLiteral("(deffacts stock (item (name b) (size many)))"), 1},
        TBrokenConstruct{"DeepNesting", QStringLiteral("(deffunction twice (?x) ") + Repeated(QStringLiteral("(+ 1 "), 1000), 1}),
    [](const testing::TestParamInfo<TBrokenConstruct> &Info) { return std::string(Info.param.Name); });

TEST(BadInput, NumbersAtTheEdgesOfTheRange)
{
    struct TCase
    {
        const char *Expression;
        TIEValue Value;
    };
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    const TCase cases[] = {
        {"(+ 9223372036854775807 1)", TIEValue::Integer(lowest)},
        {"(- -9223372036854775808 1)", TIEValue::Integer(highest)},
        {"(* -9223372036854775808 -1)", TIEValue::Integer(lowest)},
        {"(div -9223372036854775808 -1)", TIEValue::Integer(lowest)},
        {"(mod -9223372036854775808 -1)", TIEValue::Integer(0)},
        {"(abs -9223372036854775808)", TIEValue::Integer(lowest)},
        {"(integer 1e300)", TIEValue::Integer(lowest)},
        {"(integer -1e300)", TIEValue::Integer(lowest)},
        {"(integer (- (exp 1000) (exp 1000)))", TIEValue::Integer(lowest)},
        {"(round 1e300)", TIEValue::Integer(lowest)},
        {"(integer 9.2e18)", TIEValue::Integer(9200000000000000000)},
        {"(integer -2.5)", TIEValue::Integer(-2)},
    };
    TRecordingEngine engine;
    for (const TCase &test : cases) {
        EXPECT_EQ(engine.Evaluate(QLatin1String(test.Expression)), test.Value) << test.Expression;
    }
    EXPECT_EQ(engine.Execute(QStringLiteral("(printout t (float 1e308) \" \" (* 1e308 10) crlf)")).count(QLatin1Char(' ')), 1);
}

TEST(BadInput, CountingLoopEndsAtTheTopOfTheIntegerRange)
{
    TRecordingEngine engine;
    QString output = engine.Execute(QStringLiteral(
        "(loop-for-count (?i 9223372036854775806 9223372036854775807) (printout t ?i crlf))"));
    EXPECT_EQ(output, QStringLiteral("9223372036854775806\n9223372036854775807\n"));
    EXPECT_EQ(engine.Execute(QStringLiteral("(printout t (format nil \"%-4s|%9999d\" ab 1) crlf)")).size(), 4 + 1 + 9999 + 1);
}

TEST(BadInput, InvalidUtf8AndNulCharactersAreOrdinaryText)
{
    TRecordingEngine engine;
    QByteArray bytes("(printout t \"a\xff\xfe" "b\" crlf)\n(printout t x\xc3 crlf)\n");
    QString output = engine.Execute(QString::fromUtf8(bytes));
    EXPECT_TRUE(output.startsWith(QStringLiteral("a\uFFFD\uFFFDb\n"))) << output.toStdString();

    QString withNul = QStringLiteral("(printout t \"a") + QChar(0) + QStringLiteral("b\" crlf)") + QChar(0) + OkCommand;
    output = engine.Execute(withNul);
    EXPECT_TRUE(output.startsWith(QStringLiteral("a") + QChar(0) + QStringLiteral("b\n")));
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));
}

TEST(BadInput, ParserEntryPointsRaiseOnlyEngineErrors)
{
    const QString texts[] = {
        QString(), QStringLiteral(")"), QStringLiteral("("), QStringLiteral("(a"), QStringLiteral("\"abc"),
        QStringLiteral("(+ 1"), QString(100000, QLatin1Char('(')), QStringLiteral("(a (b) c)"), QStringLiteral("?"),
        QStringLiteral("(nonexistent 1)"), QStringLiteral("(+ a 1)"), QStringLiteral("(item (name))"),
        QString(1, QChar(0)), QStringLiteral("(a \"b)"),
    };
    TStockedEngine engine;
    for (const QString &text : texts) {
        auto attempt = [&](auto Parse) {
            try {
                Parse();
            } catch (const EIEException &) {
            }
        };
        attempt([&] { engine.Evaluate(text); });
        attempt([&] { engine.ParseValue(text); });
        attempt([&] { engine.ParseFact(text); });
        attempt([&] { engine.ParseRuleText(text); });
        attempt([&] { engine.LoadFromText(text, QStringLiteral("x.clp"), true); });
        attempt([&] { engine.ExecuteCommand(text, true); });
    }
    EXPECT_EQ(engine.KnowledgeBaseText(), engine.Stocked);
    EXPECT_THROW(engine.Evaluate(QStringLiteral("(nonexistent 1)")), EIEParseException);
    EXPECT_THROW(engine.Evaluate(QString(100000, QLatin1Char('('))), EIEParseException);
    EXPECT_THROW(engine.ParseValue(QStringLiteral("(a b")), EIEParseException);
}

TEST(BadInput, EndlessLoopStopsWhenTheHostInterrupts)
{
    TRecordingEngine engine;
    int calls = 0;
    engine.OnPeriodic = [&](TObject *Sender) {
        EXPECT_EQ(Sender, &engine);
        if (++calls == 10)
            engine.Interrupt();
    };
    QString output = engine.Execute(QStringLiteral("(while TRUE)") + OkCommand);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(output.contains(QStringLiteral("[EVALUATN4]"))) << output.toStdString();
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));

    calls = 0;
    output = engine.Execute(QStringLiteral("(deffunction spin () (loop-for-count (?i 1 1000000000000) (bind ?x ?i)))\n"
                                           "(defrule spinner => (spin))\n(reset)\n(run)")
                            + OkCommand);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(output.contains(QStringLiteral("[EVALUATN4]")));
    EXPECT_TRUE(output.endsWith(QStringLiteral("ok\n")));
}

TEST(BadInput, RuleThatFiresForeverStopsAtTheRunLimitOrHalt)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(defrule again ?f <- (count ?n) => (retract ?f) (assert (count (+ ?n 1))))\n"
                                  "(deffacts start (count 0))\n(reset)"));
    EXPECT_EQ(engine.Run(500), 500);
    engine.Execute(QStringLiteral("(run 25)"));
    EXPECT_EQ(engine.Agenda().Count(), 1);
    EXPECT_TRUE(engine.Execute(QStringLiteral("(facts)")).contains(QStringLiteral("(count 525)")));

    int firings = 0;
    engine.OnActivationRemoved = [&](TObject *, int, const TActivation &) {
        if (++firings == 100)
            engine.Halt();
    };
    EXPECT_EQ(engine.Run(), 100);
    engine.OnActivationRemoved = nullptr;
    engine.Execute(QStringLiteral("(defrule stop (declare (salience 10)) (count 1000) => (halt))"));
    engine.Run();
    EXPECT_EQ(engine.Execute(QStringLiteral("(facts)")).count(QStringLiteral("(count 1000)")), 1);
}

TEST(BadInput, RunFromTheActionsOfARuleDoesNotNest)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(defrule again ?f <- (n ?x) => (retract ?f) (assert (n (+ ?x 1))) (run))\n"
                                  "(assert (n 0))"));
    int firings = 0;
    engine.OnActivationRemoved = [&](TObject *, int, const TActivation &) {
        if (++firings == 3000)
            engine.Halt();
    };
    EXPECT_EQ(engine.Run(), 3000);
    EXPECT_TRUE(engine.Execute(QStringLiteral("(facts)")).contains(QStringLiteral("(n 3000)")));
}

TEST(BadInput, LoadOfAMissingFileRaisesWithItsName)
{
    TRecordingEngine engine;
    try {
        engine.LoadFromFile(QStringLiteral("no/such/folder/kb.clp"));
        FAIL() << "no exception";
    } catch (const EIEException &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("no/such/folder/kb.clp")));
    }
    EXPECT_THROW(engine.LoadFacts(QStringLiteral("no/such/folder/facts.txt")), EIEException);
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(load \"no/such/folder/kb.clp\")")), TIEValue::Boolean(false));
}

TEST(BadInput, FileFunctionsTouchOnlyTheFilesNamed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    TStockedEngine engine;
    QString output = engine.Execute(QStringLiteral("(reset)\n(save \"kb.clp\")\n(save-facts \"facts.txt\")\n"
                                                   "(open \"notes.txt\" notes \"w\")\n(printout notes hello crlf)\n"
                                                   "(close notes)\n(clear)\n(load \"kb.clp\")\n(load-facts \"facts.txt\")\n"
                                                   "(open \"notes.txt\" notes \"r\")\n(printout t (readline notes) crlf)\n"
                                                   "(close notes)\n(open \"absent.txt\" gone \"r\")"));
    QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QDir::setCurrent(previous);
    EXPECT_EQ(files, QStringList({QStringLiteral("facts.txt"), QStringLiteral("kb.clp"), QStringLiteral("notes.txt")}));
    EXPECT_TRUE(output.contains(QStringLiteral("hello\n"))) << output.toStdString();
    EXPECT_EQ(engine.KnowledgeBaseText(), engine.Stocked);
    EXPECT_EQ(engine.FindFunction(QStringLiteral("system")), nullptr);
}

} // namespace
} // namespace lx
