#pragma once

#include <span>

#include "content/Categories.h"

namespace numerale {

class Engine;
struct Practice;

// "MainMenu", the set-up of a level: the categories with their difficulties, the mode, the number of answer
// buttons and of lives, and the start.
void buildMainMenuScreen(Engine& engine, Practice& practice);
// The same with the rows of `categories` in the table's place, as many as there are.
void buildMainMenuScreen(Engine& engine, Practice& practice, std::span<const Category> categories);

}  // namespace numerale
