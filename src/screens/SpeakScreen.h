#pragma once

namespace numerale {

class Engine;

// "vorbeste": the item's written form shown and its words spoken; the learner says it while holding the
// speech button.
void buildSpeakScreen(Engine& engine);

}  // namespace numerale
