#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string_view>

#include "QuietServices.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "screens/AppScreens.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Longer than a screen change takes: the cover, the load and the uncovering.
constexpr int kTransitionFrames = 60;

// The control of this name pressed and released at the centre of where it was drawn.
void tap(Engine& engine, std::string_view name) {
    const SnapshotNode* shown = engine.snapshot().find(name);
    if (shown == nullptr) return;
    engine.pointerPress(0, shown->bounds.center());
    engine.pointerRelease(0, shown->bounds.center());
}

// The longest frame, in seconds, of the screen change that a tap on `name` starts, from the frame that takes
// the tap on.
double longestFrameAfterTap(Engine& engine, std::string_view name) {
    double longest = 0;
    tap(engine, name);
    for (int frame = 0; frame < kTransitionFrames; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        engine.step(kFrame);
        longest = std::max(longest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    return longest;
}

// The first activity's screen built from its set-up screen and back (its arrow ends the level with the
// summary, whose "Meniu" goes back), again and again: each iteration's time is the longest frame of the
// change into the activity, the frame that builds its screen or the next, which starts it.
void BM_ActivityScreenChange(benchmark::State& state) {
    Practice practice;
    Engine engine(quietServices());
    engine.setScreenSize({360, 640});
    AppScreens::registerAll(engine, practice);
    engine.loadScreen(AppScreens::kFirst);
    for (int frame = 0; frame < kTransitionFrames; ++frame) engine.step(kFrame);
    longestFrameAfterTap(engine, "Intelege");
    for (auto _ : state) {
        state.SetIterationTime(longestFrameAfterTap(engine, "Start"));
        const bool shown = engine.currentScreenName() == ScreenNames::understanding;
        longestFrameAfterTap(engine, "Back");
        longestFrameAfterTap(engine, "Menu");
        if (!shown || engine.currentScreenName() != ScreenNames::setUp) {
            state.SkipWithError("the round from the set-up screen to the activity and back did not happen");
            break;
        }
    }
    state.counters["objects"] = static_cast<double>(engine.snapshot().nodes.size());
}
BENCHMARK(BM_ActivityScreenChange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numerale
