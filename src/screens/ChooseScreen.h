#pragma once

namespace numerale {

class Engine;

// The first screen: the three activities, the settings and the sound object.
void buildChooseScreen(Engine& engine);

}  // namespace numerale
