// The object tree: creating, finding, moving, showing, hiding and destroying objects, and copying templates.

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/engine/SceneTree.h"

namespace numerale {

// Every slot is in use, free, or destroyed and waiting for the end of the frame to be free.
int32_t Engine::liveObjectCount() const {
    return static_cast<int32_t>(tree_->nodes.size() - tree_->freeNodes.size() - tree_->nodesToFree.size());
}

ObjectId Engine::allocateNode() {
    uint32_t index;
    if (tree_->freeNodes.empty()) {
        index = static_cast<uint32_t>(tree_->nodes.size());
        tree_->nodes.emplace_back();
    } else {
        index = tree_->freeNodes.back();
        tree_->freeNodes.pop_back();
    }
    SceneNode& node = tree_->nodes[index];
    const uint32_t generation = node.generation;
    node = SceneNode{};
    node.generation = generation;
    node.inUse = true;
    return ObjectId{{index, generation}};
}

std::vector<ObjectId>& Engine::siblingsOf(const SceneNode& child) {
    SceneNode* parent = tree_->node(child.parent);
    return parent ? parent->children : tree_->roots;
}

ObjectRef Engine::createObject(std::string_view name, const ObjectRef& parent) {
    const ObjectId id = allocateNode();
    SceneNode* parentNode = tree_->node(parent.id());
    SceneNode& created = tree_->nodes[id.index];
    created.name = std::string(name);
    created.parent = parentNode ? parent.id() : ObjectId{};
    created.activeInHierarchy = parentNode ? parentNode->activeInHierarchy : true;
    siblingsOf(created).push_back(id);
    return ObjectRef(this, id);
}

ObjectRef Engine::find(std::string_view name) {
    std::vector<ObjectId> order;
    for (const ObjectId root : tree_->roots) collectSubtree(root, order);
    for (const ObjectId id : order) {
        const SceneNode* found = tree_->node(id);
        if (found->activeInHierarchy && found->name == name) return ObjectRef(this, id);
    }
    return {};
}

std::vector<ObjectRef> Engine::roots() {
    std::vector<ObjectRef> result;
    result.reserve(tree_->roots.size());
    for (const ObjectId id : tree_->roots) result.emplace_back(this, id);
    return result;
}

// In tree order: the object, then each child's subtree.
void Engine::collectSubtree(ObjectId id, std::vector<ObjectId>& out) const {
    const SceneNode* found = tree_->node(id);
    if (found == nullptr) return;
    out.push_back(id);
    for (const ObjectId child : found->children) collectSubtree(child, out);
}

void Engine::setParent(ObjectId id, ObjectId newParent) {
    SceneNode* moved = tree_->node(id);
    if (moved == nullptr) return;
    // An object cannot go under itself or its own descendants.
    for (const SceneNode* above = tree_->node(newParent); above != nullptr;
         above = tree_->node(above->parent)) {
        if (above == moved) return;
    }
    std::vector<ObjectId>& before = siblingsOf(*moved);
    before.erase(std::remove(before.begin(), before.end(), id), before.end());
    moved->parent = tree_->node(newParent) ? newParent : ObjectId{};
    siblingsOf(*moved).push_back(id);
    refreshActivity(id);
}

void Engine::bringToFront(ObjectId id) {
    SceneNode* moved = tree_->node(id);
    if (moved == nullptr) return;
    std::vector<ObjectId>& siblings = siblingsOf(*moved);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    siblings.push_back(id);
}

void Engine::setActive(ObjectId id, bool active) {
    SceneNode* changed = tree_->node(id);
    if (changed == nullptr || changed->activeSelf == active) return;
    changed->activeSelf = active;
    refreshActivity(id);
}

// The callbacks below may destroy the subtree, or part of it, again; what that inner call deals with is
// skipped here, so that every component is told once and every slot is freed once.
void Engine::destroy(ObjectId id) {
    std::vector<ObjectId> subtree;
    collectSubtree(id, subtree);
    if (subtree.empty()) return;
    pointers_.releaseWithin(subtree);
    const SceneNode* doomed = tree_->node(id);
    if (doomed == nullptr) return;

    // Off the tree at once: it can no longer be found, and it is inactive.
    std::vector<ObjectId>& siblings = siblingsOf(*doomed);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    std::vector<Component*> dying;
    for (const ObjectId member : subtree) {
        SceneNode* going = tree_->node(member);
        if (going == nullptr) continue;
        going->activeInHierarchy = false;
        for (const ComponentId componentId : going->components) {
            if (Component* c = tree_->component(componentId); c && c->alive_) {
                c->alive_ = false;  // dying from here on
                dying.push_back(c);
            }
        }
    }
    for (Component* c : dying) callOnDisableIfEnabled(*c);
    for (Component* c : dying) {
        if (c->awoken_) c->onDestroy();
    }
    for (Component* c : dying) retire(*c);
    destroyWhatDestroyCallbacksAdded(subtree);
    for (const ObjectId member : subtree) {
        if (SceneNode* gone = tree_->node(member)) {
            ++gone->generation;
            tree_->nodesToFree.push_back(member.index);
        }
    }
}

// The callbacks of a destroy may have put new children or components on the dying objects: they go too, so
// that nothing is left behind unreachable (a child would go on updating with no parent).
void Engine::destroyWhatDestroyCallbacksAdded(const std::vector<ObjectId>& subtree) {
    for (const ObjectId member : subtree) {
        const SceneNode* going = tree_->node(member);
        if (going == nullptr) continue;
        for (const ObjectId child : std::vector<ObjectId>(going->children)) {
            if (std::find(subtree.begin(), subtree.end(), child) == subtree.end()) destroy(child);
        }
        for (const ComponentId componentId : std::vector<ComponentId>(tree_->node(member)->components)) {
            // Never awake: its object was already inactive when it came.
            if (Component* late = tree_->component(componentId); late && late->alive_) retire(*late);
        }
    }
}

// The subtree is listed before anything is made, so a `parent` inside the original does not make the copy
// copy itself without end: what is copied is the original as it was when the call began.
ObjectRef Engine::instantiate(const ObjectRef& original, const ObjectRef& parent) {
    std::vector<ObjectId> originals;
    collectSubtree(original.id(), originals);
    if (originals.empty()) return {};
    ReferenceRemap remap;
    std::vector<Component*> copies;
    postponeLifecycleCalls();
    for (const ObjectId from : originals) {
        const ObjectId into = from == original.id() ? parent.id() : remap.copyOf(tree_->node(from)->parent);
        // A copy of the name: making the object may move the node table.
        const std::string name = tree_->node(from)->name;
        const ObjectId copy = createObject(name, ObjectRef(this, into)).id();
        const SceneNode& source = *tree_->node(from);
        SceneNode& made = *tree_->node(copy);
        made.activeSelf = source.activeSelf;
        made.activeInHierarchy = made.activeInHierarchy && source.activeSelf;  // made under its parent
        made.layout = source.layout;
        made.scale = source.scale;
        made.rotation = source.rotation;
        made.opacity = source.opacity;
        remap.addObject(from, copy);
        copyComponents(from, copy, remap, copies);
    }
    for (Component* c : copies) c->remapReferences(remap);
    runPostponedLifecycleCalls();
    return ObjectRef(this, remap.copyOf(original.id()));
}

void Engine::copyComponents(ObjectId original, ObjectId copy, ReferenceRemap& remap,
                            std::vector<Component*>& copies) {
    for (const ComponentId componentId : std::vector<ComponentId>(tree_->node(original)->components)) {
        const Component* source = tree_->component(componentId);
        if (source == nullptr) continue;
        Component& cloned = attach(copy, source->clone());
        cloned.enabled_ = source->enabled_;
        remap.addComponent(componentId, cloned.id());
        copies.push_back(&cloned);
    }
}

}  // namespace numerale
