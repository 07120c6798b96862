#include "TJsonKeyCheck.h"

#include "EReadError.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace lx {

namespace {

// An open object or array of the document. The keys are views into the document: an object
// has few of them, so a look along them costs less than a set would.
struct TOpenValue
{
    bool Object = false;
    std::vector<std::string_view> Keys;
    int Index = 0;
    bool ExpectsKey = true;
};

// The path the reader gives the value Open.back() holds at its current key or index, made
// only for a message.
QString PathOf(const std::vector<TOpenValue> &Open)
{
    QString path;
    for (const TOpenValue &value : Open) {
        if (!value.Object) {
            path += QStringLiteral("[%1]").arg(value.Index);
            continue;
        }
        if (value.Keys.empty())
            continue;
        const std::string_view key = value.Keys.back();
        if (!path.isEmpty())
            path += QLatin1Char('.');
        path += QString::fromUtf8(key.data(), qsizetype(key.size()));
    }
    return path;
}

// The raw text of the string that starts at Json[At] (a quote); At moves to its closing quote.
std::string_view ReadString(const QByteArray &Json, qsizetype &At)
{
    const qsizetype start = ++At;
    while (At < Json.size() && Json[At] != '"')
        At += Json[At] == '\\' ? 2 : 1;
    return std::string_view(Json.constData() + start, size_t(At - start));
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
    // Frames are kept when closed, so that their key lists keep their room for the next.
    size_t depth = 0;
    for (qsizetype at = 0; at < Json.size(); ++at) {
        const char c = Json[at];
        switch (c) {
        case '{':
        case '[': {
            if (depth == open.size())
                open.emplace_back();
            TOpenValue &value = open[depth++];
            value.Object = c == '{';
            value.Keys.clear();
            value.Index = 0;
            value.ExpectsKey = true;
            break;
        }
        case '}':
        case ']':
            if (depth > 0)
                --depth;
            break;
        case ',':
            if (depth > 0) {
                open[depth - 1].ExpectsKey = true;
                ++open[depth - 1].Index;
            }
            break;
        case '"': {
            const qsizetype start = at;
            const std::string_view text = ReadString(Json, at);
            if (depth == 0 || !open[depth - 1].Object || !open[depth - 1].ExpectsKey)
                break;
            TOpenValue &object = open[depth - 1];
            const bool repeated = std::find(object.Keys.begin(), object.Keys.end(), text) != object.Keys.end();
            object.Keys.push_back(text);
            object.ExpectsKey = false;
            if (repeated) {
                open.resize(depth);
                throw EReadError(PathOf(open), QStringLiteral("the key is given twice (%1)")
                                                   .arg(PlaceOf(Json, start)));
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace lx
