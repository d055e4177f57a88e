#pragma once

namespace numerale {

class Engine;
struct Practice;

// "MainMenu", the set-up of a level: the categories with their difficulties, the mode, the number of answer
// buttons and of lives, and the start.
void buildMainMenuScreen(Engine& engine, Practice& practice);

}  // namespace numerale
