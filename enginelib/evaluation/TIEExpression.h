#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <memory>
#include <vector>

namespace lx {

class TIEContext;
class TIEFunction;
class TIEExpression;

using TIEExpressionPtr = std::shared_ptr<TIEExpression>;
using TIEExpressionList = std::vector<TIEExpressionPtr>;

// A node of a parsed expression: a constant, a local or global variable, or a call of a
// function with argument expressions.
class LX_ENGINELIB_EXPORT TIEExpression
{
public:
    enum TKind { ekConstant, ekLocal, ekGlobal, ekCall };

    static TIEExpressionPtr Constant(const TIEValue &Value);
    static TIEExpressionPtr Local(const QString &Name, int Index, bool Multifield);
    static TIEExpressionPtr Global(const QString &Name, bool Multifield);
    static TIEExpressionPtr Call(TIEFunction *Function, TIEExpressionList Args = {});
    // A call printed under another name (fact and slot specifications).
    static TIEExpressionPtr CallNamed(TIEFunction *Function, const QString &Name, TIEExpressionList Args);
    // A keyword of a control function (then, else, do), kept so the text reads as written.
    static TIEExpressionPtr Keyword(const QString &Name);
    bool IsKeyword(const QString &Name) const { return FKind == ekConstant && FIndex == -2 && FValue.Text() == Name; }

    TKind Kind() const { return FKind; }
    const TIEValue &Value() const { return FValue; }
    const QString &Name() const { return FName; }
    int Index() const { return FIndex; }
    bool IsMultifield() const { return FMultifield; }
    TIEFunction *Function() const { return FFunction; }
    const TIEExpressionList &Args() const { return FArgs; }
    TIEExpressionList &Args() { return FArgs; }

    TIEValue Evaluate(TIEContext &Context) const;
    // Evaluates and appends to Values; a $? variable adds its items one by one.
    void EvaluateInto(TIEContext &Context, TIEValueList &Values) const;
    // The expression as knowledge-base text, on one line.
    QString ToString() const;

private:
    TIEValue EvaluateCall(TIEContext &Context) const;
    static void AppendFields(const TIEValue &Value, TIEValueList &Values);

    TKind FKind = ekConstant;
    TIEValue FValue;
    QString FName;
    int FIndex = -1;
    bool FMultifield = false;
    TIEFunction *FFunction = nullptr;
    TIEExpressionList FArgs;
};

} // namespace lx
