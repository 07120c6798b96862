#include "TIEMathLibrary.h"

#include "TIEArguments.h"
#include "TInferenceEngine.h"

#include <cmath>

namespace lx {

namespace {

bool AnyFloat(const TIEArguments &Args)
{
    for (const TIEValue &value : Args.Values())
        if (value.Type() == ietFloat)
            return true;
    return false;
}

template <typename IntOp, typename FloatOp>
TIEValue Fold(TIEArguments &Args, IntOp IntegerOperation, FloatOp FloatOperation)
{
    if (AnyFloat(Args)) {
        double result = Args.Number(0);
        for (int i = 1; i < Args.Count(); ++i)
            result = FloatOperation(result, Args.Number(i));
        return TIEValue::Float(result);
    }
    qint64 result = Args.Integer(0);
    for (int i = 1; i < Args.Count(); ++i)
        result = IntegerOperation(result, Args.Integer(i));
    return TIEValue::Integer(result);
}

[[noreturn]] void DivideByZero(TIEArguments &Args)
{
    Args.Fail(QStringLiteral("PRNTUTIL7"), QStringLiteral("Attempt to divide by zero in %1 function.").arg(Args.Name()));
}

// Compares the first argument with the others (Chain false) or each with the next (true).
template <typename Compare>
TIEValue CompareNumbers(TIEArguments &Args, bool Chain, Compare Test)
{
    for (int i = 1; i < Args.Count(); ++i) {
        const TIEValue &left = Chain ? Args.Value(i - 1) : Args.Value(0);
        const TIEValue &right = Args.Value(i);
        bool holds = left.Type() == ietInteger && right.Type() == ietInteger
                         ? Test(left.AsInteger(), right.AsInteger())
                         : Test(left.AsFloat(), right.AsFloat());
        if (!holds)
            return TIEValue::Boolean(false);
    }
    return TIEValue::Boolean(true);
}

TIEValue FloatOf(double Value)
{
    return TIEValue::Float(Value);
}

} // namespace

void TIEMathLibrary::Register(TInferenceEngine &Engine)
{
    const QString numbers = QStringLiteral("n");
    Engine.DefineFunction(QStringLiteral("+"), 2, -1, numbers, [](TIEArguments &Args) {
        return Fold(Args, [](qint64 a, qint64 b) { return qint64(quint64(a) + quint64(b)); },
                    [](double a, double b) { return a + b; });
    }, QLatin1Char('n'));
    Engine.DefineFunction(QStringLiteral("-"), 2, -1, numbers, [](TIEArguments &Args) {
        return Fold(Args, [](qint64 a, qint64 b) { return qint64(quint64(a) - quint64(b)); },
                    [](double a, double b) { return a - b; });
    }, QLatin1Char('n'));
    Engine.DefineFunction(QStringLiteral("*"), 2, -1, numbers, [](TIEArguments &Args) {
        return Fold(Args, [](qint64 a, qint64 b) { return qint64(quint64(a) * quint64(b)); },
                    [](double a, double b) { return a * b; });
    }, QLatin1Char('n'));
    Engine.DefineFunction(QStringLiteral("/"), 2, -1, numbers, [](TIEArguments &Args) {
        double result = Args.Number(0);
        for (int i = 1; i < Args.Count(); ++i) {
            if (Args.Number(i) == 0)
                DivideByZero(Args);
            result /= Args.Number(i);
        }
        return TIEValue::Float(result);
    }, QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("div"), 2, -1, numbers, [](TIEArguments &Args) {
        qint64 result = Args.Integer(0);
        for (int i = 1; i < Args.Count(); ++i) {
            qint64 divisor = Args.Integer(i);
            if (divisor == 0)
                DivideByZero(Args);
            result = (result == std::numeric_limits<qint64>::min() && divisor == -1) ? result : result / divisor;
        }
        return TIEValue::Integer(result);
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("mod"), 2, 2, numbers, [](TIEArguments &Args) {
        if (Args.Number(1) == 0)
            DivideByZero(Args);
        if (AnyFloat(Args))
            return TIEValue::Float(std::fmod(Args.Number(0), Args.Number(1)));
        if (Args.Integer(1) == -1)
            return TIEValue::Integer(0);
        return TIEValue::Integer(Args.Integer(0) % Args.Integer(1));
    }, QLatin1Char('n'));
    Engine.DefineFunction(QStringLiteral("abs"), 1, 1, numbers, [](TIEArguments &Args) {
        const TIEValue &v = Args.Value(0);
        if (v.Type() == ietFloat)
            return TIEValue::Float(v.AsFloat() < 0 ? -v.AsFloat() : v.AsFloat());
        qint64 value = v.AsInteger();
        return TIEValue::Integer(value < 0 ? qint64(0 - quint64(value)) : value);
    }, QLatin1Char('n'));
    auto extreme = [](bool Minimum) {
        return [Minimum](TIEArguments &Args) {
            TIEValue best = Args.Value(0);
            for (int i = 1; i < Args.Count(); ++i) {
                const TIEValue &v = Args.Value(i);
                if (Minimum ? v.AsFloat() < best.AsFloat() : v.AsFloat() > best.AsFloat())
                    best = v;
            }
            return best;
        };
    };
    Engine.DefineFunction(QStringLiteral("min"), 1, -1, numbers, extreme(true), QLatin1Char('n'));
    Engine.DefineFunction(QStringLiteral("max"), 1, -1, numbers, extreme(false), QLatin1Char('n'));
    TIEFunction *power = Engine.DefineFunction(QStringLiteral("**"), 2, 2, numbers, [](TIEArguments &Args) {
        double base = Args.Number(0);
        double exponent = Args.Number(1);
        if ((base == 0 && exponent <= 0) || (base < 0 && exponent != std::trunc(exponent)))
            Args.Fail(QStringLiteral("EMATHFUN1"), QStringLiteral("Domain error for ** function."));
        return FloatOf(std::pow(base, exponent));
    }, QLatin1Char('d'));
    power->ErrorValue = TIEValue::Float(0.0);
    Engine.DefineFunction(QStringLiteral("pi"), 0, 0, QString(), [](TIEArguments &) { return FloatOf(M_PI); },
                          QLatin1Char('d'));
    Engine.DefineFunction(QStringLiteral("round"), 1, 1, numbers, [](TIEArguments &Args) {
        const TIEValue &v = Args.Value(0);
        if (v.Type() == ietInteger)
            return v;
        return TIEValue::Integer(TIEValue::TruncateFloat(std::ceil(v.AsFloat() - 0.5)));
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("integer"), 1, 1, numbers, [](TIEArguments &Args) {
        return TIEValue::Integer(Args.Integer(0));
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("float"), 1, 1, numbers, [](TIEArguments &Args) {
        return TIEValue::Float(Args.Number(0));
    }, QLatin1Char('d'));

    Engine.DefineFunction(QStringLiteral("="), 2, -1, numbers, [](TIEArguments &Args) {
        return CompareNumbers(Args, false, [](auto a, auto b) { return a == b; });
    }, QLatin1Char('b'));
    auto differ = [](TIEArguments &Args) {
        return CompareNumbers(Args, false, [](auto a, auto b) { return a != b; });
    };
    Engine.DefineFunction(QStringLiteral("<>"), 2, -1, numbers, differ, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("!="), 2, -1, numbers, differ, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("<"), 2, -1, numbers, [](TIEArguments &Args) {
        return CompareNumbers(Args, true, [](auto a, auto b) { return a < b; });
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("<="), 2, -1, numbers, [](TIEArguments &Args) {
        return CompareNumbers(Args, true, [](auto a, auto b) { return a <= b; });
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral(">"), 2, -1, numbers, [](TIEArguments &Args) {
        return CompareNumbers(Args, true, [](auto a, auto b) { return a > b; });
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral(">="), 2, -1, numbers, [](TIEArguments &Args) {
        return CompareNumbers(Args, true, [](auto a, auto b) { return a >= b; });
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("evenp"), 1, 1, QStringLiteral("i"), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Integer(0) % 2 == 0);
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("oddp"), 1, 1, QStringLiteral("i"), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Integer(0) % 2 != 0);
    }, QLatin1Char('b'));
}

} // namespace lx
