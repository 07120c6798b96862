#include "EngineRun.h"

#include "CorpusProgram.h"
#include "UnifiedDiff.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lx {
namespace {

// These cases are about the ierun command line itself, not about a substitute runner.
QString ierun()
{
    const QString engine = QStringLiteral(LX_CORPUS_DEFAULT_ENGINE);
    return QFileInfo(engine).baseName() == QLatin1String("ierun") ? engine : QString();
}

TEST(IerunCommandLine, HelpPrintsUsageAndSucceeds)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    const EngineRun run = EngineRun::execute(ierun(), QStringLiteral("--help"), 30000);
    ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.startsWith(QStringLiteral("Usage: ierun")));
}

TEST(IerunCommandLine, UnreadableFileFailsWithAMessage)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    const EngineRun run = EngineRun::execute(ierun(), QStringLiteral("/nonexistent/kb.clp"), 30000);
    ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errorOutput.contains(QStringLiteral("/nonexistent/kb.clp")));
}

TEST(IerunCommandLine, ProgramErrorsStillExitWithZero)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bad.clp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("(system \"echo hi\")\n(printout t (+ 1 2) crlf)\n");
    file.close();
    const EngineRun run = EngineRun::execute(ierun(), path, 30000);
    ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, QStringLiteral("\n[EXPRNPSR3] Missing function declaration for system.\n3\n"))
        << "no operating-system command runs";
}

TEST(IerunCommandLine, UnknownOptionsAreRefused)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    for (const QString &option : {QStringLiteral("--bogus"), QStringLiteral("-x"), QStringLiteral("--transcripts")}) {
        const EngineRun run = EngineRun::execute(ierun(), QStringList{option}, 30000, QByteArray());
        ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
        EXPECT_EQ(run.exitCode, 2) << option.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << option.toStdString();
        EXPECT_TRUE(run.errorOutput.contains(QStringLiteral("unknown option ") + option)) << run.errorOutput.toStdString();
    }
}

// What the reference engine prints, banner aside, when these lines are piped into its prompt.
TEST(IerunCommandLine, PromptReadsCommandsFromAPipe)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    const QByteArray input = "(+ 1 2)\n(printout t \"x\" crlf) (+ 5 5)\n(+ 1\n 2)\n\n(bogus)\n(bind ?x 5)\n?x\n"
                             "(defrule r => (printout t \"r\" crlf))\n(run)\n";
    const QString expected = QStringLiteral(
        "CLIPS> 3\nCLIPS> x\nCLIPS> 3\nCLIPS> \n[EXPRNPSR3] Missing function declaration for bogus.\n"
        "CLIPS> 5\nCLIPS> 5\nCLIPS> CLIPS> r\nCLIPS> ");
    for (const QStringList &arguments : {QStringList(), QStringList{QStringLiteral("-")}}) {
        const EngineRun run = EngineRun::execute(ierun(), arguments, 30000, input);
        ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
        EXPECT_EQ(run.exitCode, 0);
        const QString output = run.output.mid(run.output.indexOf(QLatin1Char('\n')) + 1);
        EXPECT_EQ(output, expected) << UnifiedDiff::between(expected, output).toStdString();
    }
}

TEST(IerunCommandLine, PromptStopsAtExit)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    const EngineRun run = EngineRun::execute(ierun(), QStringList(), 30000, "(exit)\n(printout t \"after\" crlf)\n");
    ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("after")));
}

// transcripts/NAME.clp through `ierun --transcript` prints transcripts/NAME.out (what
// `clips -f` prints) after its banner line.
TEST(IerunCommandLine, TranscriptsMatchTheReference)
{
    if (ierun().isEmpty())
        GTEST_SKIP() << "ierun is not built";
    const QDir dir(QStringLiteral(LX_CORPUS_DIR "/transcripts"));
    const QStringList programs = dir.entryList({QStringLiteral("*.clp")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(programs.isEmpty());
    for (const QString &program : programs) {
        bool found = false;
        const QString expected = readTextFile(dir.filePath(QFileInfo(program).completeBaseName() + QStringLiteral(".out")), &found);
        ASSERT_TRUE(found) << program.toStdString();
        const EngineRun run = EngineRun::execute(ierun(), {QStringLiteral("--transcript"), dir.filePath(program)}, 30000,
                                                 QByteArray());
        ASSERT_TRUE(run.ranToEnd()) << run.failure.toStdString();
        const QString output = run.output.mid(run.output.indexOf(QLatin1Char('\n')) + 1);
        EXPECT_EQ(output, expected) << program.toStdString() << "\n" << UnifiedDiff::between(expected, output).toStdString();
    }
}

} // namespace
} // namespace lx
