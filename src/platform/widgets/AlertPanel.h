#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// A panel that tells the learner something: each time it is shown it gives its message and the caption of its
// button their texts (keys of the interface's catalog, written in the language the app speaks), and `close`
// shrinks it away with a bounce, then hides it. `open` shows it, growing with a bounce.
class AlertPanel : public Component {
  public:
    static constexpr float kCloseSeconds = 0.4f;

    ComponentRef<Label> messageLabel;
    ComponentRef<Label> buttonLabel;

    static constexpr float kOpenSeconds = 0.4f;

    void onEnable() override;
    void open();
    void close();
    void remapReferences(ReferenceRemap& remap) override;

  protected:
    AlertPanel(std::string_view message, std::string_view buttonCaption)
        : message_(message), buttonCaption_(buttonCaption) {}
    // A panel whose message changes: the one it gives from now on, at once if it is shown.
    void setMessage(std::string_view message);

  private:
    std::string message_;
    std::string buttonCaption_;
};

}  // namespace numerale
