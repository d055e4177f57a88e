#pragma once

namespace numerale {

class Engine;

// "MainMenu", the set-up of a level: the categories with their difficulties, the mode, the number of answer
// buttons and of lives, and the start.
void buildMainMenuScreen(Engine& engine);

}  // namespace numerale
