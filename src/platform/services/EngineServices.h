#pragma once

#include <memory>

#include "platform/services/AudioOutput.h"
#include "platform/services/DeviceState.h"
#include "platform/services/HostActivity.h"
#include "platform/services/LogPrinter.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/TextMetrics.h"
#include "platform/services/TextToSpeech.h"

namespace numerale {

// What the engine reaches the device through; each backend (headless, browser) supplies its own.
struct EngineServices {
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<PreferenceStore> preferenceStore;
    std::unique_ptr<DeviceState> device;
    std::unique_ptr<TextToSpeech> speech;
    std::unique_ptr<HostActivity> host;
    std::unique_ptr<TextMetrics> textMetrics;
    // Where the debug log's lines are printed; none prints nothing.
    LogPrinter logPrinter;
};

}  // namespace numerale
