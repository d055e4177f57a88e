// The component lifecycle: attaching and removing components, enabling them, and the calls that follow an
// object's activity (awake, onEnable, start, onDisable, onDestroy).

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneTree.h"

namespace numerale {

Component* Engine::component(ComponentId id) const { return tree_->component(id); }
Component* componentById(const Engine& engine, ComponentId id) { return engine.component(id); }

ComponentId Engine::allocateComponentSlot() {
    if (tree_->freeComponentSlots.empty()) {
        tree_->componentSlots.emplace_back();
        return ComponentId{{static_cast<uint32_t>(tree_->componentSlots.size() - 1), 0}};
    }
    const uint32_t index = tree_->freeComponentSlots.back();
    tree_->freeComponentSlots.pop_back();
    return ComponentId{{index, tree_->componentSlots[index].generation}};
}

Component& Engine::attach(ObjectId id, std::unique_ptr<Component> added) {
    const ComponentId componentId = allocateComponentSlot();
    Component& attached = *added;
    attached.engine_ = this;
    attached.object_ = ObjectRef(this, id);
    attached.id_ = componentId;
    attached.alive_ = tree_->node(id) != nullptr;
    attached.awoken_ = false;
    attached.started_ = false;
    attached.onEnableCalled_ = false;
    tree_->componentSlots[componentId.index].component = std::move(added);
    if (!attached.alive_) {
        // Added to an object that is gone: it never lives.
        retire(attached);
        return attached;
    }
    tree_->node(id)->components.push_back(componentId);
    creationOrder_.push_back(componentId);
    catchUpLifecycle(attached);
    return attached;
}

void Engine::removeComponent(Component& removed) {
    if (!removed.alive_) return;
    pointers_.releaseComponent(removed.id_);
    if (!removed.alive_) return;  // its release handler removed or destroyed it
    // Dying from here on: a callback below that removes or destroys it again finds nothing to do.
    removed.alive_ = false;
    callOnDisableIfEnabled(removed);
    if (removed.awoken_) removed.onDestroy();
    if (SceneNode* owner = tree_->node(removed.object_.id())) {
        owner->components.erase(std::remove(owner->components.begin(), owner->components.end(), removed.id_),
                                owner->components.end());
    }
    retire(removed);
}

void Engine::setComponentEnabled(Component& changed, bool enabled) {
    if (changed.enabled_ == enabled) return;
    changed.enabled_ = enabled;
    if (enabled) {
        catchUpLifecycle(changed);
    } else {
        pointers_.releaseComponent(changed.id_);
        callOnDisableIfEnabled(changed);
    }
}

// Brings the subtree's "active in the hierarchy" up to date, then its components: the ones that went up are
// caught up in tree order, the ones that went down disabled (releasing the pointer first) and their timed
// sequences ended at once, so that showing the object again before the next frame does not bring them back.
void Engine::refreshActivity(ObjectId id) {
    std::vector<ObjectId> subtree;
    collectSubtree(id, subtree);
    std::vector<ObjectId> wentDown;
    std::vector<ObjectId> wentUp;
    for (const ObjectId member : subtree) {
        SceneNode& current = *tree_->node(member);
        const SceneNode* parent = tree_->node(current.parent);
        const bool now = current.activeSelf && (parent == nullptr || parent->activeInHierarchy);
        if (now != current.activeInHierarchy) (now ? wentUp : wentDown).push_back(member);
        current.activeInHierarchy = now;
    }
    if (!wentDown.empty()) pointers_.releaseWithin(wentDown);
    for (const ObjectId member : wentDown) {
        if (const SceneNode* current = tree_->node(member)) {
            for (const ComponentId componentId : std::vector<ComponentId>(current->components)) {
                if (Component* c = tree_->component(componentId)) {
                    sequences_.stopAll(*c);
                    callOnDisableIfEnabled(*c);
                }
            }
        }
    }
    for (const ObjectId member : wentUp) {
        if (const SceneNode* current = tree_->node(member)) {
            for (const ComponentId componentId : std::vector<ComponentId>(current->components)) {
                if (Component* c = tree_->component(componentId)) catchUpLifecycle(*c);
            }
        }
    }
}

void Engine::catchUpLifecycle(Component& component) {
    if (lifecycleCallsPostponed_ > 0) {
        postponedLifecycleCalls_.push_back(component.id_);
        return;
    }
    if (!component.alive_ || !component.object_.activeInHierarchy()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.awake();
    }
    if (component.isActiveAndEnabled() && !component.onEnableCalled_) {
        component.onEnableCalled_ = true;
        component.onEnable();
    }
}

void Engine::callOnDisableIfEnabled(Component& component) {
    if (!component.onEnableCalled_) return;
    component.onEnableCalled_ = false;
    component.onDisable();
}

void Engine::runPostponedLifecycleCalls() {
    if (--lifecycleCallsPostponed_ > 0) return;
    // In creation order; these calls may create components, which catch up as they come.
    std::vector<ComponentId> waiting;
    waiting.swap(postponedLifecycleCalls_);
    for (const ComponentId id : waiting) {
        if (Component* c = tree_->component(id)) catchUpLifecycle(*c);
    }
}

// Its timed sequences end with it, and its tweens stop at their next frame.
void Engine::retire(Component& retired) {
    retired.alive_ = false;
    sequences_.stopAll(retired);
    SceneTree::ComponentSlot& slot = tree_->componentSlots[retired.id_.index];
    ++slot.generation;
    retiredComponents_.push_back(std::move(slot.component));
    tree_->freeComponentSlots.push_back(retired.id_.index);
}

// By index: a start may create components, which are appended and started in the same pass.
bool Engine::startDueComponents(size_t limit) {
    bool started = false;
    for (size_t i = 0; i < limit && i < creationOrder_.size(); ++i) {
        Component* c = tree_->component(creationOrder_[i]);
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
            started = true;
        }
    }
    return started;
}

}  // namespace numerale
