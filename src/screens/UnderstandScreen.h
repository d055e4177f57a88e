#pragma once

namespace numerale {

class Engine;
struct Practice;

// "intelege": the item's words heard, read or both, and its written form picked among the answer buttons.
void buildUnderstandScreen(Engine& engine, Practice& practice);

}  // namespace numerale
