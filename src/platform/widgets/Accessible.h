#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace numerale {

// What an object is to a screen reader, where its texts and controls do not say it: a role ("list",
// "listitem", "dialog", "heading"), a name, and whether its text is announced each time it is shown to the
// eye or changes while shown (a title that the learner is asked about).
class Accessible : public ComponentOf<Accessible> {
  public:
    std::string role;
    std::string name;
    bool announce = false;

    void describe(SnapshotNode& node) const override;
};

}  // namespace numerale
