#include "TUserFunction.h"

#include "TIEContext.h"
#include "TInferenceEngine.h"

namespace lx {

TIEValue TUserFunction::Call(TIEContext &Caller, const TIEValueList &Arguments) const
{
    TIEContext context(Caller.Engine());
    context.Depth = Caller.Depth;
    context.Reserve(LocalCount);
    int i = 0;
    for (; i < int(Parameters.size()); ++i)
        context.SetLocal(i, Parameters[i], Arguments[i]);
    if (!Wildcard.isEmpty()) {
        TIEValueList rest;
        for (auto it = Arguments.begin() + Parameters.size(); it != Arguments.end(); ++it) {
            if (it->Type() == ietList)
                rest.insert(rest.end(), it->Items().begin(), it->Items().end());
            else
                rest.push_back(*it);
        }
        context.SetLocal(i, Wildcard, TIEValue::List(std::move(rest)));
    }
    TIEValue result = TIEValue::Symbol(QStringLiteral("FALSE"));
    struct TRunning {
        int &Count;
        TInferenceEngine &Engine;
        TRunning(int &C, TInferenceEngine &E) : Count(C), Engine(E) { ++Count; Engine.EnterExecution(); }
        ~TRunning() { --Count; Engine.LeaveExecution(); }
    } running(Executing, Caller.Engine());
    TInferenceEngine &engine = Caller.Engine();
    QString trace;
    if (engine.WatchDeffunctions) {
        QStringList shown;
        for (const TIEValue &argument : Arguments)
            shown << argument.ToString();
        trace = QStringLiteral(" %1 ED:%2 (%3)\n").arg(Name).arg(engine.ExecutionDepth()).arg(shown.join(QLatin1Char(' ')));
        engine.Print(QStringLiteral("wtrace"), QStringLiteral("DFN >>") + trace);
    }
    struct TTraceEnd {
        TInferenceEngine &Engine;
        const QString &Trace;
        ~TTraceEnd()
        {
            if (!Trace.isEmpty())
                Engine.Print(QStringLiteral("wtrace"), QStringLiteral("DFN <<") + Trace);
        }
    } traceEnd{engine, trace};
    try {
        for (const TIEExpressionPtr &action : Body) {
            result = action->Evaluate(context);
            if (context.Engine().ExitRequested())
                break;
            if (context.ReturnFlag) {
                result = context.ReturnValue;
                break;
            }
        }
    } catch (const EIEEvaluationError &) {
        Caller.Engine().PrintError(QStringLiteral("PRCCODE4"),
                                   QStringLiteral("Execution halted during the actions of deffunction %1.").arg(Name));
        throw;
    }
    return result;
}

} // namespace lx
