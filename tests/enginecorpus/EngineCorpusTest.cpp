#include "CorpusProgram.h"
#include "EngineRun.h"
#include "UnifiedDiff.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lx {
namespace {

// A guard against a run that never ends, not a measure of speed: the deepest recursion takes
// about 20 s under the sanitizers on an idle machine.
constexpr int runTimeoutMs = 600000;

QString corpusDir()
{
    return QStringLiteral(LX_CORPUS_DIR);
}

// LX_CORPUS_ENGINE in the environment wins over the engine the build was configured with.
QString engineUnderTest()
{
    const QString fromEnvironment = qEnvironmentVariable("LX_CORPUS_ENGINE");
    return fromEnvironment.isEmpty() ? QStringLiteral(LX_CORPUS_DEFAULT_ENGINE) : fromEnvironment;
}

std::string describeRun(const EngineRun &run)
{
    std::string text = run.failure.toStdString();
    if (!run.errorOutput.isEmpty())
        text += "\nstandard error:\n" + run.errorOutput.toStdString();
    return text;
}

void expectGoldenOutput(const QString &engine, const CorpusProgram &program,
                        const QString &goldenPath)
{
    bool found = false;
    const QString golden = readTextFile(goldenPath, &found);
    ASSERT_TRUE(found) << "missing golden file " << goldenPath.toStdString();

    const EngineRun run = EngineRun::execute(engine, program.path, runTimeoutMs);
    ASSERT_TRUE(run.ranToEnd()) << describeRun(run) << "\noutput so far:\n"
                                << run.output.toStdString();
    EXPECT_TRUE(run.output == golden)
        << engine.toStdString() << " " << program.name.toStdString() << ".clp\n"
        << UnifiedDiff::between(golden, run.output).toStdString();
}

// Programs the engine does not pass yet, one name a line in pending.txt. A pending program is
// skipped while it still differs, and fails once it passes so that the list stays honest.
bool isPending(const CorpusProgram &program)
{
    bool found = false;
    const QString text = readTextFile(QDir(corpusDir()).filePath(QStringLiteral("pending.txt")), &found);
    if (!found)
        return false;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.trimmed() == program.name)
            return true;
    return false;
}

class EngineCorpus : public ::testing::TestWithParam<CorpusProgram>
{
};

TEST_P(EngineCorpus, PrintsTheGoldenOutput)
{
    const QString engine = engineUnderTest();
    ASSERT_FALSE(engine.isEmpty())
        << "no engine: build ierun or set LX_CORPUS_ENGINE to a CLIPS-compatible runner";
    if (isPending(GetParam())) {
        const QString golden = readTextFile(GetParam().engineGolden());
        const EngineRun run = EngineRun::execute(engine, GetParam().path, runTimeoutMs);
        if (!run.ranToEnd() || run.output != golden)
            GTEST_SKIP() << GetParam().name.toStdString() << " is listed in pending.txt";
        FAIL() << GetParam().name.toStdString() << " passes now: remove it from pending.txt";
    }
    expectGoldenOutput(engine, GetParam(), GetParam().engineGolden());
}

// The golden files must be what CLIPS prints today; regenerate.sh refreshes them.
class ClipsGolden : public ::testing::TestWithParam<CorpusProgram>
{
};

TEST_P(ClipsGolden, IsWhatClipsPrints)
{
    const QString clips = QStandardPaths::findExecutable(QStringLiteral("clips"));
    if (clips.isEmpty())
        GTEST_SKIP() << "clips is not on the PATH";
    if (GetParam().crashesClips())
        GTEST_SKIP() << GetParam().differenceReason.toStdString();
    // clips -f2 FILE runs the file silently; a small wrapper keeps EngineRun's calling form.
    const QString wrapper = QStringLiteral(LX_CORPUS_CLIPS_WRAPPER);
    expectGoldenOutput(wrapper, GetParam(), GetParam().clipsGolden);
}

