// Assert/retract costs of the engine's matcher against the size of the knowledge base:
// facts and rules that the asserted fact does not touch should not change its cost, and a
// join on a bound key should not scan the other side.
#include <TInferenceEngine.h>

#include <benchmark/benchmark.h>

namespace {

void Quiet(lx::TInferenceEngine &Engine)
{
    Engine.OnPrintOut = [](lx::TObject *, const QString &, const QString &) {};
}

// N facts and N rules on templates the asserted fact never matches.
void AssertRetractAmongUnrelated(benchmark::State &State)
{
    lx::TInferenceEngine engine;
    Quiet(engine);
    const int n = int(State.range(0));
    engine.ExecuteCommand(QStringLiteral("(defrule pair (a ?x) (b ?x) => )\n(assert (b 1))"));
    for (int i = 0; i < n; ++i)
        engine.ExecuteCommand(QStringLiteral("(defrule other%1 (c%1 ?x) (d ?x) => )\n(assert (c%1 %1) (d %1))").arg(i));
    lx::IFact model = engine.ParseFact(QStringLiteral("(a 1)"));
    for (auto _ : State) {
        lx::IFact fact = engine.Assert(std::make_shared<lx::TFact>(model->Template(), model->Values()));
        engine.Retract(fact);
    }
    State.counters["facts"] = double(engine.Facts().Count());
}
BENCHMARK(AssertRetractAmongUnrelated)->Arg(10)->Arg(100)->Arg(1000);

// One side of a join holds N facts with distinct keys; the asserted fact joins with one.
void AssertRetractIntoJoin(benchmark::State &State)
{
    lx::TInferenceEngine engine;
    Quiet(engine);
    const int n = int(State.range(0));
    engine.ExecuteCommand(QStringLiteral("(deftemplate b (slot key) (slot v))\n(defrule pair (a ?k) (b (key ?k)) => )\n"
                                         "(loop-for-count (?i 1 %1) (assert (b (key ?i) (v ?i))))").arg(n));
    lx::IFact model = engine.ParseFact(QStringLiteral("(a 7)"));
    for (auto _ : State) {
        lx::IFact fact = engine.Assert(std::make_shared<lx::TFact>(model->Template(), model->Values()));
        engine.Retract(fact);
    }
    State.counters["activations"] = double(engine.Agenda().Count());
}
BENCHMARK(AssertRetractIntoJoin)->Arg(10)->Arg(1000)->Arg(100000);

// N rules on one template, each testing one slot for its own constant: an assertion should
// cost the same whatever N, as it reaches only the rule whose constant it carries.
void AssertRetractAmongConstantTests(benchmark::State &State)
{
    lx::TInferenceEngine engine;
    Quiet(engine);
    const int n = int(State.range(0));
    engine.ExecuteCommand(QStringLiteral("(deftemplate item (slot id) (slot kind))"));
    for (int i = 1; i <= n; ++i)
        engine.ExecuteCommand(QStringLiteral("(defrule match-%1 (item (id %1) (kind ?k)) => )").arg(i));
    lx::IFact model = engine.ParseFact(QStringLiteral("(item (id 7) (kind a))"));
    for (auto _ : State) {
        lx::IFact fact = engine.Assert(std::make_shared<lx::TFact>(model->Template(), model->Values()));
        engine.Retract(fact);
    }
    State.counters["rules"] = double(n);
}
BENCHMARK(AssertRetractAmongConstantTests)->Arg(10)->Arg(1000)->Arg(5000);

// Firing rules: each firing replaces a counter fact (the count.clp program without text).
void RuleFirings(benchmark::State &State)
{
    lx::TInferenceEngine engine;
    Quiet(engine);
    engine.ExecuteCommand(QStringLiteral("(defrule step ?f <- (count ?n&:(< ?n 1000)) => (retract ?f) (assert (count (+ ?n 1))))"));
    for (auto _ : State) {
        engine.ExecuteCommand(QStringLiteral("(reset)\n(assert (count 0))"));
        benchmark::DoNotOptimize(engine.Run());
    }
    State.SetItemsProcessed(State.iterations() * 1000);
}
BENCHMARK(RuleFirings);

} // namespace

BENCHMARK_MAIN();
