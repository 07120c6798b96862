#include "TJsonKeyCheck.h"

#include "EReadError.h"

#include <QSet>

#include <vector>

namespace lx {

namespace {

// An open object or array of the document, with the path the reader gives its values.
struct TOpenValue
{
    bool Object = false;
    QString Path;
    QSet<QByteArray> Keys;
    QByteArray LastKey;
    int Index = 0;
    bool ExpectsKey = true;
};

QString MemberPath(const QString &Path, const QByteArray &Key)
{
    const QString name = QString::fromUtf8(Key);
    return Path.isEmpty() ? name : Path + QLatin1Char('.') + name;
}

// The path of the value that starts now, inside Open (the document itself when none).
QString PathOfNextValue(const std::vector<TOpenValue> &Open)
{
    if (Open.empty())
        return QString();
    const TOpenValue &parent = Open.back();
    if (parent.Object)
        return MemberPath(parent.Path, parent.LastKey);
    return parent.Path + QStringLiteral("[%1]").arg(parent.Index);
}

// The raw text of the string that starts at Json[At] (a quote); At moves past its end.
QByteArray ReadString(const QByteArray &Json, qsizetype &At)
{
    const qsizetype start = ++At;
    while (At < Json.size() && Json[At] != '"')
        At += Json[At] == '\\' ? 2 : 1;
    return Json.mid(start, At - start);
}

} // namespace

QString TJsonKeyCheck::PlaceOf(const QByteArray &Json, qsizetype Offset)
{
    const qsizetype end = std::min(Offset, Json.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (Json[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return QStringLiteral("line %1, column %2").arg(line).arg(end - lineStart + 1);
}

void TJsonKeyCheck::CheckUniqueKeys(const QByteArray &Json)
{
    std::vector<TOpenValue> open;
    for (qsizetype at = 0; at < Json.size(); ++at) {
        const char c = Json[at];
        switch (c) {
        case '{':
        case '[': {
            TOpenValue value;
            value.Object = c == '{';
            value.Path = PathOfNextValue(open);
            open.push_back(std::move(value));
            break;
        }
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty()) {
                open.back().ExpectsKey = true;
                ++open.back().Index;
            }
            break;
        case '"': {
            const qsizetype start = at;
            const QByteArray text = ReadString(Json, at);
            if (open.empty() || !open.back().Object || !open.back().ExpectsKey)
                break;
            TOpenValue &object = open.back();
            if (object.Keys.contains(text))
                throw EReadError(MemberPath(object.Path, text),
                                 QStringLiteral("the key is given twice (%1)").arg(PlaceOf(Json, start)));
            object.Keys.insert(text);
            object.LastKey = text;
            object.ExpectsKey = false;
            break;
        }
        default:
            break;
        }
    }
}

} // namespace lx
