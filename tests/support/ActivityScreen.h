#pragma once

#include <string>
#include <vector>

#include "activities/ExerciseActivity.h"
#include "platform/engine/Engine.h"
#include "progress/LivesController.h"
#include "screens/ExerciseParts.h"

namespace numerale {

// Parts of the activity screens for tests, built by the app's own functions on a canvas "Canvas" of their
// own. The frame around them is left out, so that nothing covers the screen, clicks or plays music: no sound
// object, no fade panel, no top bar; the summary's way to the menu leads nowhere.

// The row of hearts "Lives" built from the template "Heart", and the summary "Stats" (at scale 0) that the
// last loss shows, with its labels "TimpTotal", "NrItemi" and "TimpMediu" and its list "Rows" of category
// rows made from "RowA" and "RowB".
LivesController& addLivesAndSummary(const ObjectRef& canvas, Practice& practice);
// A screen of those alone, on a canvas.
void buildLivesAndSummaryScreen(Engine& engine, Practice& practice);

// What the understanding and writing screens share on their canvas: the generator (made first, so that it
// starts first), the hearts and the title "Title" at scale 0.
parts::ExerciseScreen addExerciseParts(Engine& engine, Practice& practice);
// Gives the activity those parts as the app does: its sounds, the summary, and the buttons "Repeat" and
// "ShowWords" (hidden) in the row "ItemControls".
void wireExerciseParts(ExerciseActivity& activity, const parts::ExerciseScreen& screen);

// What the summary's list of missed items on the canvas "Canvas" shows on its page, open or not: each row as
// "written | words | given", or the line that says nothing was missed.
std::vector<std::string> mistakesShown(Engine& engine);

}  // namespace numerale
