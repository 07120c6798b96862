#include "TIEArguments.h"

#include "TIEContext.h"
#include "TIEExpression.h"
#include "TIEFunction.h"
#include "TInferenceEngine.h"

namespace lx {

TIEArguments::TIEArguments(TIEContext &Context, const TIEExpression &Call, const TIEValueList *Values)
    : FContext(Context), FCall(Call), FValues(Values)
{
}

TInferenceEngine &TIEArguments::Engine() const
{
    return FContext.Engine();
}

const QString &TIEArguments::Name() const
{
    return FCall.Function()->Name;
}

TIEFunction *TIEArguments::Function() const
{
    return FCall.Function();
}

int TIEArguments::Count() const
{
    return FValues ? int(FValues->size()) : ExpressionCount();
}

const TIEValue &TIEArguments::Value(int Index) const
{
    static const TIEValue none;
    if (!FValues || Index < 0 || Index >= int(FValues->size()))
        return none;
    return (*FValues)[Index];
}

int TIEArguments::ExpressionCount() const
{
    return int(FCall.Args().size());
}

const TIEExpression &TIEArguments::Expression(int Index) const
{
    return *FCall.Args()[Index];
}

TIEValue TIEArguments::Evaluate(int Index) const
{
    return FCall.Args()[Index]->Evaluate(FContext);
}

void TIEArguments::TypeError(int Index, const QString &Expected) const
{
    Fail(QStringLiteral("ARGACCES5"),
         QStringLiteral("Function %1 expected argument #%2 to be of type %3")
             .arg(Name()).arg(Index + 1).arg(Expected));
}

void TIEArguments::Fail(const QString &Id, const QString &Text, bool LeadingNewLine) const
{
    Engine().PrintError(Id, Text, LeadingNewLine);
    throw EIEEvaluationError(Text);
}

} // namespace lx
