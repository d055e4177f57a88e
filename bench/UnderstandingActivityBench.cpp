#include <benchmark/benchmark.h>

#include <vector>

#include "QuietServices.h"
#include "activities/ItemSource.h"
#include "activities/UnderstandingActivity.h"
#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessAudioOutput.h"
#include "platform/services/headless/HeadlessTextToSpeech.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/VerticalLayout.h"

namespace numerale {
namespace {

// What a turn needs: the generator, the title, the answer buttons; no lives row, since nothing is lost.
void buildTurnScreen(Engine& engine, Practice& practice) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    ItemSource& generator = engine.createObject("Generator", canvas).addComponent<ItemSource>(practice);
    Label& title = engine.createObject("Title", canvas).addComponent<Label>();
    const ObjectRef answers = engine.createObject("Answers", canvas);
    answers.addComponent<VerticalLayout>();
    const ObjectRef answer = engine.createObject("Answer", canvas);
    answer.setActive(false);
    answer.addComponent<Button>();
    engine.createObject("Caption", answer).addComponent<Label>();

    UnderstandingActivity& activity =
        engine.createObject("Manager", canvas).addComponent<UnderstandingActivity>(practice);
    activity.buttonTemplates = {answer};
    activity.buttonContainer = answers;
    activity.items = generator;
    activity.title = title;
    activity.source = activity.object().addComponent<AudioSource>();
}

// The keys of every row of the category table.
std::vector<std::string_view> everyCategory() {
    std::vector<std::string_view> keys;
    for (const Category& category : Categories::all()) keys.push_back(category.key);
    return keys;
}

// One whole turn, `nextTurn()` with the argument's number of buttons; between turns a frame runs and the
// recording services are emptied, outside the timing, as the learner's pick would come frames later.
void BM_UnderstandingTurn(benchmark::State& state, const std::vector<std::string_view>& keys,
                          Difficulty difficulty) {
    Practice practice;
    practice.answerButtons = static_cast<int32_t>(state.range(0));
    practice.levelLength = kWithoutEnd;
    practice.mode = Mode::Both;
    practice.difficulties.fill(difficulty);
    for (const std::string_view key : keys) practice.scores.add(key, CategoryScore(0, 0));
    Engine engine(quietServices(), 99);
    engine.log().setPrinter({});
    engine.registerScreen("intelege", [&practice](Engine& host) { buildTurnScreen(host, practice); });
    engine.loadScreen("intelege");
    UnderstandingActivity& activity = *engine.find("Manager").getComponent<UnderstandingActivity>();
    for (auto _ : state) {
        activity.nextTurn();
        state.PauseTiming();
        engine.step(1.0f / 60.0f);
        static_cast<HeadlessTextToSpeech&>(engine.speech()).clear();
        static_cast<HeadlessAudioOutput&>(engine.audio()).clear();
        state.ResumeTiming();
    }
}

// 8 buttons on the smallest pool need all nine Roman numerals every turn; 12 cannot be filled, so every turn
// spends its whole budget of fruitless draws.
BENCHMARK_CAPTURE(BM_UnderstandingTurn, SmallPool_RomaneEasy, std::vector<std::string_view>{"Romane"},
                  Difficulty::Easy)
    ->Arg(8)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnderstandingTurn, LargePool_AllCategoriesHard, everyCategory(), Difficulty::Hard)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numerale
