#include <benchmark/benchmark.h>

#include <string_view>

#include "QuietServices.h"
#include "activities/ItemSource.h"
#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"

namespace numerale {
namespace {

// One item of a single category at a difficulty (the argument).
void BM_DrawItem(benchmark::State& state, std::string_view key) {
    Practice practice;
    practice.difficulties.fill(static_cast<Difficulty>(state.range(0)));
    practice.scores.add(key, CategoryScore(0, 0));
    Engine engine(quietServices(), 2024);
    engine.registerScreen("items", [&practice](Engine& host) {
        host.createObject("Generator").addComponent<ItemSource>(practice);
    });
    engine.loadScreen("items");
    engine.step(0.0f);
    ItemSource& generator = *engine.find("Generator").getComponent<ItemSource>();
    for (auto _ : state) benchmark::DoNotOptimize(generator.draw());
}

BENCHMARK_CAPTURE(BM_DrawItem, Numere, CategoryKeys::numere)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_DrawItem, Romane, CategoryKeys::romane)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_DrawItem, Ordinale, CategoryKeys::ordinale)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_DrawItem, Ore, CategoryKeys::ore)->Arg(0);
BENCHMARK_CAPTURE(BM_DrawItem, Date, CategoryKeys::date)->Arg(0);
BENCHMARK_CAPTURE(BM_DrawItem, Bani, CategoryKeys::bani)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_DrawItem, Fractii, CategoryKeys::fractii)->DenseRange(0, 2);

}  // namespace
}  // namespace numerale
