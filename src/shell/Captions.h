#pragma once

#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// Sets a caption from code; a label that is gone is left alone.
inline void setCaption(const ComponentRef<Label>& label, std::string_view text) {
    if (Label* shown = label.get()) shown->text = text;
}

}  // namespace numerale
