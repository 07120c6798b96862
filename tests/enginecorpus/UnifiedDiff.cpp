#include "UnifiedDiff.h"

#include <vector>

namespace lx {

QStringList UnifiedDiff::splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        lines.last() += QStringLiteral("\\ (no newline at end)");
    return lines;
}

// Longest common subsequence over suffixes, walked forwards into keep/remove/add steps.
QList<UnifiedDiff::Edit> UnifiedDiff::editScript(const QStringList &from, const QStringList &to)
{
    const qsizetype n = from.size();
    const qsizetype m = to.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] = from[i] == to[j] ? common[i + 1][j + 1] + 1
                                            : std::max(common[i + 1][j], common[i][j + 1]);

    QList<Edit> edits;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && from[i] == to[j]) {
            edits.append({Op::Keep, int(i++), int(j++)});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            edits.append({Op::Remove, int(i++), int(j)});
        } else {
            edits.append({Op::Add, int(i), int(j++)});
        }
    }
    return edits;
}

QString UnifiedDiff::hunk(const QList<Edit> &edits, qsizetype first, qsizetype last,
                          const QStringList &from, const QStringList &to)
{
    int oldCount = 0;
    int newCount = 0;
    QString body;
    for (qsizetype k = first; k <= last; ++k) {
        const Edit &e = edits[k];
        switch (e.op) {
        case Op::Keep:
            body += QLatin1Char(' ') + from[e.oldLine] + QLatin1Char('\n');
            ++oldCount;
            ++newCount;
            break;
        case Op::Remove:
            body += QLatin1Char('-') + from[e.oldLine] + QLatin1Char('\n');
            ++oldCount;
            break;
        case Op::Add:
            body += QLatin1Char('+') + to[e.newLine] + QLatin1Char('\n');
            ++newCount;
            break;
        }
    }
    // Like diff, a range of no lines names the line before it.
    const int oldStart = edits[first].oldLine + (oldCount > 0 ? 1 : 0);
    const int newStart = edits[first].newLine + (newCount > 0 ? 1 : 0);
    return QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
               .arg(oldStart).arg(oldCount).arg(newStart).arg(newCount)
           + body;
}

QString UnifiedDiff::between(const QString &expected, const QString &actual, int context)
{
    if (expected == actual)
        return {};
    const QStringList from = splitLines(expected);
    const QStringList to = splitLines(actual);
    const QList<Edit> edits = editScript(from, to);

    QString out = QStringLiteral("--- expected\n+++ actual\n");
    qsizetype k = 0;
    while (k < edits.size()) {
        if (edits[k].op == Op::Keep) {
            ++k;
            continue;
        }
        qsizetype first = std::max<qsizetype>(0, k - context);
        qsizetype lastChange = k;
        qsizetype scan = k + 1;
        // Extend the hunk while the next change lies within twice the context.
        while (scan < edits.size() && scan - lastChange <= 2 * context) {
            if (edits[scan].op != Op::Keep)
                lastChange = scan;
            ++scan;
        }
        const qsizetype last = std::min<qsizetype>(edits.size() - 1, lastChange + context);
        out += hunk(edits, first, last, from, to);
        k = last + 1;
    }
    return out;
}

} // namespace lx
