#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/ObjectRef.h"

namespace numerale {

class Engine;
class ReferenceRemap;

struct SnapshotNode;

// How an object's box meets the pointer: the pointer passes through it, the box covers what lies beneath
// (its events go to the nearest ancestor that receives them, if any), or the component receives the events.
enum class PointerRole { None, Blocks, Receives };

struct PointerEvent {
    int32_t pointer = 0;
    Vec2 position{};  // screen, y down
    // A release the engine made rather than the learner: the pressed object was hidden, disabled or
    // destroyed, or the host cancelled the pointer.
    bool forced = false;
};

// A piece of behaviour attached to an object. The engine calls its lifecycle in a fixed order that follows
// the screen's data (creation order):
//   awake      once, when its object is first active in the hierarchy (the screen's data or the copy is
//              complete);
//   onEnable   each time it becomes active and enabled; onDisable each time it stops being so;
//   start      once, before its first update and before the first snapshot that shows its new screen;
//   update     every frame while active and enabled;
//   onDestroy  when it or its object is destroyed (if it was awake).
class Component {
  public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // A component's memory is zeroed before it is made, so that the bytes it leaves unset (padding, an empty
    // optional) hold nothing left by earlier use: the test of copies reads them for handles.
    static void* operator new(size_t size);
    static void operator delete(void* memory) noexcept;

    ObjectRef object() const { return object_; }
    Engine& engine() const { return *engine_; }
    ComponentId id() const { return id_; }
    bool alive() const { return alive_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return alive_ && enabled_ && object_.activeInHierarchy(); }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // Every frame. The base does nothing and notes that the component has no update of its own, so that
    // later frames call only the components that have one.
    virtual void update() { hasOwnUpdate_ = false; }
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // A message from the host; false when this component has no method of that name.
    virtual bool receiveMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

    // Pointer input. A component that receives the pointer gets the events of its object's box and of the
    // boxes of descendants that only block it.
    virtual PointerRole pointerRole() const { return PointerRole::None; }
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}
    // Adjusted from the keyboard by `steps` up (or down, below 0): a slider's arrow keys.
    virtual void onKeyAdjust(int32_t /*steps*/) {}

    // What the component shows, for the frame's snapshot (a label its text, an image its colour and shape).
    virtual void describe(SnapshotNode& /*node*/) const {}
    // A layout controller places its object's children inside its own resolved box of `boxSize`; the layout
    // pass calls it before it lays the children out.
    virtual void arrangeChildren(Vec2 /*boxSize*/) {}

    // A copy for a copied template; references into the template are remapped afterwards, each one that
    // the component lists in remapReferences (its own handles, and those of its vectors and events): a
    // handle it does not list points into the template from the copy, which the test of copies finds.
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void remapReferences(ReferenceRemap& /*remap*/) {}
    // The size of the concrete component, whose bytes the test of copies reads for the handles they hold.
    virtual size_t byteSize() const = 0;

  private:
    friend class Engine;

    Engine* engine_ = nullptr;
    ObjectRef object_{};
    ComponentId id_{};
    bool alive_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // onEnable called and not yet undone by onDisable
    bool hasOwnUpdate_ = true;     // until the base update says otherwise
};

// The base of concrete components: copies itself with its copy constructor.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    size_t byteSize() const override { return sizeof(Derived); }
};

// The live component of an id, or null once it is gone.
Component* componentById(const Engine& engine, ComponentId id);

template <typename T, typename... Args>
T& ObjectRef::addComponent(Args&&... args) const {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* ObjectRef::getComponent() const {
    for (Component* component : components()) {
        if (T* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> ObjectRef::componentsInChildren(bool includeHidden) const {
    std::vector<T*> found;
    if (!alive() || (!includeHidden && !activeInHierarchy())) return found;
    for (Component* component : components()) {
        if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    for (const ObjectRef& childObject : children()) {
        for (T* typed : childObject.componentsInChildren<T>(includeHidden)) found.push_back(typed);
    }
    return found;
}

}  // namespace numerale
