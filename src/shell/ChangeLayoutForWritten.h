#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// On the set-up screen of the written activity, removes the controls that do not apply to it: the number
// of answer buttons and the ordinals category.
class ChangeLayoutForWritten : public ComponentOf<ChangeLayoutForWritten> {
  public:
    ObjectRef nrAlegeri;
    ObjectRef ordinale;

    void awake() override;
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
