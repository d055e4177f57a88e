#pragma once

namespace numerale {

class Engine;
struct Practice;

// The learner's progress across days, from the first screen: the items due for review and, per category,
// each day's answers and share right at the first try.
void buildProgressScreen(Engine& engine, Practice& practice);

}  // namespace numerale
