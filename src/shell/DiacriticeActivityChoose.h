#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The captions of the activity-choice controls, which carry Romanian diacritics.
class DiacriticeActivityChoose : public ComponentOf<DiacriticeActivityChoose> {
  public:
    ComponentRef<Label> vorbeste;
    ComponentRef<Label> intelege;

    void start() override;
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
