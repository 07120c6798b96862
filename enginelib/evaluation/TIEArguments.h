#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

namespace lx {

class TIEContext;
class TIEExpression;
class TIEFunction;
class TInferenceEngine;

// What a function's handler receives: its call, the context and (unless the function
// evaluates its own arguments) the evaluated arguments, already checked against the
// function's argument codes.
class LX_ENGINELIB_EXPORT TIEArguments
{
public:
    TIEArguments(TIEContext &Context, const TIEExpression &Call, const TIEValueList *Values);

    TIEContext &Context() const { return FContext; }
    TInferenceEngine &Engine() const;
    const QString &Name() const;
    TIEFunction *Function() const;
    const TIEExpression &Call() const { return FCall; }
    int Count() const;
    const TIEValue &Value(int Index) const;
    const TIEValueList &Values() const { return *FValues; }

    // Unevaluated arguments, for functions that evaluate their own.
    int ExpressionCount() const;
    const TIEExpression &Expression(int Index) const;
    TIEValue Evaluate(int Index) const;

    double Number(int Index) const { return Value(Index).AsFloat(); }
    qint64 Integer(int Index) const { return Value(Index).AsInteger(); }
    const QString &Text(int Index) const { return Value(Index).Text(); }
    const TIEValueList &List(int Index) const { return Value(Index).Items(); }

    // Prints the [ARGACCES5] message for argument Index and unwinds.
    [[noreturn]] void TypeError(int Index, const QString &Expected) const;
    // Prints "[Id] Text" and unwinds.
    [[noreturn]] void Fail(const QString &Id, const QString &Text, bool LeadingNewLine = false) const;

private:
    TIEContext &FContext;
    const TIEExpression &FCall;
    const TIEValueList *FValues;
};

} // namespace lx
