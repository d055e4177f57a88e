#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "QuietServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneTree.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace numerale {
namespace {

constexpr int kRows = 30;
constexpr int kCellsPerRow = 10;
constexpr int kTweens = 12;

// Some 340 objects: rows laid out by a horizontal layout, each cell an image with a label and a button.
void buildBusyScreen(Engine& engine) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    for (int row = 0; row < kRows; ++row) {
        const ObjectRef line = engine.createObject("Row" + std::to_string(row), canvas);
        line.setLayout(RectLayout::centred({1000, 60}, {0, 900.0f - 60.0f * static_cast<float>(row)}));
        line.addComponent<HorizontalLayout>().controlChildWidth = true;
        for (int cell = 0; cell < kCellsPerRow; ++cell) {
            const ObjectRef box = engine.createObject("Cell", line);
            box.addComponent<Image>().color = {0.2f, 0.4f, 0.8f, 1.0f};
            box.addComponent<Button>();
            const ObjectRef caption = engine.createObject("Caption", box);
            caption.setLayout(RectLayout::stretched());
            caption.addComponent<Label>().text = "Ș" + std::to_string(cell);
        }
    }
}

// The component that starts the tweens; it adds nothing to what is drawn.
class TweenOwner : public ComponentOf<TweenOwner> {};

// Tweens that never finish within the benchmark, so that a dozen run in every frame.
void startTweens(Engine& engine) {
    const ObjectRef canvas = engine.roots().front();
    const TweenOwner& owner = canvas.addComponent<TweenOwner>();
    for (int i = 0; i < kTweens; ++i) {
        const ObjectRef line = canvas.children()[static_cast<size_t>(i)];
        if (i % 2 == 0) {
            engine.tweens().scale(owner, line, {2, 2, 1}, 1e9f, Ease::OutBounce);
        } else {
            engine.tweens().fade(owner, line, 0.0f, 1e9f, Ease::InBack);
        }
    }
}

// The busy screen loaded, its tweens running and its first frame drawn.
void showBusyScreen(Engine& engine) {
    engine.registerScreen("busy", buildBusyScreen);
    engine.loadScreen("busy");
    startTweens(engine);
    engine.step(1.0f / 60.0f);
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine(quietServices());
    showBusyScreen(engine);
    for (auto _ : state) engine.step(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine.snapshot().nodes.size());
    state.counters["tweens"] = engine.tweens().running();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The layout pass and the snapshot with its changes, as each frame publishes them, on the same screen.
void BM_LayoutAndSnapshot(benchmark::State& state) {
    Engine engine(quietServices());
    showBusyScreen(engine);
    std::vector<DrawnObject> drawn;
    Snapshot previous = engine.snapshot();
    Snapshot next;
    for (auto _ : state) {
        LayoutPass::run(sceneTreeOf(engine), engine.screenSize(), drawn);
        next.retake(sceneTreeOf(engine), engine.frameCount(), drawn, previous);
        benchmark::DoNotOptimize(next.nodes.data());
        std::swap(next, previous);
    }
    state.counters["objects"] = static_cast<double>(previous.nodes.size());
}
BENCHMARK(BM_LayoutAndSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numerale
