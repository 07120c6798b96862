#pragma once

#include <QString>
#include <QStringList>

namespace lx {

// Line differences between two texts in the unified format of `diff -u`, so that a failing
// comparison shows only what changed, with a little context around each change.
class UnifiedDiff
{
public:
    static constexpr int defaultContext = 3;

    // Empty when the texts are equal.
    static QString between(const QString &expected, const QString &actual,
                           int context = defaultContext);

private:
    enum class Op { Keep, Remove, Add };
    struct Edit
    {
        Op op;
        int oldLine; // index into the expected lines (next line for an Add)
        int newLine; // index into the actual lines (next line for a Remove)
    };

    static QStringList splitLines(const QString &text);
    static QList<Edit> editScript(const QStringList &from, const QStringList &to);
    static QString hunk(const QList<Edit> &edits, qsizetype first, qsizetype last,
                        const QStringList &from, const QStringList &to);
};

} // namespace lx
