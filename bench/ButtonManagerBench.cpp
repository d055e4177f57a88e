#include <benchmark/benchmark.h>

#include <vector>

#include "QuietServices.h"
#include "activities/ButtonManager.h"
#include "activities/NrGenerator.h"
#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessAudioOutput.h"
#include "platform/services/headless/HeadlessTextToSpeech.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/VerticalLayout.h"

namespace numerale {
namespace {

// What a turn needs: the generator, the title, the answer buttons; no lives row, since nothing is lost.
void buildTurnScreen(Engine& engine) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    NrGenerator& generator = engine.createObject("Generator", canvas).addComponent<NrGenerator>();
    Label& title = engine.createObject("Title", canvas).addComponent<Label>();
    const ObjectRef answers = engine.createObject("Answers", canvas);
    answers.addComponent<VerticalLayout>();
    const ObjectRef answer = engine.createObject("Answer", canvas);
    answer.setActive(false);
    answer.addComponent<Button>();
    engine.createObject("Caption", answer).addComponent<Label>();

    ButtonManager& manager = engine.createObject("Manager", canvas).addComponent<ButtonManager>();
    manager.buttonTemplates = {answer};
    manager.buttonContainer = answers;
    manager.generator = generator;
    manager.title = title;
    manager.source = manager.object().addComponent<AudioSource>();
}

// One whole turn, `Generate()` with the argument's number of buttons; between turns a frame runs and the
// recording services are emptied, outside the timing, as the learner's pick would come frames later.
void BM_ButtonManagerTurn(benchmark::State& state, const std::vector<const char*>& keys,
                          Dificultate difficulty) {
    LoadingData::resetToInitialValues();
    LoadingData::nrOptions = static_cast<int32_t>(state.range(0));
    LoadingData::nrExercitii = kWithoutEnd;
    LoadingData::mode = Mode::Both;
    LoadingData::dificultateInt = LoadingData::dificultateRoman = LoadingData::dificultateOrdinal =
        difficulty;
    LoadingData::dificultateMoney = LoadingData::dificultateFraction = difficulty;
    for (const char* key : keys) LoadingData::categorii.add(key, Categorie(0, 0));
    Engine engine(quietServices(), 99);
    engine.log().setPrinter({});
    engine.registerScreen("intelege", buildTurnScreen);
    engine.loadScreen("intelege");
    ButtonManager& manager = *engine.find("Manager").getComponent<ButtonManager>();
    for (auto _ : state) {
        manager.Generate();
        state.PauseTiming();
        engine.step(1.0f / 60.0f);
        static_cast<HeadlessTextToSpeech&>(engine.speech()).clear();
        static_cast<HeadlessAudioOutput&>(engine.audio()).clear();
        state.ResumeTiming();
    }
    LoadingData::resetToInitialValues();
}

// 8 buttons on the smallest pool need all nine Roman numerals every turn; 12 cannot be filled, so every turn
// spends its whole budget of fruitless draws.
BENCHMARK_CAPTURE(BM_ButtonManagerTurn, SmallPool_RomaneEasy, std::vector<const char*>{"Romane"},
                  Dificultate::Easy)
    ->Arg(8)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonManagerTurn, LargePool_AllCategoriesHard,
                  std::vector<const char*>{"Numere", "Romane", "Ordinale", "Ore", "Date", "Bani", "Fractii"},
                  Dificultate::Hard)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numerale
