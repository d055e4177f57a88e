#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace numerale {

struct Practice;

// On the set-up screen of the written activity, removes the controls that do not apply to it: the number
// of answer buttons and the rows of the categories it cannot ask.
class WritingSetUp : public ComponentOf<WritingSetUp> {
  public:
    explicit WritingSetUp(Practice& practice) : practice_(&practice) {}

    ObjectRef answerButtonsRow;
    std::vector<ObjectRef> unwritableRows;

    void awake() override;
    void remapReferences(ReferenceRemap& remap) override;

  private:
    Practice* practice_;
};

}  // namespace numerale
