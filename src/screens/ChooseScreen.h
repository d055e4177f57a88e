#pragma once

#include "platform/engine/Engine.h"

namespace numerale {

// The first screen: the three activities, the settings and the sound object.
void buildChooseScreen(Engine& engine);

}  // namespace numerale
