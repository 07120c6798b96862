#include "TIEPredicateLibrary.h"

#include "TIEArguments.h"
#include "TInferenceEngine.h"

namespace lx {

namespace {

void DefineTypeTest(TInferenceEngine &Engine, const QString &Name, TIETypeSet Types)
{
    Engine.DefineFunction(Name, 1, 1, QString(), [Types](TIEArguments &Args) {
        return TIEValue::Boolean(Types & IETypeMask(Args.Value(0).Type()));
    }, QLatin1Char('b'));
}

} // namespace

void TIEPredicateLibrary::Register(TInferenceEngine &Engine)
{
    Engine.DefineFunction(QStringLiteral("eq"), 2, -1, QString(), [](TIEArguments &Args) {
        for (int i = 1; i < Args.Count(); ++i)
            if (Args.Value(i) != Args.Value(0))
                return TIEValue::Boolean(false);
        return TIEValue::Boolean(true);
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("neq"), 2, -1, QString(), [](TIEArguments &Args) {
        for (int i = 1; i < Args.Count(); ++i)
            if (Args.Value(i) == Args.Value(0))
                return TIEValue::Boolean(false);
        return TIEValue::Boolean(true);
    }, QLatin1Char('b'));
    DefineTypeTest(Engine, QStringLiteral("integerp"), IETypeMask(ietInteger));
    DefineTypeTest(Engine, QStringLiteral("floatp"), IETypeMask(ietFloat));
    DefineTypeTest(Engine, QStringLiteral("numberp"), IENumericTypes);
    DefineTypeTest(Engine, QStringLiteral("symbolp"), IETypeMask(ietSymbol));
    DefineTypeTest(Engine, QStringLiteral("stringp"), IETypeMask(ietString));
    DefineTypeTest(Engine, QStringLiteral("lexemep"), IETypeMask(ietSymbol) | IETypeMask(ietString));
    DefineTypeTest(Engine, QStringLiteral("multifieldp"), IETypeMask(ietList));
    DefineTypeTest(Engine, QStringLiteral("fact-addressp"), IETypeMask(ietFactAddress));
    DefineTypeTest(Engine, QStringLiteral("pointerp"), IETypeMask(ietExternalAddress));
    Engine.DefineFunction(QStringLiteral("type"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Symbol(IETypeKeyword(Args.Value(0).Type()));
    }, QLatin1Char('y'));

    TIEFunction *andFunction = Engine.DefineFunction(QStringLiteral("and"), 2, -1, QString(), [](TIEArguments &Args) {
        for (int i = 0; i < Args.ExpressionCount(); ++i)
            if (Args.Evaluate(i).IsFalse())
                return TIEValue::Boolean(false);
        return TIEValue::Boolean(true);
    }, QLatin1Char('b'));
    andFunction->RawArgs = true;
    TIEFunction *orFunction = Engine.DefineFunction(QStringLiteral("or"), 2, -1, QString(), [](TIEArguments &Args) {
        for (int i = 0; i < Args.ExpressionCount(); ++i)
            if (Args.Evaluate(i).IsTrue())
                return TIEValue::Boolean(true);
        return TIEValue::Boolean(false);
    }, QLatin1Char('b'));
    orFunction->RawArgs = true;
    Engine.DefineFunction(QStringLiteral("not"), 1, 1, QString(), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Value(0).IsFalse());
    }, QLatin1Char('b'));
}

} // namespace lx
