#pragma once

namespace numerale {

class Engine;
struct Practice;

// The first screen: the three activities, the settings and the sound object.
void buildChooseScreen(Engine& engine, Practice& practice);

}  // namespace numerale
