#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// Turns a decoration continuously about the axis perpendicular to the screen; a positive speed turns it
// counter-clockwise.
class Spinner : public ComponentOf<Spinner> {
  public:
    float speed = 1.0f;  // degrees per second

    void update() override;
};

}  // namespace numerale
