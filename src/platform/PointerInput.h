#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Ids.h"

namespace numerale {

class Component;
class Engine;
struct PointerEvent;

// Routes pointer input to components by hit testing the last frame's snapshot, topmost first. Hidden objects,
// objects scaled to zero and ignored components (buttons that are not interactable) are passed over. A press
// and a release over the same component make a click; a cancelled pointer counts as released without a click.
class PointerInput {
  public:
    struct Event {
        enum class Kind { Press, Move, Release, Cancel } kind;
        int32_t pointer;
        Vec2 position;
    };

    explicit PointerInput(Engine& engine) : engine_(engine) {}

    void handle(const Event& event);
    // The component that takes the pointer at a screen point, if any.
    Component* handlerAt(Vec2 position) const;
    // Before an object is hidden or destroyed, or a component disabled: whatever it holds pressed is released
    // (without a click) and whatever it hovers is exited, so that nothing stays pressed for ever.
    void releaseWithin(const std::vector<ObjectId>& objects);
    void releaseComponent(ComponentId component);

  private:
    struct PointerState {
        int32_t pointer;
        ComponentId pressed;
        ComponentId hovered;
    };

    PointerState& stateOf(int32_t pointer);
    void hover(PointerState& state, const PointerEvent& event);
    void release(PointerState& state, const PointerEvent& event, bool mayClick);
    void exitHover(PointerState& state, const PointerEvent& event);
    // Releases and exits, without a click, whatever `going` says is held or hovered.
    void letGo(const std::function<bool(const Component&)>& going);
    struct Hit {
        bool passedOver;
        Component* handler;  // none when the object only catches the pointer
    };
    Hit hitFrom(ObjectId id) const;

    Engine& engine_;
    std::vector<PointerState> pointers_;
};

}  // namespace numerale
