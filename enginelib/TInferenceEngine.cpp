#include "TInferenceEngine.h"

#include "TIEArguments.h"
#include "TIEControlLibrary.h"
#include "TIECommandLibrary.h"
#include "TIEIOLibrary.h"
#include "TIEMathLibrary.h"
#include "TIEMultifieldLibrary.h"
#include "TIEParser.h"
#include "TIEPredicateLibrary.h"
#include "TIEReader.h"
#include "TIEStringLibrary.h"

#include <QFile>

namespace lx {

TInferenceEngine::TInferenceEngine(QObject *Owner) : QObject(Owner)
{
    RegisterLibraries();
}

TInferenceEngine::~TInferenceEngine() = default;

void TInferenceEngine::RegisterLibraries()
{
    TIEMathLibrary::Register(*this);
    TIEPredicateLibrary::Register(*this);
    TIEStringLibrary::Register(*this);
    TIEMultifieldLibrary::Register(*this);
    TIEControlLibrary::Register(*this);
    TIEIOLibrary::Register(*this);
    TIECommandLibrary::Register(*this);
}

// --- Functions -----------------------------------------------------------------------------

TIEFunction *TInferenceEngine::FindFunction(const QString &Name) const
{
    return FFunctions.value(Name, nullptr);
}

TIEFunction *TInferenceEngine::DefineFunction(const QString &Name, int MinArgs, int MaxArgs,
                                              const QString &ArgTypes, TIEFunctionHandler Handler,
                                              QChar ReturnType)
{
    TIEFunction *function = FindFunction(Name);
    if (!function) {
        FFunctionStore.push_back(std::make_unique<TIEFunction>());
        function = FFunctionStore.back().get();
        FFunctions.insert(Name, function);
    }
    function->Name = Name;
    function->MinArgs = MinArgs;
    function->MaxArgs = MaxArgs;
    function->ArgTypes = ArgTypes;
    function->Handler = std::move(Handler);
    function->ReturnType = ReturnType;
    return function;
}

TIEFunction *TInferenceEngine::DeclareUserFunction(const QString &Name, int MinArgs, int MaxArgs)
{
    TIEFunction *function = FindFunction(Name);
    if (function && !function->IsUserFunction)
        return nullptr;
    if (!function) {
        function = DefineFunction(Name, MinArgs, MaxArgs, QString(), TIEFunctionHandler());
        function->IsUserFunction = true;
        function->Handler = [](TIEArguments &Args) -> TIEValue {
            TUserFunction *user = Args.Function()->UserFunction;
            if (!user)
                Args.Fail(QStringLiteral("EVALUATN2"),
                          QStringLiteral("No function named %1 is defined.").arg(Args.Name()));
            return user->Call(Args.Context(), Args.Values());
        };
    }
    return function;
}

void TInferenceEngine::ForgetFunction(const QString &Name)
{
    // The function object stays alive: expressions parsed meanwhile may point to it.
    TIEFunction *function = FindFunction(Name);
    if (function && !function->UserFunction)
        FFunctions.remove(Name);
}

void TInferenceEngine::DefineUserFunction(IUserFunction Function)
{
    TIEFunction *callable = DeclareUserFunction(Function->Name, int(Function->Parameters.size()),
                                                Function->Wildcard.isEmpty() ? int(Function->Parameters.size()) : -1);
    Function->Function = callable;
    callable->UserFunction = Function.get();
    FUserFunctions.Put(std::move(Function));
}

bool TInferenceEngine::RemoveUserFunction(const QString &Name)
{
    IUserFunction function = FUserFunctions.GetItem(Name);
    if (!function)
        return false;
    if (function->Function) {
        function->Function->UserFunction = nullptr;
        FFunctions.remove(Name);
    }
    FRetiredUserFunctions.push_back(function);
    FUserFunctions.Remove(Name);
    return true;
}

// --- Globals -------------------------------------------------------------------------------

TIEValue TInferenceEngine::GlobalValue(const QString &Name)
{
    if (!FGlobals.Contains(Name))
        Fail(QStringLiteral("GLOBLDEF1"), QStringLiteral("Global variable ?*%1* is unbound.").arg(Name));
    return FGlobals.GetItem(Name);
}

void TInferenceEngine::SetGlobal(const QString &Name, const TIEValue &Value)
{
    if (!FGlobals.Contains(Name))
        Fail(QStringLiteral("GLOBLDEF1"), QStringLiteral("Global variable ?*%1* is unbound.").arg(Name));
    FGlobals.Put(Name, Value);
}

void TInferenceEngine::DefineGlobal(const QString &Name, TIEExpressionPtr Initial)
{
    TIEContext context(*this);
    TIEValue value = Initial->Evaluate(context);
    QString text = QStringLiteral("(defglobal MAIN ?*%1* = %2)").arg(Name, Initial->ToString());
    FGlobals.Define(Name, value, Initial, text);
}

// --- Output --------------------------------------------------------------------------------

bool TInferenceEngine::IsRouter(const QString &Router)
{
    static const QStringList routers = {QStringLiteral("t"), QStringLiteral("stdout"), QStringLiteral("wdisplay"),
                                        QStringLiteral("werror"), QStringLiteral("wwarning"),
                                        QStringLiteral("wtrace"), QStringLiteral("wdialog"),
                                        QStringLiteral("wprompt"), QStringLiteral("stdin")};
    return routers.contains(Router);
}

bool TInferenceEngine::Print(const QString &Router, const QString &Text)
{
    if (!IsRouter(Router))
        return false;
    if (OnPrintOut && !Text.isEmpty())
        OnPrintOut(this, Router, Text);
    return true;
}

void TInferenceEngine::PrintError(const QString &Id, const QString &Text, bool LeadingNewLine)
{
    Print(QStringLiteral("werror"),
          (LeadingNewLine ? QStringLiteral("\n[") : QStringLiteral("[")) + Id + QStringLiteral("] ") + Text
              + QLatin1Char('\n'));
}

void TInferenceEngine::Fail(const QString &Id, const QString &Text, bool LeadingNewLine)
{
    PrintError(Id, Text, LeadingNewLine);
    throw EIEEvaluationError(QStringLiteral("[%1] %2").arg(Id, Text));
}

bool TInferenceEngine::ReadLine(QString &Line)
{
    if (!OnReadLine)
        return false;
    return OnReadLine(this, Line);
}

// --- Text ----------------------------------------------------------------------------------

TIEValue TInferenceEngine::RunActions(TIEContext &Context, const TIEExpressionList &Actions, size_t First,
                                      size_t Last)
{
    TIEValue result = TIEValue::Boolean(false);
    Last = qMin(Last, Actions.size());
    for (size_t i = First; i < Last; ++i) {
        result = Actions[i]->Evaluate(Context);
        if (Context.ReturnFlag || Context.BreakFlag)
            break;
    }
    return result;
}

TIEContext &TInferenceEngine::TopContext()
{
    if (!FTopContext)
        FTopContext = std::make_unique<TIEContext>(*this);
    return *FTopContext;
}

bool TInferenceEngine::RunForms(TIEReader &Reader, bool Transcript, bool ConstructsOnly, bool RaiseOnError)
{
    bool ok = true;
    QStringList topLocals;
    while (!Reader.AtEnd() && !FExitRequested) {
        TIEParser parser(*this, Reader);
        if (Transcript)
            parser.SetTopLevelLocals(&FTopLevelNames);
        else
            parser.SetTopLevelLocals(&topLocals);
        topLocals.clear();
        int start = Reader.Peek().Offset;
        try {
            TIEStreamToken first = parser.Next();
            TIEExpressionPtr command;
            if (first.Kind == tkLeftParen) {
                const TIEStreamToken &keyword = parser.Peek();
                if (keyword.Kind == tkSymbol && TIEParser::IsConstructKeyword(keyword.Text)) {
                    QString name = parser.Next().Text;
                    parser.ParseConstruct(name);
                    if (Transcript)
                        Print(QStringLiteral("stdout"), QStringLiteral("CLIPS> ")
                                  + Reader.Text().mid(start, Reader.Position() - start) + QLatin1Char('\n'));
                    continue;
                }
                if (ConstructsOnly)
                    parser.Error(QStringLiteral("CSTRCPSR1"), QStringLiteral("Expected the beginning of a construct."));
                command = parser.ParseCall();
            } else if (ConstructsOnly) {
                continue;
            } else if (first.Kind == tkRightParen) {
                continue;
            } else {
                parser.ResetBalance();
                TIEReader single(first.Text);
                TIEParser valueParser(*this, single);
                valueParser.SetTopLevelLocals(Transcript ? &FTopLevelNames : &topLocals);
                command = valueParser.ParseArgument();
            }
            if (Transcript)
                Print(QStringLiteral("stdout"), QStringLiteral("CLIPS> ")
                          + Reader.Text().mid(start, Reader.Position() - start) + QLatin1Char('\n'));
            TIEContext context(*this);
            TIEContext &run = Transcript ? TopContext() : context;
            run.ReturnFlag = run.BreakFlag = false;
            run.Reserve(int(Transcript ? FTopLevelNames.size() : topLocals.size()));
            for (int i = 0; i < int(FTopLevelNames.size()) && Transcript; ++i)
                if (run.LocalName(i).isEmpty())
                    run.SetLocal(i, FTopLevelNames[i], run.Local(i));
            try {
                TIEValue value = command->Evaluate(run);
                if (Transcript && !value.IsVoid())
                    Print(QStringLiteral("stdout"), value.ToString() + QLatin1Char('\n'));
            } catch (const EIEEvaluationError &) {
                ok = false;
            }
        } catch (const EIEParseException &error) {
            ok = false;
            PrintError(error.ErrorId, error.Message().mid(error.ErrorId.size() + 3), error.LeadingNewLine);
            if (!error.Echo.isNull())
                Print(QStringLiteral("werror"), QStringLiteral("\nERROR:\n") + error.Echo + QLatin1Char('\n'));
            parser.SkipForm();
            if (RaiseOnError)
                throw;
        }
    }
    return ok;
}

bool TInferenceEngine::ExecuteCommand(const QString &Text, bool Transcript, const QString &FileName)
{
    TIEReader reader(Text, FileName);
    bool previous = FTranscript;
    FTranscript = Transcript;
    bool ok = RunForms(reader, Transcript, false, false);
    FTranscript = previous;
    return ok;
}

bool TInferenceEngine::LoadFromText(const QString &Text, const QString &FileName, bool RaiseOnError)
{
    TIEReader reader(Text, FileName);
    return RunForms(reader, false, true, RaiseOnError);
}

void TInferenceEngine::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EIEException(QStringLiteral("Cannot open %1").arg(FileName));
    LoadFromText(QString::fromUtf8(file.readAll()), FileName, true);
}

