#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The caption of the set-up screen's lives slider, which carries Romanian diacritics.
class DiacriticeOptions : public ComponentOf<DiacriticeOptions> {
  public:
    ComponentRef<Label> msg;

    void start() override;
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
