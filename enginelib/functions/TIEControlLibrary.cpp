#include "TIEControlLibrary.h"

#include "TIEArguments.h"
#include "TInferenceEngine.h"

namespace lx {

namespace {

TIEValue False()
{
    return TIEValue::Boolean(false);
}

// Runs actions of a loop body; true when the loop must stop (break or return).
bool RunBody(TIEContext &Context, const TIEExpressionList &Actions, size_t First, TIEValue *Result = nullptr)
{
    Context.Engine().CountStep();
    for (size_t i = First; i < Actions.size(); ++i) {
        if (Actions[i]->IsKeyword(QStringLiteral("do")))
            continue;
        TIEValue value = Actions[i]->Evaluate(Context);
        if (Result)
            *Result = value;
        if (Context.BreakFlag) {
            Context.BreakFlag = false;
            return true;
        }
        if (Context.ReturnFlag || Context.Engine().ExitRequested())
            return true;
    }
    return false;
}

void Assign(TIEContext &Context, const TIEExpression &Variable, const TIEValue &Value)
{
    if (Variable.Kind() == TIEExpression::ekGlobal)
        Context.Engine().SetGlobal(Variable.Name(), Value);
    else
        Context.SetLocal(Variable.Index(), Variable.Name(), Value);
}

TIEValue Bind(TIEArguments &Args)
{
    const TIEExpression &variable = Args.Expression(0);
    if (Args.ExpressionCount() == 1 && variable.Kind() == TIEExpression::ekGlobal) {
        // Without a value a global goes back to the value its definition gives it.
        TInferenceEngine &engine = Args.Engine();
        TIEExpressionPtr initial = engine.Globals().Initial(variable.Name());
        TIEValue value = initial ? initial->Evaluate(Args.Context()) : engine.GlobalValue(variable.Name());
        engine.SetGlobal(variable.Name(), value);
        return value;
    }
    TIEValueList values;
    for (int i = 1; i < Args.ExpressionCount(); ++i)
        Args.Expression(i).EvaluateInto(Args.Context(), values);
    TIEValue value;
    if (values.size() == 1)
        value = values[0];
    else if (values.size() > 1 || variable.Kind() == TIEExpression::ekGlobal)
        value = TIEValue::List(std::move(values));
    Assign(Args.Context(), variable, value);
    return value.IsVoid() ? False() : value;
}

TIEValue If(TIEArguments &Args)
{
    const TIEExpressionList &args = Args.Call().Args();
    size_t elseAt = args.size();
    for (size_t i = 2; i < args.size(); ++i)
        if (args[i]->IsKeyword(QStringLiteral("else"))) {
            elseAt = i;
            break;
        }
    if (Args.Evaluate(0).IsTrue())
        return TInferenceEngine::RunActions(Args.Context(), args, 2, elseAt);
    if (elseAt < args.size())
        return TInferenceEngine::RunActions(Args.Context(), args, elseAt + 1);
    return False();
}

TIEValue While(TIEArguments &Args)
{
    const TIEExpressionList &args = Args.Call().Args();
    while (Args.Evaluate(0).IsTrue())
        if (RunBody(Args.Context(), args, 1))
            break;
    return False();
}

[[noreturn]] void LoopArgumentError(TIEArguments &Args)
{
    Args.Fail(QStringLiteral("ARGACCES5"),
              QStringLiteral("Function loop-for-count expected argument #1 to be of type integer"));
}

TIEValue LoopForCount(TIEArguments &Args)
{
    const TIEExpressionList &args = Args.Call().Args();
    TIEValue from = Args.Evaluate(1), to = Args.Evaluate(2);
    if (from.Type() != ietInteger || to.Type() != ietInteger)
        LoopArgumentError(Args);
    const TIEExpression &variable = *args[0];
    bool named = variable.Kind() == TIEExpression::ekLocal;
    const qint64 last = to.AsInteger();
    for (qint64 i = from.AsInteger(); i <= last; ++i) {
        if (named)
            Args.Context().SetLocal(variable.Index(), variable.Name(), TIEValue::Integer(i));
        if (RunBody(Args.Context(), args, 3) || i == last)
            break;
    }
    return False();
}

TIEValue MultifieldLoop(TIEArguments &Args)
{
    const TIEExpressionList &args = Args.Call().Args();
    TIEValue list = Args.Evaluate(2);
    if (list.Type() != ietList)
        Args.TypeError(0, QStringLiteral("multifield"));
    const TIEExpression &variable = *args[0];
    const TIEExpression &index = *args[1];
    TIEValue result = False();
    const TIEValueList &items = list.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        Args.Context().SetLocal(variable.Index(), variable.Name(), items[i]);
        Args.Context().SetLocal(index.Index(), index.Name(), TIEValue::Integer(qint64(i) + 1));
        if (RunBody(Args.Context(), args, 3, &result))
            break;
    }
    return result;
}

TIEValue Switch(TIEArguments &Args)
{
    const TIEExpressionList &args = Args.Call().Args();
    TIEValue value = Args.Evaluate(0);
    for (size_t i = 1; i < args.size(); ++i) {
        const TIEExpression &clause = *args[i];
        if (clause.Name() == QLatin1String("default"))
            return TInferenceEngine::RunActions(Args.Context(), clause.Args());
        if (clause.Args()[0]->Evaluate(Args.Context()) == value)
            return TInferenceEngine::RunActions(Args.Context(), clause.Args(), 2);
    }
    return False();
}

// A function that evaluates its own arguments.
void RawFunction(TInferenceEngine &Engine, const QString &Name, int Min, int Max, TIEFunctionHandler Handler)
{
    Engine.DefineFunction(Name, Min, Max, QString(), std::move(Handler))->RawArgs = true;
}

} // namespace

void TIEControlLibrary::Register(TInferenceEngine &Engine)
{
    RawFunction(Engine, QStringLiteral("bind"), 1, -1, Bind);
    RawFunction(Engine, QStringLiteral("if"), 2, -1, If);
    RawFunction(Engine, QStringLiteral("while"), 1, -1, While);
    RawFunction(Engine, QStringLiteral("loop-for-count"), 3, -1, LoopForCount);
    RawFunction(Engine, QStringLiteral("progn$"), 3, -1, MultifieldLoop);
    RawFunction(Engine, QStringLiteral("foreach"), 3, -1, MultifieldLoop);
    RawFunction(Engine, QStringLiteral("switch"), 1, -1, Switch);
    RawFunction(Engine, QStringLiteral("progn"), 0, -1, [](TIEArguments &Args) {
        return TInferenceEngine::RunActions(Args.Context(), Args.Call().Args());
    });
    Engine.DefineFunction(QStringLiteral("return"), 0, 1, QString(), [](TIEArguments &Args) {
        Args.Context().ReturnValue = Args.Count() ? Args.Value(0) : TIEValue();
        Args.Context().ReturnFlag = true;
        return Args.Context().ReturnValue;
    });
    Engine.DefineFunction(QStringLiteral("break"), 0, 0, QString(), [](TIEArguments &Args) {
        Args.Context().BreakFlag = true;
        return TIEValue();
    });
}

} // namespace lx
