#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// Two captions of the set-up screen that carry Romanian diacritics: the lives slider's and the fractions
// category's (display text only: the category's key stays "Fractii").
class DiacriticeOptions : public ComponentOf<DiacriticeOptions> {
  public:
    ComponentRef<Label> msg;
    ComponentRef<Label> fractii;

    void start() override;
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