TIEValue TInferenceEngine::Evaluate(const QString &Text)
{
    TIEReader reader(Text);
    TIEParser parser(*this, reader);
    QStringList locals;
    parser.SetTopLevelLocals(&locals);
    TIEExpressionPtr expression = parser.ParseArgument();
    TIEContext context(*this);
    context.Reserve(int(locals.size()));
    return expression->Evaluate(context);
}

TIEValue TInferenceEngine::ParseValue(const QString &Text)
{
    TIEReader reader(Text);
    TIEStreamToken token = reader.Next();
    if (token.Kind == tkLeftParen) {
        TIEValueList items;
        for (token = reader.Next(); token.Kind != tkRightParen; token = reader.Next()) {
            if (token.Kind == tkEndOfInput)
                throw EIEParseException(QStringLiteral("Unterminated list"), QString(), token.Line, token.Column);
            items.push_back(token.Value);
        }
        return TIEValue::List(std::move(items));
    }
    if (token.Kind == tkEndOfInput || token.Kind == tkRightParen)
        throw EIEParseException(QStringLiteral("Expected a value"), QString(), token.Line, token.Column);
    return token.Value;
}

void TInferenceEngine::Reset()
{
    if (ResetGlobals) {
        TIEContext context(*this);
        for (const QString &name : FGlobals.Names())
            if (TIEExpressionPtr initial = FGlobals.Initial(name))
                FGlobals.Put(name, initial->Evaluate(context));
    }
}

void TInferenceEngine::Clear()
{
    for (int i = FUserFunctions.Count() - 1; i >= 0; --i)
        RemoveUserFunction(FUserFunctions.GetItemByIndex(i)->Name);
    FGlobals.Clear();
    Reset();
}

void TInferenceEngine::ParseOtherConstruct(TIEParser &Parser, const QString &Keyword)
{
    Parser.SyntaxError(Keyword);
}

TIEExpressionPtr TInferenceEngine::ParseSpecialCall(TIEParser &, const QString &, TIEFunction *)
{
    return nullptr;
}

} // namespace lx
