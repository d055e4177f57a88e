#pragma once

#include "progress/LevelFinisher.h"
#include "progress/LivesController.h"
#include "shell/SceneLoader.h"

namespace numerale {

// The parts of a level that the activity screens share.
namespace parts {

// The row of hearts, `fromTop` below the screen's top.
LivesController& addLives(const ObjectRef& canvas, float fromTop);
// The end-of-level summary, closed until the level ends, over the whole screen once it is shown: times,
// items and a row of stars per category, and controls to play again, see the chart or go back to the menu.
LevelFinisher& addSummary(const ObjectRef& canvas, const ComponentRef<SceneLoader>& loader);

}  // namespace parts
}  // namespace numerale
