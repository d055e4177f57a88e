#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/HorizontalLayout.h"
#include "progress/LevelFinisher.h"

namespace numerale {

// The row of hearts, one per life. Each loss pops the last full heart; the loss that leaves none ends the
// level with the summary. To screen readers the row says how many lives are left ("Vieți: 4 din 5"), when
// the row is described to them (an Accessible on `container`).
class LivesController : public ComponentOf<LivesController> {
  public:
    // Above this many lives the row sizes the hearts to fit.
    static constexpr int32_t kLivesThatFitUnscaled = 5;

    ObjectRef heart;  // template; each copy carries a HeartController
    ObjectRef container;
    ComponentRef<LevelFinisher> finisher;
    std::vector<ObjectRef> hearts;
    int32_t indexer = -1;  // the last full heart; below 0 when no life is left
    ComponentRef<HorizontalLayout> layoutGroup;

    // Builds the full row.
    void start() override;
    void loseLife();
    bool hasLivesLeft() const { return indexer >= 0; }
    // What screen readers are told of the row.
    std::string spokenName() const;

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void nameForScreenReaders();
};

}  // namespace numerale
