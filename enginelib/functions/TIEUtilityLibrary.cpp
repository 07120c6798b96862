#include "TIEUtilityLibrary.h"

#include "TIEArguments.h"
#include "TIEExpression.h"
#include "TIEFunction.h"
#include "TInferenceEngine.h"

#include <QDateTime>

#include <algorithm>
#include <random>

namespace lx {

namespace {

// Another name for an existing function.
void Alias(TInferenceEngine &Engine, const QString &Name, const QString &Original)
{
    const TIEFunction *function = Engine.FindFunction(Original);
    if (!function)
        return;
    TIEFunction *alias = Engine.DefineFunction(Name, function->MinArgs, function->MaxArgs, function->ArgTypes,
                                               function->Handler, function->ReturnType);
    alias->RawArgs = function->RawArgs;
}

// Calls the function named Name with constant arguments.
TIEValue CallByName(TIEArguments &Args, const QString &Name, const TIEValueList &Values)
{
    TIEFunction *function = Args.Engine().FindFunction(Name);
    if (!function)
        Args.Fail(QStringLiteral("EVALUATN2"), QStringLiteral("No function named %1 is defined.").arg(Name));
    TIEExpressionList constants;
    constants.reserve(Values.size());
    for (const TIEValue &value : Values)
        constants.push_back(TIEExpression::Constant(value));
    return TIEExpression::Call(function, std::move(constants))->Evaluate(Args.Context());
}

void AppendFlat(const TIEValue &Value, TIEValueList &Items)
{
    if (Value.Type() == ietList)
        Items.insert(Items.end(), Value.Items().begin(), Value.Items().end());
    else
        Items.push_back(Value);
}

TIEValue Sort(TIEArguments &Args)
{
    TIEValueList items;
    for (int i = 1; i < Args.Count(); ++i)
        AppendFlat(Args.Value(i), items);
    const QString name = Args.Text(0);
    // The function says whether two neighbours are out of order; a stable merge keeps the
    // ones it leaves alone in the order given.
    std::stable_sort(items.begin(), items.end(), [&](const TIEValue &A, const TIEValue &B) {
        return CallByName(Args, name, {B, A}).IsTrue();
    });
    return TIEValue::List(std::move(items));
}

TIEValue Funcall(TIEArguments &Args)
{
    TIEValueList values(Args.Values().begin() + 1, Args.Values().end());
    return CallByName(Args, Args.Text(0), values);
}

TIEValue MemberDeletion(TIEArguments &Args, bool Replace)
{
    TIEValueList members;
    for (int i = Replace ? 2 : 1; i < Args.Count(); ++i)
        members.push_back(Args.Value(i));
    TIEValueList result;
    for (const TIEValue &item : Args.List(0)) {
        const bool matches = std::find(members.begin(), members.end(), item) != members.end();
        if (!matches)
            result.push_back(item);
        else if (Replace)
            AppendFlat(Args.Value(1), result);
    }
    return TIEValue::List(std::move(result));
}

std::mt19937 &Generator()
{
    static std::mt19937 generator(12345);
    return generator;
}

void RegisterSequences(TInferenceEngine &Engine)
{
    Engine.DefineFunction(QStringLiteral("sort"), 1, -1, QStringLiteral("yu"), Sort, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("funcall"), 1, -1, QStringLiteral("ku"), Funcall, QLatin1Char('u'));
    Engine.DefineFunction(QStringLiteral("delete-member$"), 2, -1, QStringLiteral("mu"),
                          [](TIEArguments &Args) { return MemberDeletion(Args, false); }, QLatin1Char('m'));
    Engine.DefineFunction(QStringLiteral("replace-member$"), 3, -1, QStringLiteral("muu"),
                          [](TIEArguments &Args) { return MemberDeletion(Args, true); }, QLatin1Char('m'));
    TIEFunction *expand = Engine.DefineFunction(QStringLiteral("expand$"), 1, 1, QStringLiteral("m"),
                                                [](TIEArguments &Args) { return Args.Value(0); }, QLatin1Char('m'));
    expand->SplicesResult = true;
    Engine.DefineFunction(QStringLiteral("set-sequence-operator-recognition"), 1, 1, QString(), [](TIEArguments &Args) {
        bool previous = Args.Engine().SequenceOperatorRecognition;
        Args.Engine().SequenceOperatorRecognition = !Args.Value(0).IsSymbol(QStringLiteral("FALSE"));
        return TIEValue::Boolean(previous);
    }, QLatin1Char('b'));
    Engine.DefineFunction(QStringLiteral("get-sequence-operator-recognition"), 0, 0, QString(), [](TIEArguments &Args) {
        return TIEValue::Boolean(Args.Engine().SequenceOperatorRecognition);
    }, QLatin1Char('b'));
    // The older multifield functions, with their own argument orders.
    Engine.DefineFunction(QStringLiteral("mv-append"), 0, -1, QString(), [](TIEArguments &Args) {
        TIEValueList items;
        for (const TIEValue &value : Args.Values())
            AppendFlat(value, items);
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
    auto reordered = [&Engine](const QString &Name, const QString &Original, int Min, const QString &Types,
                               std::vector<int> Order) {
        Engine.DefineFunction(Name, Min, Min, Types, [Original, Order](TIEArguments &Args) {
            TIEValueList values;
            for (int index : Order)
                values.push_back(Args.Value(index));
            return CallByName(Args, Original, values);
        }, QLatin1Char('m'));
    };
    reordered(QStringLiteral("mv-subseq"), QStringLiteral("subseq$"), 3, QStringLiteral("iim"), {2, 0, 1});
    reordered(QStringLiteral("mv-delete"), QStringLiteral("delete$"), 2, QStringLiteral("im"), {1, 0, 0});
    reordered(QStringLiteral("mv-replace"), QStringLiteral("replace$"), 3, QStringLiteral("imu"), {1, 0, 0, 2});
}

void RegisterNumbers(TInferenceEngine &Engine)
{
    Engine.DefineFunction(QStringLiteral("seed"), 1, 1, QStringLiteral("i"), [](TIEArguments &Args) {
        Generator().seed(std::mt19937::result_type(Args.Integer(0)));
        return TIEValue();
    }, QLatin1Char('v'));
    Engine.DefineFunction(QStringLiteral("random"), 0, 2, QStringLiteral("i"), [](TIEArguments &Args) {
        if (Args.Count() == 1)
            Args.Fail(QStringLiteral("ARGACCES4"), QStringLiteral("Function random expected either 0 or 2 arguments"));
        if (Args.Count() == 0)
            return TIEValue::Integer(qint64(Generator()() & 0x7fffffff));
        qint64 low = Args.Integer(0), high = Args.Integer(1);
        if (low > high)
            Args.Fail(QStringLiteral("ARGACCES5"),
                      QStringLiteral("Function random expected argument #1 to be less than or equal to argument #2"));
        std::uniform_int_distribution<qint64> range(low, high);
        return TIEValue::Integer(range(Generator()));
    }, QLatin1Char('i'));
    Engine.DefineFunction(QStringLiteral("time"), 0, 0, QString(), [](TIEArguments &) {
        return TIEValue::Float(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    }, QLatin1Char('d'));
    // timer: the seconds its arguments take to evaluate.
    TIEFunction *timer = Engine.DefineFunction(QStringLiteral("timer"), 0, -1, QString(), [](TIEArguments &Args) {
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < Args.ExpressionCount(); ++i)
            Args.Evaluate(i);
        return TIEValue::Float(double(QDateTime::currentMSecsSinceEpoch() - start) / 1000.0);
    }, QLatin1Char('d'));
    timer->RawArgs = true;
}

} // namespace

void TIEUtilityLibrary::Register(TInferenceEngine &Engine)
{
    RegisterSequences(Engine);
    RegisterNumbers(Engine);
    Alias(Engine, QStringLiteral("member"), QStringLiteral("member$"));
    Alias(Engine, QStringLiteral("nth"), QStringLiteral("nth$"));
    Alias(Engine, QStringLiteral("subset"), QStringLiteral("subsetp"));
    Alias(Engine, QStringLiteral("str-explode"), QStringLiteral("explode$"));
    Alias(Engine, QStringLiteral("str-implode"), QStringLiteral("implode$"));
    Alias(Engine, QStringLiteral("wordp"), QStringLiteral("symbolp"));
    Alias(Engine, QStringLiteral("sequencep"), QStringLiteral("multifieldp"));
    Alias(Engine, QStringLiteral("str-assert"), QStringLiteral("assert-string"));
    Engine.DefineFunction(QStringLiteral("get-function-list"), 0, 0, QString(), [](TIEArguments &Args) {
        QStringList names = Args.Engine().FunctionNames();
        names.sort();
        TIEValueList items;
        for (const QString &name : names)
            items.push_back(TIEValue::Symbol(name));
        return TIEValue::List(std::move(items));
    }, QLatin1Char('m'));
}

} // namespace lx
