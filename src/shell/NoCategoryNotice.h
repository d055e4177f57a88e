#pragma once

#include <string_view>

#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The notice shown when a level is started with no category selected: sets its texts each time it is
// shown, and closes itself.
class NoCategoryNotice : public ComponentOf<NoCategoryNotice, AlertPanel> {
  public:
    static constexpr std::string_view kMessage = "Trebuie să selectezi cel puțin o categorie.";
    static constexpr std::string_view kButtonCaption = "Am înțeles";

    NoCategoryNotice() : ComponentOf(kMessage, kButtonCaption) {}
};

}  // namespace numerale
