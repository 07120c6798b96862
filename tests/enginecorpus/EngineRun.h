#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lx {

// Runs a CLIPS-compatible command-line engine on one program the way the corpus expects:
// `ENGINE PROGRAM` in a fresh temporary directory, standard input from the null device, and a
// time limit after which the engine is killed.
struct EngineRun
{
    QString output;      // what the engine wrote to standard output
    QString errorOutput; // standard error, shown when a case fails
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QString failure;     // why the run could not be judged, empty when it ran to its end

    bool ranToEnd() const { return failure.isEmpty(); }

    static EngineRun execute(const QString &engine, const QString &programPath, int timeoutMs);
    // The engine with any arguments, Input written to its standard input (then closed).
    static EngineRun execute(const QString &engine, const QStringList &arguments, int timeoutMs,
                             const QByteArray &input);
};

} // namespace lx
