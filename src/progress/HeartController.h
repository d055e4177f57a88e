#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// One heart of the lives row: full while `heartFull` has scale 1, popped at scale 0.
class HeartController : public ComponentOf<HeartController> {
  public:
    static constexpr float kTransitionSeconds = 0.3f;

    ObjectRef heartFull;

    void popHeart();

    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
