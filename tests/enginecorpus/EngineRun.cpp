#include "EngineRun.h"

#include <QProcess>
#include <QTemporaryDir>

namespace lx {

EngineRun EngineRun::execute(const QString &engine, const QString &programPath, int timeoutMs)
{
    return execute(engine, QStringList{programPath}, timeoutMs, QByteArray());
}

EngineRun EngineRun::execute(const QString &engine, const QStringList &arguments, int timeoutMs,
                             const QByteArray &input)
{
    EngineRun run;
    QTemporaryDir workDir;
    if (!workDir.isValid()) {
        run.failure = QStringLiteral("cannot create a temporary directory");
        return run;
    }

    QProcess process;
    process.setWorkingDirectory(workDir.path());
    if (input.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());
    process.start(engine, arguments);
    run.started = process.waitForStarted(timeoutMs);
    if (!run.started) {
        run.failure = QStringLiteral("cannot start %1: %2").arg(engine, process.errorString());
        return run;
    }
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(timeoutMs)) {
        run.timedOut = true;
        process.kill();
        process.waitForFinished(timeoutMs);
        run.failure = QStringLiteral("no end within %1 ms").arg(timeoutMs);
    } else if (process.exitStatus() == QProcess::CrashExit) {
        run.failure = QStringLiteral("the engine crashed");
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace lx
