/*
 * Turns each pointer event into calls on components, keeping for each pointer the ids of the
 * component it presses and the one it hovers. The target comes from walking the last snapshot from
 * its end, checking each object against the live tree, then climbing parents to a component that
 * takes the pointer. Ids are looked up again before use, since a callback may destroy or hide
 * objects, and state is changed before the callback that reports it.
 */
#include "platform/PointerInput.h"

#include <algorithm>
#include <functional>

#include "platform/Engine.h"

namespace numerale {
namespace {

bool contains(const std::vector<ObjectId>& objects, ObjectId id) {
    return std::find(objects.begin(), objects.end(), id) != objects.end();
}

// Ignored outranks Takes, which outranks Catches, whatever the component order; disabled
// components have no say. A Catches followed by a Takes gives Takes, but one Ignored settles the
// whole object.
PointerRole strongestRole(Engine& engine, const SceneNode& node) {
    PointerRole role = PointerRole::None;
    for (const ComponentId id : node.components) {
        const Component* component = engine.component(id);
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        const PointerRole own = component->pointerRole();
        if (own == PointerRole::Ignored) return PointerRole::Ignored;
        if (own == PointerRole::Takes || (own == PointerRole::Catches && role == PointerRole::None))
            role = own;
    }
    return role;
}

}  // namespace

void PointerInput::handle(const Event& event) {
    PointerState& state = stateOf(event.pointer);
    const PointerEvent pointerEvent{event.pointer, event.position};
    switch (event.kind) {
        case Event::Kind::Press:
            hover(state, pointerEvent);
            // A press that arrives while the pointer still holds something ends the earlier hold
            // first, without a click.
            release(state, pointerEvent, false);
            if (Component* handler = handlerAt(event.position)) {
                // Recorded before the callback, so that a handler which hides or disables itself
                // there is still found and released.
                state.pressed = handler->id();
                handler->onPointerDown(pointerEvent);
            }
            break;
        case Event::Kind::Move:
            hover(state, pointerEvent);
            // Drags go to the component that was pressed, even when the pointer has left it.
            if (Component* pressed = engine_.component(state.pressed)) pressed->onPointerDrag(pointerEvent);
            break;
        case Event::Kind::Release:
            release(state, pointerEvent, true);
            // Hover comes after the release, so it takes account of anything the click has just
            // hidden or disabled.
            hover(state, pointerEvent);
            break;
        case Event::Kind::Cancel:
            release(state, pointerEvent, false);
            exitHover(state, pointerEvent);
            break;
    }
}

Component* PointerInput::handlerAt(Vec2 position) const {
    const std::vector<SnapshotNode>& nodes = engine_.snapshot().nodes;
    for (auto shown = nodes.rbegin(); shown != nodes.rend(); ++shown) {
        const SceneNode* node = engine_.node(shown->id);
        // The snapshot can be older than the tree: an object may have been destroyed or hidden
        // since. A zero determinant means a box scaled flat, whose transform has no inverse.
        if (node == nullptr || !node->activeInHierarchy || node->boxToScreen.determinant() == 0.0f) continue;
        const Vec2 inBox = node->boxToScreen.inverse().apply(position);
        if (inBox.x < 0 || inBox.y < 0 || inBox.x > node->boxSize.x || inBox.y > node->boxSize.y) continue;
        const PointerRole role = strongestRole(engine_, *node);
        if (role == PointerRole::None || role == PointerRole::Ignored) continue;
        const Hit hit = hitFrom(shown->id);
        // A null handler also ends the search here: an object that only catches, with no taker
        // above it in the tree, shields what lies beneath. Only a passed-over hit lets the search
        // go on.
        if (!hit.passedOver) return hit.handler;
    }
    return nullptr;
}

// Up from an object that meets the pointer to the first component that takes it. An ignored component on the
// way (a button that is not interactable) passes the whole of it over, its children too.
PointerInput::Hit PointerInput::hitFrom(ObjectId id) const {
    for (const SceneNode* node = engine_.node(id); node != nullptr; node = engine_.node(node->parent)) {
        if (strongestRole(engine_, *node) == PointerRole::Ignored) return {true, nullptr};
        for (const ComponentId componentId : node->components) {
            Component* component = engine_.component(componentId);
            if (component && component->isActiveAndEnabled() &&
                component->pointerRole() == PointerRole::Takes) {
                return {false, component};
            }
        }
    }
    return {false, nullptr};
}

void PointerInput::releaseWithin(const std::vector<ObjectId>& objects) {
    letGo([&](const Component& held) { return contains(objects, held.object().id()); });
}

void PointerInput::releaseComponent(ComponentId component) {
    letGo([component](const Component& held) { return held.id() == component; });
}

void PointerInput::letGo(const std::function<bool(const Component&)>& going) {
    for (PointerState& state : pointers_) {
        const PointerEvent event{state.pointer, {}};
        if (const Component* pressed = engine_.component(state.pressed); pressed && going(*pressed)) {
            release(state, event, false);
        }
        // Looked up after the release, whose callback may already have changed what is hovered.
        if (const Component* hovered = engine_.component(state.hovered); hovered && going(*hovered)) {
            exitHover(state, event);
        }
    }
}

void PointerInput::exitHover(PointerState& state, const PointerEvent& event) {
    Component* hovered = engine_.component(state.hovered);
    // Cleared before the callback, so that a handler hiding its own object does not get a second
    // exit.
    state.hovered = {};
    if (hovered) hovered->onPointerExit(event);
}

// Adds an idle entry for a pointer not seen before. The reference is good only until another new
// pointer is added, as that may move the vector's storage.
PointerInput::PointerState& PointerInput::stateOf(int32_t pointer) {
    for (PointerState& state : pointers_) {
        if (state.pointer == pointer) return state;
    }
    pointers_.push_back({pointer, {}, {}});
    return pointers_.back();
}

void PointerInput::hover(PointerState& state, const PointerEvent& event) {
    Component* now = handlerAt(event.position);
    const ComponentId nowId = now ? now->id() : ComponentId{};
    // Comparing ids keeps movement within one component silent, and likewise movement over
    // nothing, where both ids are empty.
    if (nowId == state.hovered) return;
    Component* before = engine_.component(state.hovered);
    state.hovered = nowId;
    if (before) before->onPointerExit(event);
    if (now) now->onPointerEnter(event);
}

void PointerInput::release(PointerState& state, const PointerEvent& event, bool mayClick) {
    Component* pressed = engine_.component(state.pressed);
    state.pressed = {};
    if (pressed == nullptr) return;
    pressed->onPointerUp(event);
    // onPointerUp may have destroyed, hidden or disabled the component, so the click needs it to
    // be still alive and still the one hit at this position. Reading its id is possible even then,
    // because destroyed components keep their memory until the end of the frame.
    if (mayClick && engine_.component(pressed->id()) == pressed && handlerAt(event.position) == pressed) {
        pressed->onPointerClick(event);
    }
}

}  // namespace numerale
