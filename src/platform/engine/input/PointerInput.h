#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/layout/Geometry.h"

namespace numerale {

class Component;
struct PointerEvent;
struct SceneTree;
struct Snapshot;

// Routes pointer input to components by hit testing the last frame's snapshot, topmost first. Hidden objects
// and objects scaled to zero are passed over; an object that blocks the pointer gives its events to the
// nearest ancestor that receives them, or to nobody. A press and a release over the same component make a
// click; a cancelled pointer counts as released without a click. A pointer is tracked from its first event
// until it is released or cancelled, or until too many others came after it.
class PointerInput {
  public:
    struct Event {
        enum class Kind { Press, Move, Release, Cancel } kind;
        int32_t pointer;
        Vec2 position;
        // A press or release made at an object rather than at a point (a key on a focused control): the
        // object's own receiver gets it, when a tap at the object's centre would reach that receiver.
        ObjectId target{};
    };

    // The pointer of the keyboard, which presses the focused control.
    static constexpr int32_t kKeyboardPointer = -1;
    // More than the fingers, mouse and pen of any device. A host need not report the end of a pointer that
    // only moved (a mouse that left, a hovering pen); past this many, the oldest is let go, forced, one that
    // presses nothing first, so that pointers that only move cannot pile up.
    static constexpr size_t kMostTrackedPointers = 32;

    PointerInput(const SceneTree& tree, const Snapshot& shown) : tree_(tree), shown_(shown) {}

    void handle(const Event& event);
    // The component that receives the pointer at a screen point, if any.
    Component* receiverAt(Vec2 position) const;
    // The receiver of `target`, as a tap at its centre would find it; none when something covers it.
    Component* reachableReceiverOf(ObjectId target) const;
    // Before an object is hidden or destroyed, or a component disabled: whatever it holds pressed is released
    // (forced, without a click) and whatever it hovers is exited, so that nothing stays pressed for ever.
    void releaseWithin(const std::vector<ObjectId>& objects);
    void releaseComponent(ComponentId component);
    int32_t trackedPointers() const { return static_cast<int32_t>(pointers_.size()); }

  private:
    struct PointerState {
        int32_t pointer;
        ComponentId pressed;
        ComponentId hovered;
    };

    PointerState* find(int32_t pointer);
    PointerState& findOrTrack(int32_t pointer);
    // Before an event that may track a new pointer, and before anything under it is looked up: the handlers
    // of what the oldest pointer lets go may change the tree.
    void makeRoomFor(int32_t pointer);
    void hoverAt(int32_t pointer, const PointerEvent& event);
    void releasePressed(int32_t pointer, const PointerEvent& event, bool mayClick);
    // Exits what the pointer hovers and stops tracking it.
    void forget(int32_t pointer, const PointerEvent& event);
    // Releases and exits, forced and without a click, whatever `going` says is held or hovered.
    void letGo(const std::function<bool(const Component&)>& going);
    Component* receiverFrom(ObjectId id) const;

    const SceneTree& tree_;
    const Snapshot& shown_;               // the last frame's
    std::vector<PointerState> pointers_;  // the pointers down or hovering now, oldest first
};

}  // namespace numerale
