#include "TIEMultifieldLibrary.h"

#include "TIEArguments.h"
#include "TIEReader.h"
#include "TInferenceEngine.h"

namespace lx {

namespace {

void Flatten(const TIEValue &Value, TIEValueList &Items)
{
    if (Value.Type() == ietList)
        Items.insert(Items.end(), Value.Items().begin(), Value.Items().end());
    else
        Items.push_back(Value);
}

TIEValueList Slice(const TIEValueList &Items, qint64 From, qint64 To)
{
    From = qMax<qint64>(1, From);
    To = qMin<qint64>(qint64(Items.size()), To);
    if (From > To)
        return {};
    return TIEValueList(Items.begin() + (From - 1), Items.begin() + To);
}

// Checks a 1-based range against a list of Size items (the delete$ and replace$ rule).
void CheckRange(TIEArguments &Args, qint64 From, qint64 To, size_t Size)
{
    if (From < 1 || To < From || To > qint64(Size)) {
        qint64 wrong = From < 1 || From > qint64(Size) ? From : To;
        Args.Fail(QStringLiteral("MULTIFUN1"),
                  QStringLiteral("Multifield index %1 out of range 1..%2 in function %3.")
                      .arg(wrong).arg(Size).arg(Args.Name()));
    }
}

} // namespace

TIEValueList TIEMultifieldLibrary::Explode(const QString &Text)
{
    TIEValueList items;
    TIEReader reader(Text);
    for (TIEStreamToken token = reader.Next(); token.Kind != tkEndOfInput; token = reader.Next()) {
        switch (token.Kind) {
        case tkSymbol: case tkString: case tkInteger: case tkFloat: items.push_back(token.Value); break;
        default: items.push_back(TIEValue::String(token.Text)); break;
        }
    }
    return items;
}

void TIEMultifieldLibrary::Register(TInferenceEngine &Engine)
{
    Engine.DefineFunction(QStringLiteral("create$"), 0, -1, QString(), [](TIEArguments &Args) {
        TIEValueList items;
        for (const TIEValue &value : Args.Values())
            Flatten(value, items);
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
    auto length = [](TIEArguments &Args) {
        const TIEValue &v = Args.Value(0);
        return TIEValue::Integer(v.Type() == ietList ? qint64(v.Items().size()) : qint64(v.Text().size()));
    };
    Engine.DefineFunction(QStringLiteral("length$"), 1, 1, QStringLiteral("q"), length, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("length"), 1, 1, QStringLiteral("q"), length, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("nth$"), 2, 2, QStringLiteral("im"), [](TIEArguments &Args) {
        qint64 index = Args.Integer(0);
        const TIEValueList &items = Args.List(1);
        if (index < 1 || index > qint64(items.size()))
            return TIEValue::Symbol(QStringLiteral("nil"));
        return items[index - 1];
    }, QLatin1Char('u'));
    Engine.DefineFunction(QStringLiteral("first$"), 1, 1, QStringLiteral("m"), [](TIEArguments &Args) {
        return TIEValue::List(Slice(Args.List(0), 1, 1));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("rest$"), 1, 1, QStringLiteral("m"), [](TIEArguments &Args) {
        return TIEValue::List(Slice(Args.List(0), 2, qint64(Args.List(0).size())));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("member$"), 2, 2, QStringLiteral("um"), [](TIEArguments &Args) {
        const TIEValueList &items = Args.List(1);
        const TIEValue &wanted = Args.Value(0);
        if (wanted.Type() != ietList) {
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == wanted)
                    return TIEValue::Integer(qint64(i) + 1);
            return TIEValue::Boolean(false);
        }
        const TIEValueList &part = wanted.Items();
        if (part.empty() || part.size() > items.size())
            return TIEValue::Boolean(false);
        for (size_t i = 0; i + part.size() <= items.size(); ++i)
            if (std::equal(part.begin(), part.end(), items.begin() + i))
                return TIEValue::List({TIEValue::Integer(qint64(i) + 1), TIEValue::Integer(qint64(i + part.size()))});
        return TIEValue::Boolean(false);
    }, QLatin1Char('u'));
    Engine.DefineFunction(QStringLiteral("subseq$"), 3, 3, QStringLiteral("mii"), [](TIEArguments &Args) {
        return TIEValue::List(Slice(Args.List(0), Args.Integer(1), Args.Integer(2)));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("insert$"), 3, -1, QStringLiteral("miu"), [](TIEArguments &Args) {
        TIEValueList items = Args.List(0);
        qint64 at = Args.Integer(1);
        if (at < 1)
            Args.Fail(QStringLiteral("MULTIFUN1"),
                      QStringLiteral("Multifield index %1 out of range 1..%2 in function insert$.")
                          .arg(at).arg(items.size() + 1));
        at = qMin(at, qint64(items.size()) + 1);   // past the end appends
        TIEValueList inserted;
        for (int i = 2; i < Args.Count(); ++i)
            Flatten(Args.Value(i), inserted);
        items.insert(items.begin() + (at - 1), inserted.begin(), inserted.end());
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("delete$"), 3, 3, QStringLiteral("mii"), [](TIEArguments &Args) {
        TIEValueList items = Args.List(0);
        CheckRange(Args, Args.Integer(1), Args.Integer(2), items.size());
        items.erase(items.begin() + (Args.Integer(1) - 1), items.begin() + Args.Integer(2));
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("replace$"), 4, -1, QStringLiteral("miiu"), [](TIEArguments &Args) {
        TIEValueList items = Args.List(0);
        CheckRange(Args, Args.Integer(1), Args.Integer(2), items.size());
        TIEValueList replacement;
        for (int i = 3; i < Args.Count(); ++i)
            Flatten(Args.Value(i), replacement);
        items.erase(items.begin() + (Args.Integer(1) - 1), items.begin() + Args.Integer(2));
        items.insert(items.begin() + (Args.Integer(1) - 1), replacement.begin(), replacement.end());
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("explode$"), 1, 1, QStringLiteral("s"), [](TIEArguments &Args) {
        return TIEValue::List(Explode(Args.Text(0)));
    }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("implode$"), 1, 1, QStringLiteral("m"), [](TIEArguments &Args) {
        QStringList parts;
        for (const TIEValue &item : Args.List(0))
            parts << item.ToString();
        return TIEValue::String(parts.join(QLatin1Char(' ')));
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("subsetp"), 2, 2, QStringLiteral("m"), [](TIEArguments &Args) {
        for (const TIEValue &item : Args.List(0))
            if (std::find(Args.List(1).begin(), Args.List(1).end(), item) == Args.List(1).end())
                return TIEValue::Boolean(false);
        return TIEValue::Boolean(true);
    }, QLatin1Char('b'));
}

} // namespace lx
