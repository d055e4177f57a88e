#include <benchmark/benchmark.h>

#include <string_view>

#include "QuietServices.h"
#include "activities/NrGenerator.h"
#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"

namespace numerale {
namespace {

// One item of a single category at a difficulty (the argument).
void BM_GenerateElement(benchmark::State& state, std::string_view key) {
    LoadingData::resetToInitialValues();
    const auto difficulty = static_cast<Dificultate>(state.range(0));
    LoadingData::dificultateInt = LoadingData::dificultateRoman = LoadingData::dificultateOrdinal =
        difficulty;
    LoadingData::dificultateMoney = LoadingData::dificultateFraction = difficulty;
    LoadingData::categorii.add(key, Categorie(0, 0));
    Engine engine(quietServices(), 2024);
    engine.registerScreen("items",
                          [](Engine& host) { host.createObject("Generator").addComponent<NrGenerator>(); });
    engine.loadScreen("items");
    engine.step(0.0f);
    NrGenerator& generator = *engine.find("Generator").getComponent<NrGenerator>();
    for (auto _ : state) benchmark::DoNotOptimize(generator.generateElement());
    LoadingData::resetToInitialValues();
}

BENCHMARK_CAPTURE(BM_GenerateElement, Numere, CategoryKeys::numere)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_GenerateElement, Romane, CategoryKeys::romane)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_GenerateElement, Ordinale, CategoryKeys::ordinale)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_GenerateElement, Ore, CategoryKeys::ore)->Arg(0);
BENCHMARK_CAPTURE(BM_GenerateElement, Date, CategoryKeys::date)->Arg(0);
BENCHMARK_CAPTURE(BM_GenerateElement, Bani, CategoryKeys::bani)->DenseRange(0, 2);
BENCHMARK_CAPTURE(BM_GenerateElement, Fractii, CategoryKeys::fractii)->DenseRange(0, 2);

}  // namespace
}  // namespace numerale
