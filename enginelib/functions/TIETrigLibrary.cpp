#include "TIETrigLibrary.h"

#include "TIEArguments.h"
#include "TInferenceEngine.h"

#include <cmath>

namespace lx {

namespace {

// Where a function of one number is not defined.
enum TDomainFault { dfNone, dfDomain, dfOverflow, dfSingularity };

using TDomainCheck = TDomainFault (*)(double);
using TUnaryFunction = double (*)(double);

TDomainFault Anywhere(double) { return dfNone; }
TDomainFault NonNegative(double x) { return x < 0 ? dfDomain : dfNone; }
TDomainFault Positive(double x) { return x < 0 ? dfDomain : x == 0 ? dfOverflow : dfNone; }
TDomainFault UnitInterval(double x) { return x < -1 || x > 1 ? dfDomain : dfNone; }
TDomainFault OutsideUnit(double x) { return x > -1 && x < 1 ? dfDomain : dfNone; }
TDomainFault AtLeastOne(double x) { return x < 1 ? dfDomain : dfNone; }
TDomainFault InsideUnit(double x) { return x <= -1 || x >= 1 ? dfDomain : dfNone; }
TDomainFault BeyondUnit(double x) { return x >= -1 && x <= 1 ? dfDomain : dfNone; }
TDomainFault HalfOpenUnit(double x) { return x <= 0 || x > 1 ? dfDomain : dfNone; }
TDomainFault NonZero(double x) { return x == 0 ? dfDomain : dfNone; }
TDomainFault PoleAtZero(double x) { return x == 0 ? dfSingularity : dfNone; }

void Define(TInferenceEngine &Engine, const QString &Name, TUnaryFunction Function, TDomainCheck Check)
{
    TIEFunction *defined = Engine.DefineFunction(Name, 1, 1, QStringLiteral("n"), [Function, Check](TIEArguments &Args) {
        double x = Args.Number(0);
        switch (Check(x)) {
        case dfDomain:
            Args.Fail(QStringLiteral("EMATHFUN1"), QStringLiteral("Domain error for %1 function.").arg(Args.Name()));
        case dfOverflow:
            Args.Fail(QStringLiteral("EMATHFUN2"), QStringLiteral("Argument overflow for %1 function.").arg(Args.Name()));
        case dfSingularity:
            Args.Fail(QStringLiteral("EMATHFUN3"),
                      QStringLiteral("Singularity at asymptote in %1 function.").arg(Args.Name()));
        case dfNone:
            break;
        }
        return TIEValue::Float(Function(x));
    }, QLatin1Char('d'));
    defined->ErrorValue = TIEValue::Float(0.0);
}

} // namespace

void TIETrigLibrary::Register(TInferenceEngine &Engine)
{
    Define(Engine, QStringLiteral("sqrt"), [](double x) { return std::sqrt(x); }, NonNegative);
    Define(Engine, QStringLiteral("exp"), [](double x) { return std::exp(x); }, Anywhere);
    Define(Engine, QStringLiteral("log"), [](double x) { return std::log(x); }, Positive);
    Define(Engine, QStringLiteral("log10"), [](double x) { return std::log10(x); }, Positive);
    Define(Engine, QStringLiteral("sin"), [](double x) { return std::sin(x); }, Anywhere);
    Define(Engine, QStringLiteral("cos"), [](double x) { return std::cos(x); }, Anywhere);
    Define(Engine, QStringLiteral("tan"), [](double x) { return std::tan(x); }, Anywhere);
    Define(Engine, QStringLiteral("sec"), [](double x) { return 1 / std::cos(x); }, Anywhere);
    Define(Engine, QStringLiteral("csc"), [](double x) { return 1 / std::sin(x); }, PoleAtZero);
    Define(Engine, QStringLiteral("cot"), [](double x) { return 1 / std::tan(x); }, PoleAtZero);
    Define(Engine, QStringLiteral("asin"), [](double x) { return std::asin(x); }, UnitInterval);
    Define(Engine, QStringLiteral("acos"), [](double x) { return std::acos(x); }, UnitInterval);
    Define(Engine, QStringLiteral("atan"), [](double x) { return std::atan(x); }, Anywhere);
    Define(Engine, QStringLiteral("asec"), [](double x) { return std::acos(1 / x); }, OutsideUnit);
    Define(Engine, QStringLiteral("acsc"), [](double x) { return std::asin(1 / x); }, OutsideUnit);
    Define(Engine, QStringLiteral("acot"), [](double x) { return x == 0 ? M_PI / 2 : std::atan(1 / x); }, Anywhere);
    Define(Engine, QStringLiteral("sinh"), [](double x) { return std::sinh(x); }, Anywhere);
    Define(Engine, QStringLiteral("cosh"), [](double x) { return std::cosh(x); }, Anywhere);
    Define(Engine, QStringLiteral("tanh"), [](double x) { return std::tanh(x); }, Anywhere);
    Define(Engine, QStringLiteral("sech"), [](double x) { return 1 / std::cosh(x); }, Anywhere);
    Define(Engine, QStringLiteral("csch"), [](double x) { return 1 / std::sinh(x); }, PoleAtZero);
    Define(Engine, QStringLiteral("coth"), [](double x) { return 1 / std::tanh(x); }, PoleAtZero);
    Define(Engine, QStringLiteral("asinh"), [](double x) { return std::asinh(x); }, Anywhere);
    Define(Engine, QStringLiteral("acosh"), [](double x) { return std::acosh(x); }, AtLeastOne);
    Define(Engine, QStringLiteral("atanh"), [](double x) { return std::atanh(x); }, InsideUnit);
    Define(Engine, QStringLiteral("asech"), [](double x) { return std::acosh(1 / x); }, HalfOpenUnit);
    Define(Engine, QStringLiteral("acsch"), [](double x) { return std::asinh(1 / x); }, NonZero);
    Define(Engine, QStringLiteral("acoth"), [](double x) { return std::atanh(1 / x); }, BeyondUnit);
    Define(Engine, QStringLiteral("deg-rad"), [](double x) { return x * M_PI / 180.0; }, Anywhere);
    Define(Engine, QStringLiteral("rad-deg"), [](double x) { return x * 180.0 / M_PI; }, Anywhere);
    Define(Engine, QStringLiteral("deg-grad"), [](double x) { return x / 0.9; }, Anywhere);
    Define(Engine, QStringLiteral("grad-deg"), [](double x) { return x * 0.9; }, Anywhere);
}

} // namespace lx
