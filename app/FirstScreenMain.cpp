// The build's writer of the page's first screen (web/build-first-screen.mjs): the app started once per
// language of the interface, as the page starts it on a first visit (nothing stored, the stage 360 × 640
// units, as web/host.js sizes it), and its first snapshot printed as the page's program gives it to the
// renderer, one line of JSON a language: {"language":"ro","changes":{...}}.

#include <cstdio>
#include <string>
#include <vector>

#include "AppStart.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/layout/SnapshotJson.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/text/Catalog.h"

namespace {

// The first screen's changes for a browser that reads `language` and a device that chose none.
std::string firstScreenIn(std::string_view language) {
    numerale::EngineServices services = numerale::headlessServices();
    services.logPrinter = {};
    static_cast<numerale::HeadlessDeviceState&>(*services.device)
        .setPreferredLanguages({std::string(language)});
    numerale::Practice practice;
    numerale::Engine engine(std::move(services));
    numerale::buildFirstScreen(engine, practice, {360.0f, 640.0f});
    engine.startBuiltScreen();
    return numerale::SnapshotJson::changes(engine.snapshot());
}

}  // namespace

int main() {
    for (const numerale::Catalog& catalog : numerale::Languages::all()) {
        const std::string line = "{\"language\":\"" + std::string(catalog.code()) +
                                 "\",\"changes\":" + firstScreenIn(catalog.code()) + "}\n";
        std::fputs(line.c_str(), stdout);
    }
    return 0;
}
