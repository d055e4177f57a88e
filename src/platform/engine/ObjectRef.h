#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/layout/Geometry.h"
#include "platform/engine/layout/RectLayout.h"

namespace numerale {

class Component;
class Engine;
struct SceneNode;

// A handle to an object of the engine's tree. It never dangles: once its object is destroyed `alive()` is
// false at once, reads give neutral values (no name, inactive, zero scale) and writes are ignored.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(Engine* engine, ObjectId id) : engine_(engine), id_(id) {}

    bool alive() const;
    explicit operator bool() const { return alive(); }
    ObjectId id() const { return id_; }
    Engine* engine() const { return engine_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.engine_ == b.engine_ && a.id_ == b.id_;
    }

    std::string name() const;
    void setName(std::string_view name) const;

    bool activeSelf() const;
    bool activeInHierarchy() const;
    void setActive(bool active) const;  // show or hide
    void destroy() const;
    void keepAliveAcrossLoads() const;  // only for an object without a parent

    ObjectRef parent() const;
    // Moves the object under `newParent` (none: a root), last among its siblings, keeping its local layout.
    void setParent(const ObjectRef& newParent) const;
    std::vector<ObjectRef> children() const;
    int32_t childCount() const;
    ObjectRef childAt(int32_t index) const;  // none outside 0 to childCount() - 1
    // A direct child by name, shown or hidden; "a/b" walks down. None when absent.
    ObjectRef child(std::string_view path) const;
    int32_t siblingIndex() const;
    void bringToFront() const;  // last among its siblings: drawn over them

    RectLayout layout() const;
    void setLayout(const RectLayout& layout) const;
    void setAnchoredPosition(Vec2 position) const;
    void setSize(Vec2 sizeDelta) const;
    void setAnchors(Vec2 anchorMin, Vec2 anchorMax) const;
    void setPivot(Vec2 pivot) const;
    void setOffsetMin(Vec2 offset) const;
    void setOffsetMax(Vec2 offset) const;

    Vec3 scale() const;
    void setScale(Vec3 scale) const;
    float rotation() const;  // degrees, counter-clockwise about the pivot
    void setRotation(float degrees) const;
    float opacity() const;  // own opacity; the drawn one is the product along the hierarchy
    void setOpacity(float opacity) const;

    // The size of the object's layout box in its own units, resolved now from its ancestors' boxes and their
    // layout controllers (unaffected by any scale); zero once the object is gone.
    Vec2 resolvedSize() const;
    // The object's resolved rectangle on screen (y down), as of the last frame's layout.
    Rect screenRect() const;
    // A screen point (y down) in the object's own box: (0, 0) its lower-left corner; none when scaled to
    // zero.
    bool screenToBox(Vec2 screenPoint, Vec2& boxPoint) const;

    template <typename T, typename... Args>
    T& addComponent(Args&&... args) const;
    template <typename T>
    T* getComponent() const;
    // Components of type T on this object and its descendants that are shown, in tree order.
    template <typename T>
    std::vector<T*> componentsInChildren(bool includeHidden = false) const;
    std::vector<Component*> components() const;
    void removeComponent(Component& component) const;

  private:
    // The object's node, or none once it is gone.
    SceneNode* sceneNode() const;
    Component& attach(std::unique_ptr<Component> component) const;

    Engine* engine_ = nullptr;
    ObjectId id_{};
};

}  // namespace numerale
