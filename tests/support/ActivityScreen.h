#pragma once

#include "activities/ExerciseActivity.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "progress/LevelFinisher.h"
#include "progress/LivesController.h"

namespace numerale {

// Pieces of the activity screens for tests, laid out as the screens lay them out.

Label& addLabel(Engine& engine, const ObjectRef& parent, const char* name, const char* caption);

// The row of lives "Lives" built from the template "Heart", and the summary panel "Stats" (at scale 0) with
// its labels "TimpTotal", "NrItemi" and "TimpMediu" and its list "Rows" of category rows made from "RowA" and
// "RowB"; the summary component sits on "Finisher".
LivesController& addLivesAndSummary(Engine& engine, const ObjectRef& canvas);
// The summary panel alone: "Stats" (at scale 0) with its three labels and its list "Rows", the summary
// component on "Finisher"; the caller gives it its row templates.
LevelFinisher& addSummaryPanel(Engine& engine, const ObjectRef& canvas);

// What the understanding and writing screens share: the generator "Generator" (made first, so that it starts
// first), the lives and the summary, the title "Title" at scale 0, the hidden "TextButton" and the
// "SoundButton".
struct ExerciseParts {
    NrGenerator* generator;
    LivesController* lives;
    Label* title;
    ObjectRef textButton;
    ObjectRef soundButton;
};
ExerciseParts addExerciseParts(Engine& engine, const ObjectRef& canvas);
// Gives the activity those parts, an audio source on its own object and the clips "wrong" and "right".
void wireExerciseParts(ExerciseActivity& activity, const ExerciseParts& parts);

}  // namespace numerale
