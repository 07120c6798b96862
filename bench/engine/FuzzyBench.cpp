// Speed of the fuzzy services: expressions, defuzzification, a fuzzy rule firing, and a
// facts file loaded through the trial copy of the engine.
#include <TFuzzyExpressionParser.h>
#include <TInferenceEngine.h>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

lx::TFuzzyVariable Temperature()
{
    lx::TFuzzyVariable variable(QStringLiteral("temperature"), 0, 100);
    variable.AddSet(QStringLiteral("cold"), lx::TFuzzyExpressionParser(variable).Parse(QStringLiteral("(z 10 30)")));
    variable.AddSet(QStringLiteral("warm"), lx::TFuzzyExpressionParser(variable).Parse(QStringLiteral("(pi 50 20)")));
    variable.AddSet(QStringLiteral("hot"), lx::TFuzzyExpressionParser(variable).Parse(QStringLiteral("(s 60 90)")));
    return variable;
}

void BM_ParseHedgedExpression(benchmark::State &State)
{
    const lx::TFuzzyVariable variable = Temperature();
    for (auto _ : State)
        benchmark::DoNotOptimize(lx::TFuzzyExpressionParser(variable).Parse(QStringLiteral("very [cold or hot] and not somewhat warm")));
}
BENCHMARK(BM_ParseHedgedExpression);

void BM_MomentDefuzzify(benchmark::State &State)
{
    const lx::TFuzzyVariable variable = Temperature();
    const lx::TFuzzySet set = lx::TFuzzyExpressionParser(variable).Parse(QStringLiteral("very warm or extremely hot"));
    State.counters["points"] = set.PointCount();
    for (auto _ : State)
        benchmark::DoNotOptimize(set.MomentDefuzzify());
}
BENCHMARK(BM_MomentDefuzzify);

// One fuzzy fact asserted, the rule that concludes from it fired, the facts retracted.
void BM_FuzzyRuleFiring(benchmark::State &State)
{
    lx::TInferenceEngine engine;
    engine.LoadFromText(QStringLiteral("(deftemplate temp 0 100 ((cold (z 10 30)) (hot (s 60 90))))\n"
                                       "(deftemplate fan 0 10 ((slow (z 2 6)) (fast (s 4 8))))\n"
                                       "(defrule cool (temp hot) => (assert (fan fast)))"),
                        QString(), true);
    for (auto _ : State) {
        engine.ExecuteCommand(QStringLiteral("(assert (temp somewhat hot))"));
        engine.Run();
        engine.ExecuteCommand(QStringLiteral("(retract *)"));
    }
}
BENCHMARK(BM_FuzzyRuleFiring);

// A file of 1000 facts loaded into an engine with Range(0) templates and a rule on each.
void BM_LoadFacts(benchmark::State &State)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("facts.ief"));
    QString text, constructs;
    const int templates = int(State.range(0));
    for (int i = 0; i < templates; ++i)
        constructs += QStringLiteral("(deftemplate t%1 (slot a) (slot b)) (defrule r%1 (t%1 (a ?x)) => )\n").arg(i);
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("(t%1 (a %2) (b x))\n").arg(i % templates).arg(i);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        State.SkipWithError("cannot write the facts file");
    out.write(text.toUtf8());
    out.close();
    for (auto _ : State) {
        State.PauseTiming();
        lx::TInferenceEngine engine;
        engine.LoadFromText(constructs, QString(), true);
        State.ResumeTiming();
        engine.LoadFacts(file);
    }
}
BENCHMARK(BM_LoadFacts)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
