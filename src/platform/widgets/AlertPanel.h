#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// A panel that tells the learner something: each time it is shown it gives its message and the caption of its
// button their texts (captions with diacritics, from code), and `Close` shrinks it away with a bounce, then
// hides it.
class AlertPanel : public Component {
  public:
    static constexpr float kCloseSeconds = 0.4f;

    ComponentRef<Label> msg;
    ComponentRef<Label> btn;

    void onEnable() override;
    void Close();
    void remapReferences(ReferenceRemap& remap) override;

  protected:
    AlertPanel(std::string_view message, std::string_view buttonCaption)
        : message_(message), buttonCaption_(buttonCaption) {}

  private:
    std::string message_;
    std::string buttonCaption_;
};

}  // namespace numerale
