#pragma once

#include "EIEException.h"
#include "TIEContext.h"
#include "TIEFunction.h"
#include "TUserFunctions.h"
#include "TValueHashTable.h"

#include <TObject.h>

#include <QHash>
#include <QStringList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace lx {

class TIEParser;
class TIEReader;

using TIEPrintOutEvent = std::function<void(TObject *Sender, const QString &Router, const QString &Text)>;
// Gives the next line of input in Line; false at the end of the input.
using TIEReadLineEvent = std::function<bool(TObject *Sender, QString &Line)>;

// A CLIPS-compatible inference engine: functions, globals, fact templates, facts, rules and
// the agenda, driven by knowledge-base text.
class TInferenceEngine : public QObject, public TObject
{
public:
    explicit TInferenceEngine(QObject *Owner = nullptr);
    ~TInferenceEngine() override;

    QString ClassName() const override { return QStringLiteral("TInferenceEngine"); }

    // --- Functions -------------------------------------------------------------------------
    TIEFunction *FindFunction(const QString &Name) const;
    // Defines (or redefines in place) a function of the language.
    TIEFunction *DefineFunction(const QString &Name, int MinArgs, int MaxArgs, const QString &ArgTypes,
                                TIEFunctionHandler Handler, QChar ReturnType = QLatin1Char('u'));
    TUserFunctions &UserFunctions() { return FUserFunctions; }
    const TUserFunctions &UserFunctions() const { return FUserFunctions; }

    // --- Globals ---------------------------------------------------------------------------
    TValueHashTable &Globals() { return FGlobals; }
    const TValueHashTable &Globals() const { return FGlobals; }
    // The value of ?*Name*; prints GLOBLDEF1 and unwinds when it is not defined.
    TIEValue GlobalValue(const QString &Name);
    void SetGlobal(const QString &Name, const TIEValue &Value);
    bool ResetGlobals = true;

    // --- Text ------------------------------------------------------------------------------
    // Runs knowledge-base text as a batch of top-level constructs and commands. Errors are
    // printed; the rest of the text still runs. With Transcript each command is echoed after
    // a prompt and its value printed. Returns false when some form failed.
    bool ExecuteCommand(const QString &Text, bool Transcript = false, const QString &FileName = QString());
    // Loads constructs only (the load command); raises EIEParseException on the first error
    // after printing it, when RaiseOnError.
    bool LoadFromText(const QString &Text, const QString &FileName = QString(), bool RaiseOnError = false);
    void LoadFromFile(const QString &FileName);
    // Evaluates one expression text and gives its value (raises on a parse error).
    TIEValue Evaluate(const QString &Text);
    // Parses one constant value ("abc", 12, "text", (a b)).
    TIEValue ParseValue(const QString &Text);
    bool ExitRequested() const { return FExitRequested; }
    void RequestExit() { FExitRequested = true; }

    // --- Output and input ------------------------------------------------------------------
    // Sends Text to the logical name Router; false when no router knows the name.
    bool Print(const QString &Router, const QString &Text);
    static bool IsRouter(const QString &Router);
    void PrintError(const QString &Id, const QString &Text, bool LeadingNewLine = false);
    [[noreturn]] void Fail(const QString &Id, const QString &Text, bool LeadingNewLine = false);
    bool ReadLine(QString &Line);

    TIEPrintOutEvent OnPrintOut;
    TIEReadLineEvent OnReadLine;

    // --- Parsing limits --------------------------------------------------------------------
    static constexpr int MaxNestingDepth = 256;

    // --- Definitions (used by the parser and the commands) ----------------------------------
    // The function object a deffunction named Name calls; null when Name is a system function.
    TIEFunction *DeclareUserFunction(const QString &Name, int MinArgs, int MaxArgs);
    void ForgetFunction(const QString &Name);
    void DefineUserFunction(IUserFunction Function);
    bool RemoveUserFunction(const QString &Name);
    void DefineGlobal(const QString &Name, TIEExpressionPtr Initial);
    // Parsing of constructs and calls that the expression parser leaves to the engine's parts.
    void ParseOtherConstruct(TIEParser &Parser, const QString &Keyword);
    TIEExpressionPtr ParseSpecialCall(TIEParser &Parser, const QString &Name, TIEFunction *Function);
    // Runs Actions in Context, stopping at return or break; gives the last value.
    static TIEValue RunActions(TIEContext &Context, const TIEExpressionList &Actions, size_t First = 0,
                               size_t Last = size_t(-1));
    void Reset();
    void Clear();

private:
    friend class TIEParser;
    void RegisterLibraries();
    bool RunForms(TIEReader &Reader, bool Transcript, bool ConstructsOnly, bool RaiseOnError);
    TIEContext &TopContext();

    QHash<QString, TIEFunction *> FFunctions;
    std::vector<std::unique_ptr<TIEFunction>> FFunctionStore;
    TUserFunctions FUserFunctions;
    TValueHashTable FGlobals;
    std::unique_ptr<TIEContext> FTopContext;
    QStringList FTopLevelNames;
    std::vector<IUserFunction> FRetiredUserFunctions;
    bool FExitRequested = false;
    bool FTranscript = false;
};

} // namespace lx
