#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// One heart of the lives row: full while `full` has scale 1, popped at scale 0.
class Heart : public ComponentOf<Heart> {
  public:
    static constexpr float kTransitionSeconds = 0.3f;

    ObjectRef full;

    void pop();

    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
