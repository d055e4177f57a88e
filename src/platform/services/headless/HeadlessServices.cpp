#include "platform/services/headless/HeadlessServices.h"

#include "platform/services/headless/HeadlessAudioOutput.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/services/headless/HeadlessHostActivity.h"
#include "platform/services/headless/HeadlessPreferenceStore.h"
#include "platform/services/headless/HeadlessTextMetrics.h"
#include "platform/services/headless/HeadlessTextToSpeech.h"

namespace numerale {

EngineServices headlessServices() {
    EngineServices services;
    services.audio = std::make_unique<HeadlessAudioOutput>();
    services.preferenceStore = std::make_unique<HeadlessPreferenceStore>();
    services.device = std::make_unique<HeadlessDeviceState>();
    services.speech = std::make_unique<HeadlessTextToSpeech>();
    services.host = std::make_unique<HeadlessHostActivity>();
    services.textMetrics = std::make_unique<HeadlessTextMetrics>();
    services.logPrinter = standardErrorPrinter();
    return services;
}

}  // namespace numerale
