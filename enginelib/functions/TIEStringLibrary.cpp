#include "TIEStringLibrary.h"

#include "TIEArguments.h"
#include "TIEReader.h"
#include "TInferenceEngine.h"

namespace lx {

namespace {

QString Concatenate(const TIEArguments &Args)
{
    QString text;
    for (const TIEValue &value : Args.Values())
        text += value.ToDisplayString();
    return text;
}

TIEValue SameKind(const TIEValue &Model, const QString &Text)
{
    if (Model.Type() == ietSymbol)
        return TIEValue::Symbol(Text);
    if (Model.Type() == ietInstanceName)
        return TIEValue::InstanceName(Text);
    return TIEValue::String(Text);
}

// Case changes touch ASCII letters only, as the reference engine does.
QString AsciiCase(const QString &Text, bool Upper)
{
    QString result = Text;
    for (QChar &c : result) {
        char16_t u = c.unicode();
        if (Upper && u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (!Upper && u >= 'A' && u <= 'Z')
            c = QChar(u + 32);
    }
    return result;
}

int Sign(int Value)
{
    return Value < 0 ? -1 : (Value > 0 ? 1 : 0);
}

} // namespace

void TIEStringLibrary::Register(TInferenceEngine &Engine)
{
    const QString lexemes = QStringLiteral("l");
    Engine.DefineFunction(QStringLiteral("str-cat"), 1, -1, lexemes, [](TIEArguments &Args) {
        return TIEValue::String(Concatenate(Args));
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("sym-cat"), 1, -1, lexemes, [](TIEArguments &Args) {
        return TIEValue::Symbol(Concatenate(Args));
    }, QLatin1Char('y'));
    Engine.DefineFunction(QStringLiteral("sub-string"), 3, 3, QStringLiteral("iik"), [](TIEArguments &Args) {
        const QString &text = Args.Text(2);
        qint64 start = qMax<qint64>(1, Args.Integer(0));
        qint64 end = qMin<qint64>(text.size(), Args.Integer(1));
        if (start > end)
            return TIEValue::String(QString());
        return TIEValue::String(text.mid(int(start - 1), int(end - start + 1)));
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("str-index"), 2, 2, QStringLiteral("k"), [](TIEArguments &Args) {
        if (Args.Text(0).isEmpty())
            return TIEValue::Integer(Args.Text(1).size() + 1);
        int index = int(Args.Text(1).indexOf(Args.Text(0)));
        return index < 0 ? TIEValue::Boolean(false) : TIEValue::Integer(index + 1);
    }, QLatin1Char('u'));
    Engine.DefineFunction(QStringLiteral("str-length"), 1, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        return TIEValue::Integer(Args.Text(0).size());
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("upcase"), 1, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        return SameKind(Args.Value(0), AsciiCase(Args.Text(0), true));
    }, QLatin1Char('k'));
    Engine.DefineFunction(QStringLiteral("lowcase"), 1, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        return SameKind(Args.Value(0), AsciiCase(Args.Text(0), false));
    }, QLatin1Char('k'));
    Engine.DefineFunction(QStringLiteral("str-compare"), 2, 3, QStringLiteral("kki"), [](TIEArguments &Args) {
        QString a = Args.Text(0), b = Args.Text(1);
        if (Args.Count() == 3) {
            a = a.left(int(qMax<qint64>(0, Args.Integer(2))));
            b = b.left(int(qMax<qint64>(0, Args.Integer(2))));
        }
        return TIEValue::Integer(Sign(a.toUtf8().compare(b.toUtf8())));
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("string-to-field"), 1, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        TIEReader reader(Args.Text(0));
        TIEStreamToken token = reader.Next();
        switch (token.Kind) {
        case tkEndOfInput: return TIEValue::Symbol(QStringLiteral("EOF"));
        case tkSymbol: case tkString: case tkInteger: case tkFloat: return token.Value;
        default: return TIEValue::String(token.Text);
        }
    }, QLatin1Char('u'));
}

} // namespace lx
