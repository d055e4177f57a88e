#pragma once

namespace numerale {

class Engine;
struct Practice;

// "scrie": the item's words heard, read or both, and its written form typed on the on-screen keyboard.
void buildWriteScreen(Engine& engine, Practice& practice);

}  // namespace numerale
