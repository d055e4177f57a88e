#pragma once

#include <string>

#include "platform/Component.h"

namespace numerale {

// A text label.
class Label : public ComponentOf<Label> {
  public:
    std::string text;
    float fontSize = 40.0f;
    Color color{0, 0, 0, 1};
    bool catchesPointer = false;

    // The preferred size of the text, from the backend's text metrics.
    float preferredWidth() const;
    float preferredHeight() const;

    PointerRole pointerRole() const override {
        return catchesPointer ? PointerRole::Catches : PointerRole::None;
    }
    void describe(SnapshotNode& node) const override;
};

}  // namespace numerale
