#pragma once

#include "platform/engine/Engine.h"

namespace numerale {

// "vorbeste": the item's written form shown and its words spoken; the learner says it while holding the
// speech button.
void buildSpeakScreen(Engine& engine);

}  // namespace numerale
