#pragma once

#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The instruction beside the speech button, with its diacritics.
class DiacriticeBtn : public ComponentOf<DiacriticeBtn> {
  public:
    static constexpr std::string_view kCaption = "Ține apăsat și vorbește";

    ComponentRef<Label> msg;

    void start() override {
        if (Label* caption = msg.get()) caption->text = kCaption;
    }
    void remapReferences(ReferenceRemap& remap) override { remap(msg); }
};

}  // namespace numerale
