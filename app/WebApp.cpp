// The program's entry points for the page (web/host.js): start the app, run a frame and give back what it
// changed, and hand over the page's input. The engine lives here, the one instance of the app in the page.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/layout/SnapshotJson.h"
#include "platform/engine/layout/SnapshotMoves.h"
#include "platform/services/web/WebHostActivity.h"
#include "platform/services/web/WebPreferenceStore.h"
#include "platform/services/web/WebServices.h"
#include "screens/AppScreens.h"

namespace {

// The app in the page: the practice its screens share, and the engine that runs them (made after the
// practice, and gone before it).
struct App {
    App(numerale::EngineServices services, uint64_t seed) : engine(std::move(services), seed) {}
    numerale::Practice practice;
    numerale::Engine engine;
};

std::unique_ptr<App> app;
numerale::WebHostActivity* host = nullptr;      // the engine's, for its posted tasks
numerale::WebPreferenceStore* store = nullptr;  // the engine's, for the page's answers to its updates
// What the last call changed, kept until the next one while the page reads it: the moves as numbers, the rest
// as text. Null when nothing changed, so that the page of a frame at rest asks no more.
numerale::SnapshotMoves lastMoves;
std::string lastChanges;

const char* changes() {
    const numerale::Snapshot& shown = app->engine.snapshot();
    lastMoves.take(shown);
    lastChanges = numerale::SnapshotJson::changes(shown, numerale::SnapshotJson::Moves::LeftOut);
    return lastChanges.empty() && lastMoves.placements().empty() ? nullptr : lastChanges.c_str();
}

}  // namespace

extern "C" {

// The start in two calls, each in a task of its own: the first screen is built, then started and shown.
EMSCRIPTEN_KEEPALIVE void numerale_start(float width, float height, double seed) {
    numerale::EngineServices services = numerale::webServices();
    host = static_cast<numerale::WebHostActivity*>(services.host.get());
    store = static_cast<numerale::WebPreferenceStore*>(services.preferenceStore.get());
    app = std::make_unique<App>(std::move(services), static_cast<uint64_t>(seed));
    app->engine.setScreenSize({width, height});
    // Everything the page changes reaches the app as input for its next frame.
    app->engine.setKeepsSnapshotWhenQuiet(true);
    numerale::AppScreens::registerAll(app->engine, app->practice);
    app->engine.buildScreen(numerale::AppScreens::firstScreen(app->engine, app->practice));
}

EMSCRIPTEN_KEEPALIVE const char* numerale_show_first_screen() {
    app->engine.startBuiltScreen();
    return changes();
}

EMSCRIPTEN_KEEPALIVE const char* numerale_frame(float seconds) {
    host->runPostedTasks();
    store->runFinished();
    app->engine.step(seconds);
    return changes();
}

// The moves of the last call's changes: how many, and where they start (nine 32-bit words each, as
// MovedPlacement lays them out).
EMSCRIPTEN_KEEPALIVE uint32_t numerale_moved_count() {
    return static_cast<uint32_t>(lastMoves.placements().size());
}
EMSCRIPTEN_KEEPALIVE const numerale::MovedPlacement* numerale_moved() {
    return lastMoves.placements().data();
}

// The page inside the transaction of the store's update `id`: the text stored now, `length` bytes at `text`
// (`present` 0 when nothing is stored). Answers where the program's answer lies, as four 32-bit words
// (WebPreferenceStore::ChangeAnswer), until the next call.
EMSCRIPTEN_KEEPALIVE const uint32_t* numerale_store_change(uint32_t id, const char* text, uint32_t length,
                                                           int present) {
    std::optional<std::string> stored;
    if (present != 0) stored.emplace(text, length);
    return store->change(id, stored).data();
}

// How the update `id` ended: 0 done, 1 the store full, 2 refused, 3 held by a newer version of the app.
EMSCRIPTEN_KEEPALIVE void numerale_store_finished(uint32_t id, int outcome) {
    constexpr std::array kOutcomes{numerale::UpdateOutcome::Done, numerale::UpdateOutcome::Full,
                                   numerale::UpdateOutcome::Refused, numerale::UpdateOutcome::Superseded};
    const bool known = outcome >= 0 && static_cast<size_t>(outcome) < kOutcomes.size();
    store->finish(id, known ? kOutcomes[static_cast<size_t>(outcome)] : numerale::UpdateOutcome::Refused);
}

// kind: 0 press, 1 move, 2 release, 3 cancel.
EMSCRIPTEN_KEEPALIVE void numerale_pointer(int kind, int pointer, float x, float y) {
    const numerale::Vec2 at{x, y};
    switch (kind) {
        case 0:
            app->engine.pointerPress(pointer, at);
            break;
        case 1:
            app->engine.pointerMove(pointer, at);
            break;
        case 2:
            app->engine.pointerRelease(pointer, at);
            break;
        default:
            app->engine.pointerCancel(pointer);
            break;
    }
}

// The keyboard on the control whose id is `index`.`generation`: kind 0 press, 1 release, 2 adjust by `steps`.
EMSCRIPTEN_KEEPALIVE void numerale_key(int kind, uint32_t index, uint32_t generation, int steps) {
    const numerale::ObjectId control{{index, generation}};
    if (kind == 0) {
        app->engine.keyPress(control);
    } else if (kind == 1) {
        app->engine.keyRelease(control);
    } else {
        app->engine.keyAdjust(control, steps);
    }
}

EMSCRIPTEN_KEEPALIVE void numerale_message(const char* object, const char* method, const char* text) {
    app->engine.deliverHostMessage(object, method, text);
}

EMSCRIPTEN_KEEPALIVE void numerale_focus(int focused) { app->engine.notifyFocus(focused != 0); }

EMSCRIPTEN_KEEPALIVE void numerale_pause(int paused) { app->engine.notifyPause(paused != 0); }

EMSCRIPTEN_KEEPALIVE void numerale_quit() { app->engine.notifyQuit(); }

// The browser compiles each function of the program the first time it runs, which makes the first frame of
// an activity, where its items are first drawn, many times slower than the next. Called while the page is
// idle, one category a call (`step` from 0), this draws the category's items at each difficulty and reads
// them back as an answer would be heard, from a random source of its own: nothing of the app changes.
// Answers whether a category remains for a next step.
EMSCRIPTEN_KEEPALIVE int numerale_warm_up(int step) {
    const auto& categories = numerale::Categories::all();
    if (step < 0 || static_cast<size_t>(step) >= categories.size()) return 0;
    const numerale::Category& category = categories[static_cast<size_t>(step)];
    numerale::RandomSource random(static_cast<uint64_t>(step));
    constexpr std::array kDifficulties{numerale::Difficulty::Easy, numerale::Difficulty::Medium,
                                       numerale::Difficulty::Hard};
    for (const numerale::Difficulty difficulty : kDifficulties) {
        const numerale::ExerciseItem item = category.build(random, category.rangeAt(difficulty), difficulty);
        (void)item.wordsAloud();
        (void)item.writtenShown();
        if (category.heard != nullptr) (void)category.heard(item.spoken);
    }
    return static_cast<size_t>(step) + 1 < categories.size() ? 1 : 0;
}

}  // extern "C"
