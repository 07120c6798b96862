#include "TIECharacterLibrary.h"

#include "TIEArguments.h"
#include "TIEReader.h"
#include "TInferenceEngine.h"

#include <QFile>

namespace lx {

namespace {

bool IsBlank(int Character)
{
    return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r';
}

// The next token of standard input as a number; EOF at the end, the read error text for
// anything else.
TIEValue ReadNumber(TIEArguments &Args)
{
    TInferenceEngine &engine = Args.Engine();
    int character = engine.ReadChar();
    while (IsBlank(character))
        character = engine.ReadChar();
    if (character < 0)
        return TIEValue::Symbol(QStringLiteral("EOF"));
    QString word;
    while (character >= 0 && !IsBlank(character)) {
        word += QChar(char16_t(character));
        character = engine.ReadChar();
    }
    TIETokenKind kind = tkSymbol;
    TIEValue value = TIEReader::ParseAtom(word, &kind);
    if (kind == tkInteger || kind == tkFloat)
        return value;
    engine.DropPendingInput();
    return TIEValue::String(QStringLiteral("*** READ ERROR ***"));
}

TIEValue RunBatch(TIEArguments &Args, bool Echo)
{
    QFile file(Args.Text(0));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Args.Engine().PrintError(QStringLiteral("ARGACCES2"),
                                 QStringLiteral("Function batch was unable to open file %1.").arg(Args.Text(0)));   // batch* too
        return TIEValue::Boolean(false);
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Echoed as at the prompt when the commands around it are.
    Args.Engine().ExecuteCommand(text, Echo && Args.Engine().IsTranscript(), Args.Text(0));
    return TIEValue::Boolean(true);
}

} // namespace

void TIECharacterLibrary::Register(TInferenceEngine &Engine)
{
    Engine.DefineFunction(QStringLiteral("get-char"), 0, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        return TIEValue::Integer(Args.Engine().ReadChar());
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("put-char"), 1, 2, QStringLiteral("u"), [](TIEArguments &Args) {
        const QString router = Args.Count() == 2 ? Args.Value(0).ToDisplayString() : QStringLiteral("t");
        const TIEValue &code = Args.Value(Args.Count() - 1);
        if (code.Type() != ietInteger)
            Args.TypeError(Args.Count() - 1, QStringLiteral("integer"));
        if (!Args.Engine().Print(router, QString(QChar(char16_t(code.AsInteger() & 0xFFFF)))))
            Args.Engine().PrintError(QStringLiteral("ROUTER1"),
                                     QStringLiteral("Logical name %1 was not recognized by any routers").arg(router));
        return TIEValue();
    }, QLatin1Char('v'));
    Engine.DefineFunction(QStringLiteral("read-number"), 0, 1, QStringLiteral("k"), ReadNumber, QLatin1Char('u'));
    Engine.DefineFunction(QStringLiteral("dribble-on"), 1, 1, QStringLiteral("k"), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Engine().DribbleOn(Args.Text(0)));
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("dribble-off"), 0, 0, QString(), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Engine().DribbleOff());
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("batch"), 1, 1, QStringLiteral("k"),
                          [](TIEArguments &Args) { return RunBatch(Args, true); }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("batch*"), 1, 1, QStringLiteral("k"),
                          [](TIEArguments &Args) { return RunBatch(Args, false); }, QLatin1Char('b'));
}

} // namespace lx
