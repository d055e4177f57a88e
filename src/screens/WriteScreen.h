#pragma once

namespace numerale {

class Engine;

// "scrie": the item's words heard, read or both, and its written form typed on the on-screen keyboard.
void buildWriteScreen(Engine& engine);

}  // namespace numerale
