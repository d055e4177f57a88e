#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/AudioSource.h"

namespace numerale {

struct Practice;

// A category's on/off control on the set-up screen. Selecting it opens the category's options (with its
// difficulty selector) and adds the category to the level; deselecting closes them and removes it, score
// and all.
class CategorySwitch : public ComponentOf<CategorySwitch> {
  public:
    explicit CategorySwitch(Practice& practice) : practice_(&practice) {}

    std::string key;       // the category's
    ObjectRef options;     // shown while selected
    ObjectRef closedFace;  // shrunk away while selected
    float openSeconds = 0.4f;
    ComponentRef<AudioSource> click;  // the sound object's

    void start() override;
    // The control's new state: true when selected.
    void setSelected(bool selected);
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void open();
    void close();
    Practice* practice_;
};

}  // namespace numerale
