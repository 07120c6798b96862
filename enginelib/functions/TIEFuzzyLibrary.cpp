#include "TIEFuzzyLibrary.h"

#include "TFuzzyValue.h"
#include "TIEArguments.h"
#include "TInferenceEngine.h"

#include <TFuzzyFormat.h>

namespace lx {

namespace {

// The fuzzy value of argument Index: a fuzzy value or the address of a fuzzy fact.
const TFuzzyValue &FuzzyArgument(TIEArguments &Args, int Index)
{
    const TIEValue &value = Args.Value(Index);
    if (const TFuzzyValue *fuzzy = value.FuzzyValue())
        return *fuzzy;
    if (TFact *fact = value.FactPointer())
        if (const TFuzzyValue *fuzzy = fact->FuzzyValue())
            return *fuzzy;
    Args.TypeError(Index, QStringLiteral("fuzzy value or fuzzy fact"));
}

int PointIndex(TIEArguments &Args, const TFuzzySet &Set)
{
    qint64 index = TIEValue::TruncateFloat(Args.Number(1));
    if (index < 0 || index >= Set.PointCount())
        Args.Fail(QStringLiteral("FUZZYLV1"),
                  QStringLiteral("Function %1: index %2 outside the %3 points of the fuzzy set").arg(Args.Name()).arg(index).arg(Set.PointCount()));
    return int(index);
}

void DefineDefuzzify(TInferenceEngine &Engine, const QString &Name, bool Moment)
{
    Engine.DefineFunction(Name, 1, 1, QString(), [Moment](TIEArguments &Args) {
        const TFuzzySet &set = FuzzyArgument(Args, 0).Set;
        bool valid = true;
        double value = Moment ? set.MomentDefuzzify(&valid) : set.MaximumDefuzzify(&valid);
        Args.Engine().LastDefuzzifyValid = valid;
        return TIEValue::Float(value);
    }, QLatin1Char('d'));
}

} // namespace

void TIEFuzzyLibrary::Register(TInferenceEngine &Engine)
{
    DefineDefuzzify(Engine, QStringLiteral("moment-defuzzify"), true);
    DefineDefuzzify(Engine, QStringLiteral("maximum-defuzzify"), false);
    Engine.DefineFunction(QStringLiteral("is-defuzzify-value-valid"), 0, 0, QString(), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Engine().LastDefuzzifyValid);
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("fuzzyvaluep"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Value(0).Type() == ietFuzzy);
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("get-fs-length"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Integer(FuzzyArgument(Args, 0).Set.PointCount());
    }, QLatin1Char('l'));
    Engine.DefineFunction(QStringLiteral("get-fs-x"), 2, 2, QStringLiteral("*n"), [](TIEArguments &Args) {
        const TFuzzySet &set = FuzzyArgument(Args, 0).Set;
        return TIEValue::Float(set.X(PointIndex(Args, set)));
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-fs-y"), 2, 2, QStringLiteral("*n"), [](TIEArguments &Args) {
        const TFuzzySet &set = FuzzyArgument(Args, 0).Set;
        return TIEValue::Float(set.Y(PointIndex(Args, set)));
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-fs-lv"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::String(FuzzyArgument(Args, 0).Text());
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("get-fs"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::String(TFuzzyFormat::Pairs(FuzzyArgument(Args, 0).Set));
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("get-fs-value"), 2, 2, QStringLiteral("*n"), [](TIEArguments &Args) {
        return TIEValue::Float(FuzzyArgument(Args, 0).Set.Membership(Args.Number(1)));
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-u-from"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Float(FuzzyArgument(Args, 0).Type->FuzzyVariable()->UniverseMin());
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-u-to"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Float(FuzzyArgument(Args, 0).Type->FuzzyVariable()->UniverseMax());
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-u-units"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::String(FuzzyArgument(Args, 0).Type->Units());
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("get-u"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::String(TFuzzyFormat::Universe(*FuzzyArgument(Args, 0).Type->FuzzyVariable()));
    }, QLatin1Char('s'));
    Engine.DefineFunction(QStringLiteral("set-alpha-value"), 1, 1, QStringLiteral("n"), [](TIEArguments &Args) {
        double alpha = Args.Number(0);
        if (alpha < 0 || alpha > 1)
            Args.Fail(QStringLiteral("FUZZYLV2"), QStringLiteral("The alpha value must lie from 0 to 1"));
        Args.Engine().FuzzyAlpha = alpha;
        return TIEValue::Float(alpha);
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("get-alpha-value"), 0, 0, QString(), [](TIEArguments &Args) {
        return TIEValue::Float(Args.Engine().FuzzyAlpha);
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("set-fuzzy-inference-type"), 1, 1, QStringLiteral("y"), [](TIEArguments &Args) {
        const QString &type = Args.Text(0);
        if (type != QLatin1String("max-min") && type != QLatin1String("max-prod"))
            Args.Fail(QStringLiteral("FUZZYLV3"), QStringLiteral("The fuzzy inference type is max-min or max-prod"));
        Args.Engine().FuzzyMaxProduct = type == QLatin1String("max-prod");
        return TIEValue::Symbol(type);
    }, QLatin1Char('y'));
    Engine.DefineFunction(QStringLiteral("get-fuzzy-inference-type"), 0, 0, QString(), [](TIEArguments &Args) {
        return TIEValue::Symbol(Args.Engine().FuzzyMaxProduct ? QStringLiteral("max-prod") : QStringLiteral("max-min"));
    }, QLatin1Char('y'));
}

} // namespace lx
