#include "platform/services/web/WebServices.h"

#include <emscripten/emscripten.h>

#include "platform/services/web/WebAudioOutput.h"
#include "platform/services/web/WebDeviceState.h"
#include "platform/services/web/WebHostActivity.h"
#include "platform/services/web/WebPreferenceStore.h"
#include "platform/services/web/WebTextMetrics.h"
#include "platform/services/web/WebTextToSpeech.h"

namespace numerale {
namespace {

EM_JS(void, hostLog, (int error, const char* text), { numeraleHost.log(!!error, UTF8ToString(text)); });

}  // namespace

EngineServices webServices() {
    EngineServices services;
    services.audio = std::make_unique<WebAudioOutput>();
    services.preferenceStore = std::make_unique<WebPreferenceStore>();
    services.device = std::make_unique<WebDeviceState>();
    services.speech = std::make_unique<WebTextToSpeech>();
    services.host = std::make_unique<WebHostActivity>();
    services.textMetrics = std::make_unique<WebTextMetrics>();
    services.logPrinter = [](const LogLine& line) { hostLog(line.error ? 1 : 0, line.text.c_str()); };
    return services;
}

}  // namespace numerale
