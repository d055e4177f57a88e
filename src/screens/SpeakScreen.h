#pragma once

#include "activities/SpeakingActivity.h"
#include "screens/LevelParts.h"

namespace numerale {

class Engine;
struct Practice;

// "vorbeste": the item's written form shown and its words spoken; the learner says it while holding the
// speech button.
void buildSpeakScreen(Engine& engine, Practice& practice);

namespace parts {

// What the speaking screen holds on its frame's canvas, the microphone's dialog aside: the bridge with its
// sounds, the card of the item, the hint, the speech button with its halo and marks, what was heard, the
// controls and the summary.
SpeakingActivity& addSpeakingParts(const ActivityFrame& frame);

}  // namespace parts
}  // namespace numerale
