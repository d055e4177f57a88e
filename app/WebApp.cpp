// The program's entry points for the page (web/host.js): start the app, run a frame and give back what it
// changed, and hand over the page's input. The engine lives here, the one instance of the app in the page.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/layout/SnapshotJson.h"
#include "platform/services/web/WebHostActivity.h"
#include "platform/services/web/WebServices.h"
#include "screens/AppScreens.h"

namespace {

std::unique_ptr<numerale::Engine> app;
numerale::WebHostActivity* host = nullptr;  // the engine's, for its posted tasks
std::string lastChanges;                    // kept until the next call, while the page reads it

const char* changes() {
    lastChanges = numerale::SnapshotJson::changes(app->snapshot());
    return lastChanges.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* numerale_start(float width, float height, double seed) {
    numerale::EngineServices services = numerale::webServices();
    host = static_cast<numerale::WebHostActivity*>(services.host.get());
    app = std::make_unique<numerale::Engine>(std::move(services), static_cast<uint64_t>(seed));
    app->setScreenSize({width, height});
    // Everything the page changes reaches the app as input for its next frame.
    app->setKeepsSnapshotWhenQuiet(true);
    numerale::AppScreens::registerAll(*app);
    app->loadScreen(numerale::AppScreens::kFirst);
    return changes();
}

EMSCRIPTEN_KEEPALIVE const char* numerale_frame(float seconds) {
    host->runPostedTasks();
    app->step(seconds);
    return changes();
}

// kind: 0 press, 1 move, 2 release, 3 cancel.
EMSCRIPTEN_KEEPALIVE void numerale_pointer(int kind, int pointer, float x, float y) {
    const numerale::Vec2 at{x, y};
    switch (kind) {
        case 0:
            app->pointerPress(pointer, at);
            break;
        case 1:
            app->pointerMove(pointer, at);
            break;
        case 2:
            app->pointerRelease(pointer, at);
            break;
        default:
            app->pointerCancel(pointer);
            break;
    }
}

// The keyboard on the control whose id is `index`.`generation`: kind 0 press, 1 release, 2 adjust by `steps`.
EMSCRIPTEN_KEEPALIVE void numerale_key(int kind, uint32_t index, uint32_t generation, int steps) {
    const numerale::ObjectId control{{index, generation}};
    if (kind == 0) {
        app->keyPress(control);
    } else if (kind == 1) {
        app->keyRelease(control);
    } else {
        app->keyAdjust(control, steps);
    }
}

EMSCRIPTEN_KEEPALIVE void numerale_message(const char* object, const char* method, const char* text) {
    app->deliverHostMessage(object, method, text);
}

EMSCRIPTEN_KEEPALIVE void numerale_focus(int focused) { app->notifyFocus(focused != 0); }

EMSCRIPTEN_KEEPALIVE void numerale_pause(int paused) { app->notifyPause(paused != 0); }

EMSCRIPTEN_KEEPALIVE void numerale_quit() { app->notifyQuit(); }

}  // extern "C"
