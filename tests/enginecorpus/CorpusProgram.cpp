#include "CorpusProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace lx {

namespace {
const QString differsMarker = QStringLiteral("; corpus: differs");
}

QString readTextFile(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

CorpusProgram CorpusProgram::fromFile(const QString &programPath, const QString &expectedDir)
{
    const QFileInfo info(programPath);
    CorpusProgram program;
    program.name = info.completeBaseName();
    program.path = info.absoluteFilePath();
    program.clipsGolden = QDir(expectedDir).filePath(program.name + QStringLiteral(".out"));
    program.oursGolden = QDir(expectedDir).filePath(program.name + QStringLiteral(".ours.out"));

    const QString firstLine = readTextFile(programPath).section(QLatin1Char('\n'), 0, 0);
    if (firstLine.startsWith(differsMarker)) {
        program.differenceReason = firstLine.mid(differsMarker.size()).trimmed();
        if (program.differenceReason.isEmpty())
            program.differenceReason = QStringLiteral("(no reason given)");
    }
    return program;
}

QList<CorpusProgram> CorpusProgram::allIn(const QString &corpusDir)
{
    const QDir programs(QDir(corpusDir).filePath(QStringLiteral("programs")));
    const QString expected = QDir(corpusDir).filePath(QStringLiteral("expected"));
    QList<CorpusProgram> result;
    const QStringList files =
        programs.entryList({QStringLiteral("*.clp")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        result.append(fromFile(programs.filePath(file), expected));
    return result;
}

QString CorpusProgram::testName() const
{
    QString id = name;
    for (QChar &c : id)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return id;
}

std::ostream &operator<<(std::ostream &out, const CorpusProgram &program)
{
    return out << program.name.toStdString();
}

} // namespace lx
