#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/HorizontalLayout.h"
#include "progress/LevelSummary.h"

namespace numerale {

struct Practice;

// The row of hearts, one per life. Each loss pops the last full heart; the loss that leaves none ends the
// level with the summary. To screen readers the row says how many lives are left ("Vieți: 4 din 5"), when
// the row is described to them (an Accessible on `row`).
class LivesController : public ComponentOf<LivesController> {
  public:
    explicit LivesController(Practice& practice) : practice_(&practice) {}

    // Above this many lives the row sizes the hearts to fit.
    static constexpr int32_t kLivesThatFitUnscaled = 5;

    ObjectRef heartTemplate;  // each copy carries a Heart
    ObjectRef row;
    ComponentRef<LevelSummary> summary;
    std::vector<ObjectRef> hearts;
    int32_t lastFullHeart = -1;  // the last full heart; below 0 when no life is left
    ComponentRef<HorizontalLayout> rowLayout;

    // Builds the full row.
    void start() override;
    void loseLife();
    bool hasLivesLeft() const { return lastFullHeart >= 0; }
    // What screen readers are told of the row.
    std::string spokenName() const;

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void nameForScreenReaders();
    Practice* practice_;
};

}  // namespace numerale
