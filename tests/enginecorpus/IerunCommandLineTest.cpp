#include "EngineRun.h"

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

} // namespace
} // namespace lx
