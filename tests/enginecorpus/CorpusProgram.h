#pragma once

#include <QList>
#include <QString>

#include <iosfwd>

namespace lx {

// One program of the conformance corpus with its golden outputs. The golden file from CLIPS is
// expected/NAME.out; a program whose first line reads "; corpus: differs <reason>" prints what
// this engine deliberately does differently, and its output is expected/NAME.ours.out.
struct CorpusProgram
{
    QString name;      // file name without the .clp ending, e.g. "01-printout"
    QString path;      // absolute path of the .clp file
    QString clipsGolden;
    QString oursGolden;
    QString differenceReason; // empty when the engine must print exactly what CLIPS prints

    bool differs() const { return !differenceReason.isEmpty(); }
    // A reason that starts "CLIPS 6.30 crashes" marks a program the reference engine cannot
    // run to its end: it has no golden file from CLIPS, only ours.
    bool crashesClips() const { return differenceReason.startsWith(QLatin1String("CLIPS 6.30 crashes")); }
    // The golden file our engine's output is compared with.
    const QString &engineGolden() const { return differs() ? oursGolden : clipsGolden; }

    static CorpusProgram fromFile(const QString &programPath, const QString &expectedDir);
    // Every programs/*.clp below the corpus folder, sorted by name.
    static QList<CorpusProgram> allIn(const QString &corpusDir);
    // A name GoogleTest accepts for a parameterized case.
    QString testName() const;
};

std::ostream &operator<<(std::ostream &out, const CorpusProgram &program);

QString readTextFile(const QString &path, bool *ok = nullptr);

} // namespace lx
