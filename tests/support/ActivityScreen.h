#pragma once

#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "progress/LivesController.h"

namespace numerale {

// Pieces of the activity screens for tests, laid out as the screens lay them out.

Label& addLabel(Engine& engine, const ObjectRef& parent, const char* name, const char* caption);

// The row of lives "Lives" built from the template "Heart", and the summary panel "Stats" (at scale 0) with
// its labels "TimpTotal", "NrItemi" and "TimpMediu" and its list "Rows" of category rows made from "RowA" and
// "RowB"; the summary component sits on "Finisher".
LivesController& addLivesAndSummary(Engine& engine, const ObjectRef& canvas);

}  // namespace numerale
