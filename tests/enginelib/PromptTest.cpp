// The prompt's reading of commands line by line, and commands run as typed at it.
#include "EngineTestSupport.h"

#include <TIECommandBuffer.h>

#include <gtest/gtest.h>

namespace lx {
namespace {

struct TBufferCase
{
    const char *Name;
    std::vector<const char *> Lines;
    // The command complete after each line ("" while none is).
    std::vector<const char *> Commands;
};

class CommandBufferCases : public ::testing::TestWithParam<TBufferCase>
{
};

TEST_P(CommandBufferCases, GivesEachCommandOnceComplete)
{
    const TBufferCase &test = GetParam();
    TIECommandBuffer buffer;
    for (size_t i = 0; i < test.Lines.size(); ++i) {
        buffer.AppendLine(QString::fromUtf8(test.Lines[i]));
        QString command;
        const bool complete = buffer.TakeCommand(command);
        const QString expected = QString::fromUtf8(test.Commands[i]);
        EXPECT_EQ(complete, !expected.isEmpty()) << test.Name << " line " << i;
        if (complete)
            EXPECT_EQ(command, expected) << test.Name << " line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandBufferCases, ::testing::Values(
    TBufferCase{"one line", {"(+ 1 2)"}, {"(+ 1 2)"}},
    TBufferCase{"over lines", {"(+ 1", "  2", ")"}, {"", "", "(+ 1\n  2\n)"}},
    TBufferCase{"rest of line dropped", {"(a) (b)", "(c)"}, {"(a)", "(c)"}},
    TBufferCase{"blank and comment lines", {"", "  ; note", "x"}, {"", "", "x"}},
    TBufferCase{"comment before command", {"; note", "(a)"}, {"", "(a)"}},
    TBufferCase{"string over lines", {"(printout t \"a", "b\")"}, {"", "(printout t \"a\nb\")"}},
    TBufferCase{"parenthesis in a string", {"(printout t \")\"", ")"}, {"", "(printout t \")\"\n)"}},
    TBufferCase{"stray closing parenthesis", {")"}, {")"}},
    TBufferCase{"atom", {"  ?x  "}, {"  ?x"}}),
    [](const ::testing::TestParamInfo<TBufferCase> &Info) {
        QString name = QString::fromUtf8(Info.param.Name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST(PromptCommands, PrintValuesAndKeepLocalsWithoutEcho)
{
    TRecordingEngine engine;
    engine.ExecutePromptCommand(QStringLiteral("(bind ?x (+ 2 3))"));
    engine.ExecutePromptCommand(QStringLiteral("?x"));
    engine.ExecutePromptCommand(QStringLiteral("(printout t \"p\" crlf)"));
    EXPECT_EQ(engine.Output, QStringLiteral("5\n5\np\n"));
}

TEST(DeepRecursion, RunsOnNewStackSegments)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deffunction down (?n) (if (= ?n 0) then 0 else (+ 1 (down (- ?n 1)))))"));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(down 10000)")), TIEValue::Integer(10000));
    EXPECT_EQ(engine.Evaluate(QStringLiteral("(down 40000)")), TIEValue::Integer(40000));
}

TEST(DeepRecursion, RunawayRecursionStopsWithAnErrorAndTheEngineGoesOn)
{
    TRecordingEngine engine;
    engine.Execute(QStringLiteral("(deffunction forever (?n) (forever (+ ?n 1)))"));
    const QString output = engine.Execute(QStringLiteral("(forever 0)\n(printout t \"alive\" crlf)"));
    EXPECT_TRUE(output.startsWith(QStringLiteral("[EVALUATN3] Maximum nesting depth"))) << output.left(200).toStdString();
    EXPECT_TRUE(output.endsWith(QStringLiteral("alive\n")));
}

} // namespace
} // namespace lx
