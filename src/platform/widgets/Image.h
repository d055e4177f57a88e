#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace numerale {

// A coloured shape ("rect", "circle", or the name of a picture the backend draws). It blocks the pointer by
// default, so that it covers what lies beneath.
class Image : public ComponentOf<Image> {
  public:
    Color color{1, 1, 1, 1};
    std::string shape = "rect";
    bool blocksPointer = true;

    PointerRole pointerRole() const override {
        return blocksPointer ? PointerRole::Blocks : PointerRole::None;
    }
    void describe(SnapshotNode& node) const override;
};

}  // namespace numerale
