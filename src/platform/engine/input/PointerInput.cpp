#include "platform/engine/input/PointerInput.h"

#include <algorithm>
#include <functional>

#include "platform/engine/SceneTree.h"

namespace numerale {
namespace {

bool contains(const std::vector<ObjectId>& objects, ObjectId id) {
    return std::find(objects.begin(), objects.end(), id) != objects.end();
}

// Whether some enabled component of the object receives or blocks the pointer.
bool meetsPointer(const SceneTree& tree, const SceneNode& node) {
    return std::any_of(node.components.begin(), node.components.end(), [&tree](ComponentId id) {
        const Component* component = tree.component(id);
        return component != nullptr && component->isActiveAndEnabled() &&
               component->pointerRole() != PointerRole::None;
    });
}

PointerEvent forcedEvent(PointerEvent event) {
    event.forced = true;
    return event;
}

}  // namespace

void PointerInput::handle(const Event& event) {
    if (event.kind == Event::Kind::Press || event.kind == Event::Kind::Move) makeRoomFor(event.pointer);
    const bool directed = !event.target.isNone();
    PointerEvent pointerEvent{event.pointer, event.position, false};
    if (directed) {
        const SnapshotNode* shown = shown_.find(event.target);
        pointerEvent.position = shown ? shown->bounds.center() : Vec2{};
    }
    switch (event.kind) {
        case Event::Kind::Press:
            if (!directed) hoverAt(event.pointer, pointerEvent);
            // A press the host never reported released.
            releasePressed(event.pointer, forcedEvent(pointerEvent), false);
            if (Component* receiver =
                    directed ? reachableReceiverOf(event.target) : receiverAt(event.position)) {
                findOrTrack(event.pointer).pressed = receiver->id();
                receiver->onPointerDown(pointerEvent);
            }
            break;
        case Event::Kind::Move:
            hoverAt(event.pointer, pointerEvent);
            if (const PointerState* state = find(event.pointer)) {
                if (Component* pressed = tree_.component(state->pressed))
                    pressed->onPointerDrag(pointerEvent);
            }
            break;
        case Event::Kind::Release:
            releasePressed(event.pointer, pointerEvent, true);
            forget(event.pointer, pointerEvent);
            break;
        case Event::Kind::Cancel:
            releasePressed(event.pointer, forcedEvent(pointerEvent), false);
            forget(event.pointer, forcedEvent(pointerEvent));
            break;
    }
}

Component* PointerInput::receiverAt(Vec2 position) const {
    const std::vector<SnapshotNode>& nodes = shown_.nodes;
    for (auto shown = nodes.rbegin(); shown != nodes.rend(); ++shown) {
        const SceneNode* node = tree_.node(shown->id);
        if (node == nullptr || !node->activeInHierarchy || node->boxToScreen.determinant() == 0.0f) continue;
        const Vec2 inBox = node->boxToScreen.inverse().apply(position);
        if (inBox.x < 0 || inBox.y < 0 || inBox.x > node->boxSize.x || inBox.y > node->boxSize.y) continue;
        if (meetsPointer(tree_, *node)) return receiverFrom(shown->id);
    }
    return nullptr;
}

Component* PointerInput::reachableReceiverOf(ObjectId target) const {
    const SnapshotNode* shown = shown_.find(target);
    if (shown == nullptr) return nullptr;
    Component* receiver = receiverFrom(target);
    return receiver != nullptr && receiverAt(shown->bounds.center()) == receiver ? receiver : nullptr;
}

// Up from an object that meets the pointer to the first component that receives it.
Component* PointerInput::receiverFrom(ObjectId id) const {
    for (const SceneNode* node = tree_.node(id); node != nullptr; node = tree_.node(node->parent)) {
        for (const ComponentId componentId : node->components) {
            Component* component = tree_.component(componentId);
            if (component && component->isActiveAndEnabled() &&
                component->pointerRole() == PointerRole::Receives) {
                return component;
            }
        }
    }
    return nullptr;
}

void PointerInput::releaseWithin(const std::vector<ObjectId>& objects) {
    letGo([&](const Component& held) { return contains(objects, held.object().id()); });
}

void PointerInput::releaseComponent(ComponentId component) {
    letGo([component](const Component& held) { return held.id() == component; });
}

// By index, and the state looked up again after every call out: a handler may let go of other pointers.
void PointerInput::letGo(const std::function<bool(const Component&)>& going) {
    for (size_t i = 0; i < pointers_.size(); ++i) {
        const PointerEvent event{pointers_[i].pointer, {}, true};
        if (Component* pressed = tree_.component(pointers_[i].pressed); pressed && going(*pressed)) {
            pointers_[i].pressed = {};
            pressed->onPointerUp(event);
        }
        if (i >= pointers_.size()) break;
        if (Component* hovered = tree_.component(pointers_[i].hovered); hovered && going(*hovered)) {
            pointers_[i].hovered = {};
            hovered->onPointerExit(event);
        }
    }
}

PointerInput::PointerState* PointerInput::find(int32_t pointer) {
    for (PointerState& state : pointers_) {
        if (state.pointer == pointer) return &state;
    }
    return nullptr;
}

PointerInput::PointerState& PointerInput::findOrTrack(int32_t pointer) {
    if (PointerState* state = find(pointer)) return *state;
    pointers_.push_back({pointer, {}, {}});
    return pointers_.back();
}

void PointerInput::makeRoomFor(int32_t pointer) {
    if (pointers_.size() < kMostTrackedPointers || find(pointer) != nullptr) return;
    auto oldest = std::find_if(pointers_.begin(), pointers_.end(), [this](const PointerState& state) {
        return tree_.component(state.pressed) == nullptr;
    });
    if (oldest == pointers_.end()) oldest = pointers_.begin();
    const PointerEvent letGo{oldest->pointer, {}, true};
    releasePressed(letGo.pointer, letGo, false);
    forget(letGo.pointer, letGo);
}

void PointerInput::hoverAt(int32_t pointer, const PointerEvent& event) {
    const Component* now = receiverAt(event.position);
    const ComponentId nowId = now ? now->id() : ComponentId{};
    PointerState& state = findOrTrack(pointer);
    if (nowId == state.hovered) return;
    const ComponentId beforeId = state.hovered;
    state.hovered = nowId;
    if (Component* before = tree_.component(beforeId)) before->onPointerExit(event);
    if (Component* entered = tree_.component(nowId)) entered->onPointerEnter(event);
}

void PointerInput::releasePressed(int32_t pointer, const PointerEvent& event, bool mayClick) {
    PointerState* state = find(pointer);
    if (state == nullptr) return;
    Component* pressed = tree_.component(state->pressed);
    state->pressed = {};
    if (pressed == nullptr) return;
    pressed->onPointerUp(event);
    if (mayClick && tree_.component(pressed->id()) == pressed && receiverAt(event.position) == pressed) {
        pressed->onPointerClick(event);
    }
}

void PointerInput::forget(int32_t pointer, const PointerEvent& event) {
    const auto state = std::find_if(pointers_.begin(), pointers_.end(),
                                    [pointer](const PointerState& s) { return s.pointer == pointer; });
    if (state == pointers_.end()) return;
    const ComponentId hovered = state->hovered;
    pointers_.erase(state);
    if (Component* exited = tree_.component(hovered)) exited->onPointerExit(event);
}

}  // namespace numerale
