#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace numerale {

// What an object is to a screen reader, where its texts and controls do not say it: a role ("list",
// "listitem", "dialog", "heading"), a name, a heading's level (screen readers list a screen's headings by
// it: 1 for the screen's title), and whether its text is announced each time it is shown to the eye or
// changes while shown (a title that the learner is asked about).
class Accessible : public ComponentOf<Accessible> {
  public:
    std::string role;
    std::string name;
    int32_t level = 0;  // none
    bool announce = false;

    void describe(SnapshotNode& node) const override;
};

}  // namespace numerale