std::string caseName(const ::testing::TestParamInfo<CorpusProgram> &info)
{
    return info.param.testName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, EngineCorpus,
                         ::testing::ValuesIn(CorpusProgram::allIn(corpusDir())), caseName);
INSTANTIATE_TEST_SUITE_P(Programs, ClipsGolden,
                         ::testing::ValuesIn(CorpusProgram::allIn(corpusDir())), caseName);

TEST(EngineCorpusFiles, DifferingProgramsHaveTheirOwnGoldenFile)
{
    const QList<CorpusProgram> programs = CorpusProgram::allIn(corpusDir());
    ASSERT_FALSE(programs.isEmpty()) << "no programs in " << corpusDir().toStdString();
    for (const CorpusProgram &program : programs) {
        bool found = false;
        readTextFile(program.engineGolden(), &found);
        EXPECT_TRUE(found) << program.name.toStdString() << ": no "
                           << program.engineGolden().toStdString();
    }
}

TEST(EngineCorpusFiles, DiffersMarkerSelectsOurGoldenFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("same.clp"), "; prints what clips prints\n(exit)\n");
    write(QStringLiteral("other.clp"), "; corpus: differs prints no address\n(exit)\n");
    write(QStringLiteral("bare.clp"), "; corpus: differs\n(exit)\n");

    const CorpusProgram same = CorpusProgram::fromFile(dir.filePath("same.clp"), dir.path());
    EXPECT_FALSE(same.differs());
    EXPECT_EQ(same.engineGolden(), QDir(dir.path()).filePath("same.out"));

    const CorpusProgram other = CorpusProgram::fromFile(dir.filePath("other.clp"), dir.path());
    EXPECT_EQ(other.differenceReason, QStringLiteral("prints no address"));
    EXPECT_EQ(other.engineGolden(), QDir(dir.path()).filePath("other.ours.out"));
    EXPECT_EQ(other.clipsGolden, QDir(dir.path()).filePath("other.out"));

    EXPECT_TRUE(CorpusProgram::fromFile(dir.filePath("bare.clp"), dir.path()).differs());
}

struct DiffCase
{
    const char *expected;
    const char *actual;
    const char *diff;
};

class UnifiedDiffCases : public ::testing::TestWithParam<DiffCase>
{
};

TEST_P(UnifiedDiffCases, MatchesDiffU)
{
    const DiffCase &c = GetParam();
    EXPECT_EQ(UnifiedDiff::between(QString::fromUtf8(c.expected), QString::fromUtf8(c.actual))
                  .toStdString(),
              c.diff);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnifiedDiffCases,
    ::testing::Values(
        DiffCase{"a\nb\n", "a\nb\n", ""},
        DiffCase{"a\nb\nc\n", "a\nx\nc\n",
                 "--- expected\n+++ actual\n@@ -1,3 +1,3 @@\n a\n-b\n+x\n c\n"},
        DiffCase{"", "new\n", "--- expected\n+++ actual\n@@ -0,0 +1,1 @@\n+new\n"},
        DiffCase{"gone\n", "", "--- expected\n+++ actual\n@@ -1,1 +0,0 @@\n-gone\n"},
        DiffCase{"a\n", "a", "--- expected\n+++ actual\n@@ -1,1 +1,1 @@\n-a\n+a\\ (no newline at end)\n"},
        // Changes far apart make two hunks with three lines of context each.
        DiffCase{"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
                 "X\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nY\n",
                 "--- expected\n+++ actual\n@@ -1,4 +1,4 @@\n-1\n+X\n 2\n 3\n 4\n"
                 "@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+Y\n"},
        // Changes close together share one hunk.
        DiffCase{"1\n2\n3\n4\n5\n", "1\nA\n3\nB\n5\n",
                 "--- expected\n+++ actual\n@@ -1,5 +1,5 @@\n 1\n-2\n+A\n 3\n-4\n+B\n 5\n"}));

} // namespace
} // namespace lx
