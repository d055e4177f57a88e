#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/AudioSource.h"

namespace numerale {

// A category's on/off control on the set-up screen. Selecting it opens the category's options (with its
// difficulty selector) and adds the category to the level; deselecting closes them and removes it, score
// and all.
class CategController : public ComponentOf<CategController> {
  public:
    std::string categ;  // the category key
    ObjectRef middle;   // the options, shown while selected
    ObjectRef panel;    // the closed face, shrunk away while selected
    float animTime = 0.4f;
    ComponentRef<AudioSource> source;  // the click of "SFX"

    void start() override;
    // The control's new state: true when selected.
    void Toggle(bool mode);
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void open();
    void close();
};

}  // namespace numerale
