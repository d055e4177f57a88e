#pragma once

#include <string_view>

#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The notice shown when a level is started with no category selected: sets its texts each time it is
// shown, and closes itself.
class NoCategoryNotice : public ComponentOf<NoCategoryNotice, AlertPanel> {
  public:
    // Their texts' keys in the interface's catalog.
    static constexpr std::string_view kMessage = "setUp.noCategory";
    static constexpr std::string_view kButtonCaption = "common.understood";

    NoCategoryNotice() : ComponentOf(kMessage, kButtonCaption) {}
};

}  // namespace numerale
