// What the handles ask of the engine: ObjectRef's and Component's functions that reach its tables and its
// lifecycle. They are the engine's own, beside it, so that the handles' headers need no more than its name.
#include <cstring>
#include <new>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneTree.h"
#include "platform/engine/layout/LayoutPass.h"

namespace numerale {

// Gives handles their behaviour by turning a stored engine pointer and id into a node lookup on
// every call. Reads and plain field writes go straight to the node found, while changes that touch
// the tree's structure or run component callbacks are passed to the engine. When the lookup finds
// nothing, reads return a fallback and writes do nothing.
SceneTree& sceneTreeOf(Engine& engine) { return *engine.tree_; }

// Memory is cleared before any constructor runs. The size is that of the class being created, so a
// derived component's own fields are covered too.
void* Component::operator new(size_t size) {
    void* memory = ::operator new(size);
    std::memset(memory, 0, size);
    return memory;
}

void Component::operator delete(void* memory) noexcept { ::operator delete(memory); }

// Only an attached, living component goes through the engine, which runs onEnable or onDisable as
// needed. Before attachment, or once it is dying, just the flag changes and no callback runs.
void Component::setEnabled(bool enabled) {
    if (engine_ != nullptr && alive_) {
        engine_->setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

// Looked up afresh each time because creating an object may move the node table, so don't hold the
// pointer across such a call. Destroying raises the slot's generation: a handle with index 5,
// generation 0 finds nothing once slot 5 is at generation 1.
SceneNode* ObjectRef::sceneNode() const { return engine_ ? engine_->tree_->node(id_) : nullptr; }

bool ObjectRef::alive() const { return sceneNode() != nullptr; }

std::string ObjectRef::name() const {
    const SceneNode* node = sceneNode();
    return node ? node->name : std::string();
}

void ObjectRef::setName(std::string_view name) const {
    if (SceneNode* node = sceneNode()) node->name = std::string(name);
}

bool ObjectRef::activeSelf() const {
    const SceneNode* node = sceneNode();
    return node && node->activeSelf;
}

bool ObjectRef::activeInHierarchy() const {
    const SceneNode* node = sceneNode();
    return node && node->activeInHierarchy;
}

// Not a plain field write: the engine must also update the descendants' activity and run their
// components' callbacks.
void ObjectRef::setActive(bool active) const {
    if (alive()) engine_->setActive(id_, active);
}

void ObjectRef::destroy() const {
    if (alive()) engine_->destroy(id_);
}

void ObjectRef::keepAliveAcrossLoads() const {
    SceneNode* node = sceneNode();
    // A screen load tests this flag on roots only; a kept root keeps its whole subtree.
    if (node && node->parent.isNone()) node->keepAlive = true;
}

ObjectRef ObjectRef::parent() const {
    const SceneNode* node = sceneNode();
    return node && engine_->tree_->node(node->parent) ? ObjectRef(engine_, node->parent) : ObjectRef();
}

// A dead or empty `newParent` makes the object a root; a move under itself or a descendant is
// ignored. Callbacks may run before this returns, since activity can change with the parent.
void ObjectRef::setParent(const ObjectRef& newParent) const {
    if (alive()) engine_->setParent(id_, newParent.id());
}

// A copy of the list, so a caller may destroy or move children while looping over it.
std::vector<ObjectRef> ObjectRef::children() const {
    std::vector<ObjectRef> result;
    if (const SceneNode* node = sceneNode()) {
        for (const ObjectId child : node->children) result.emplace_back(engine_, child);
    }
    return result;
}

int32_t ObjectRef::childCount() const {
    const SceneNode* node = sceneNode();
    return node ? static_cast<int32_t>(node->children.size()) : 0;
}

ObjectRef ObjectRef::childAt(int32_t index) const {
    const SceneNode* node = sceneNode();
    if (node == nullptr || index < 0 || index >= static_cast<int32_t>(node->children.size())) return {};
    return ObjectRef(engine_, node->children[static_cast<size_t>(index)]);
}

// For "a/b", `first` is "a" and the recursion looks for "b" under it. The first child with a
// matching name decides: if two are named "a" and only the second has a "b", the result is none.
ObjectRef ObjectRef::child(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const ObjectRef& candidate : children()) {
        if (candidate.name() != first) continue;
        return slash == std::string_view::npos ? candidate : candidate.child(path.substr(slash + 1));
    }
    return {};
}

int32_t ObjectRef::siblingIndex() const {
    const SceneNode* node = sceneNode();
    if (node == nullptr) return -1;
    const ObjectRef above = parent();
    const std::vector<ObjectRef> siblings = above ? above.children() : engine_->roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == *this) return static_cast<int32_t>(i);
    }
    // Reached when destroy() was called on this object and its callbacks are running: it has
    // already left its siblings' list, though its id still finds the node.
    return -1;
}

void ObjectRef::bringToFront() const {
    if (alive()) engine_->bringToFront(id_);
}

RectLayout ObjectRef::layout() const {
    const SceneNode* node = sceneNode();
    return node ? node->layout : RectLayout{};
}

// No callback runs, and screenRect() keeps its old answer until the next snapshot is published.
void ObjectRef::setLayout(const RectLayout& layout) const {
    if (SceneNode* node = sceneNode()) node->layout = layout;
}

void ObjectRef::setAnchoredPosition(Vec2 position) const {
    if (SceneNode* node = sceneNode()) node->layout.anchoredPosition = position;
}

void ObjectRef::setSize(Vec2 sizeDelta) const {
    if (SceneNode* node = sceneNode()) node->layout.sizeDelta = sizeDelta;
}

void ObjectRef::setAnchors(Vec2 anchorMin, Vec2 anchorMax) const {
    if (SceneNode* node = sceneNode()) {
        node->layout.anchorMin = anchorMin;
        node->layout.anchorMax = anchorMax;
    }
}

void ObjectRef::setPivot(Vec2 pivot) const {
    if (SceneNode* node = sceneNode()) node->layout.pivot = pivot;
}

void ObjectRef::setOffsetMin(Vec2 offset) const {
    if (SceneNode* node = sceneNode()) node->layout.setOffsetMin(offset);
}

void ObjectRef::setOffsetMax(Vec2 offset) const {
    if (SceneNode* node = sceneNode()) node->layout.setOffsetMax(offset);
}

Vec3 ObjectRef::scale() const {
    const SceneNode* node = sceneNode();
    return node ? node->scale : Vec3{};
}

void ObjectRef::setScale(Vec3 scale) const {
    if (SceneNode* node = sceneNode()) node->scale = scale;
}

float ObjectRef::rotation() const {
    const SceneNode* node = sceneNode();
    return node ? node->rotation : 0.0f;
}

void ObjectRef::setRotation(float degrees) const {
    if (SceneNode* node = sceneNode()) node->rotation = degrees;
}

float ObjectRef::opacity() const {
    const SceneNode* node = sceneNode();
    return node ? node->opacity : 0.0f;
}

void ObjectRef::setOpacity(float opacity) const {
    if (SceneNode* node = sceneNode()) node->opacity = opacity;
}

Vec2 ObjectRef::resolvedSize() const {
    return alive() ? LayoutPass::resolveSize(*engine_->tree_, engine_->screenSize(), id_) : Vec2{};
}

Rect ObjectRef::screenRect() const {
    if (!alive()) return {};
    // A living object may be missing here, such as one created since the snapshot was published.
    const SnapshotNode* shown = engine_->snapshot().find(id_);
    return shown ? shown->bounds : Rect{};
}

bool ObjectRef::screenToBox(Vec2 screenPoint, Vec2& boxPoint) const {
    const SceneNode* node = sceneNode();
    // A zero determinant means the box is flattened on screen and has no inverse; `boxPoint` is
    // then left untouched.
    if (node == nullptr || node->boxToScreen.determinant() == 0.0f) return false;
    boxPoint = node->boxToScreen.inverse().apply(screenPoint);
    return true;
}

std::vector<Component*> ObjectRef::components() const {
    std::vector<Component*> result;
    if (const SceneNode* node = sceneNode()) {
        for (const ComponentId id : node->components) {
            // destroy() retires components without taking their ids off the node, so an id listed
            // here may no longer have a component.
            if (Component* component = engine_->component(id)) result.push_back(component);
        }
    }
    return result;
}

void ObjectRef::removeComponent(Component& component) const {
    // A component belonging to another object is left alone.
    if (alive() && component.object() == *this) engine_->removeComponent(component);
}

// Ownership passes to the engine. On an active object, awake and onEnable may already have run
// when this returns, unless lifecycle calls are postponed.
Component& ObjectRef::attach(std::unique_ptr<Component> component) const {
    // A component added through a dead handle still needs an engine to be told it never lives.
    return engine_->attach(id_, std::move(component));
}

}  // namespace numerale
