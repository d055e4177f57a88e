#include "platform/Engine.h"

#include <algorithm>
#include <utility>

#include "platform/HeadlessAudioOutput.h"
#include "platform/HeadlessDeviceState.h"
#include "platform/HeadlessHostActivity.h"
#include "platform/HeadlessPreferenceStore.h"
#include "platform/HeadlessTextMetrics.h"
#include "platform/HeadlessTextToSpeech.h"
#include "platform/ReferenceRemap.h"

namespace numerale {

EngineServices EngineServices::headless() {
    EngineServices services;
    services.audio = std::make_unique<HeadlessAudioOutput>();
    services.preferenceStore = std::make_unique<HeadlessPreferenceStore>();
    services.device = std::make_unique<HeadlessDeviceState>();
    services.speech = std::make_unique<HeadlessTextToSpeech>();
    services.host = std::make_unique<HeadlessHostActivity>();
    services.textMetrics = std::make_unique<HeadlessTextMetrics>();
    return services;
}

Engine::Engine(EngineServices services, uint64_t seed)
    : services_(std::move(services)),
      random_(seed),
      preferences_(*services_.preferenceStore),
      pointers_(*this) {
    // Printed as well as kept; a backend with a console of its own sets its own printer.
    log_.setPrinter(DebugLog::standardErrorPrinter());
}

Engine::~Engine() {
    // Components may reach the engine from their destructors; they go first.
    for (ComponentSlot& slot : componentSlots_) slot.component.reset();
    graveyard_.clear();
}

// ----------------------------------------------------------------------------------------------------
// objects

ObjectId Engine::allocateNode() {
    uint32_t index;
    if (freeNodes_.empty()) {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
    } else {
        index = freeNodes_.back();
        freeNodes_.pop_back();
    }
    SceneNode& node = nodes_[index];
    const uint32_t generation = node.generation;
    node = SceneNode{};
    node.generation = generation;
    node.inUse = true;
    return ObjectId{{index, generation}};
}

SceneNode* Engine::node(ObjectId id) {
    if (id.index >= nodes_.size()) return nullptr;
    SceneNode& found = nodes_[id.index];
    return found.inUse && found.generation == id.generation ? &found : nullptr;
}

const SceneNode* Engine::node(ObjectId id) const { return const_cast<Engine*>(this)->node(id); }

Component* Engine::component(ComponentId id) const {
    if (id.index >= componentSlots_.size()) return nullptr;
    const ComponentSlot& slot = componentSlots_[id.index];
    return slot.generation == id.generation ? slot.component.get() : nullptr;
}

std::vector<ObjectId>& Engine::siblingsOf(const SceneNode& child) {
    SceneNode* parent = node(child.parent);
    return parent ? parent->children : roots_;
}

ObjectRef Engine::createObject(std::string_view name, const ObjectRef& parent) {
    const ObjectId id = allocateNode();
    SceneNode* parentNode = node(parent.id());
    SceneNode& created = nodes_[id.index];
    created.name = std::string(name);
    created.parent = parentNode ? parent.id() : ObjectId{};
    created.activeInHierarchy = parentNode ? parentNode->activeInHierarchy : true;
    siblingsOf(created).push_back(id);
    return ObjectRef(this, id);
}

ObjectRef Engine::find(std::string_view name) {
    std::vector<ObjectId> order;
    for (const ObjectId root : roots_) collectSubtree(root, order);
    for (const ObjectId id : order) {
        const SceneNode* found = node(id);
        if (found->activeInHierarchy && found->name == name) return ObjectRef(this, id);
    }
    return {};
}

std::vector<ObjectRef> Engine::roots() {
    std::vector<ObjectRef> result;
    result.reserve(roots_.size());
    for (const ObjectId id : roots_) result.emplace_back(this, id);
    return result;
}

void Engine::collectSubtree(ObjectId id, std::vector<ObjectId>& out) const {
    const SceneNode* found = node(id);
    if (found == nullptr) return;
    out.push_back(id);
    for (const ObjectId child : found->children) collectSubtree(child, out);
}

void Engine::setParent(ObjectId id, ObjectId newParent) {
    SceneNode* moved = node(id);
    if (moved == nullptr) return;
    // An object cannot go under itself or its own descendants.
    for (const SceneNode* above = node(newParent); above != nullptr; above = node(above->parent)) {
        if (above == moved) return;
    }
    std::vector<ObjectId>& before = siblingsOf(*moved);
    before.erase(std::remove(before.begin(), before.end(), id), before.end());
    moved->parent = node(newParent) ? newParent : ObjectId{};
    siblingsOf(*moved).push_back(id);
    refreshActivity(id);
}

void Engine::bringToFront(ObjectId id) {
    SceneNode* moved = node(id);
    if (moved == nullptr) return;
    std::vector<ObjectId>& siblings = siblingsOf(*moved);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    siblings.push_back(id);
}

void Engine::setActive(ObjectId id, bool active) {
    SceneNode* changed = node(id);
    if (changed == nullptr || changed->activeSelf == active) return;
    changed->activeSelf = active;
    refreshActivity(id);
}

// Brings the subtree's "active in the hierarchy" up to date, then its components: the ones that went up are
// announced in tree order, the ones that went down withdrawn (releasing the pointer first) and their timed
// sequences ended at once, so that showing the object again before the next frame does not bring them back.
void Engine::refreshActivity(ObjectId id) {
    std::vector<ObjectId> subtree;
    collectSubtree(id, subtree);
    std::vector<ObjectId> wentDown;
    std::vector<ObjectId> wentUp;
    for (const ObjectId member : subtree) {
        SceneNode& current = *node(member);
        const SceneNode* parent = node(current.parent);
        const bool now = current.activeSelf && (parent == nullptr || parent->activeInHierarchy);
        if (now != current.activeInHierarchy) (now ? wentUp : wentDown).push_back(member);
        current.activeInHierarchy = now;
    }
    if (!wentDown.empty()) pointers_.releaseWithin(wentDown);
    for (const ObjectId member : wentDown) {
        if (const SceneNode* current = node(member)) {
            for (const ComponentId componentId : std::vector<ComponentId>(current->components)) {
                if (Component* c = component(componentId)) {
                    sequences_.stopAll(*c);
                    withdraw(*c);
                }
            }
        }
    }
    for (const ObjectId member : wentUp) {
        if (const SceneNode* current = node(member)) {
            for (const ComponentId componentId : std::vector<ComponentId>(current->components)) {
                if (Component* c = component(componentId)) announce(*c);
            }
        }
    }
}

// The callbacks below may destroy the subtree, or part of it, again; what that inner call deals with is
// skipped here, so that every component is told once and every slot is freed once.
void Engine::destroy(ObjectId id) {
    std::vector<ObjectId> subtree;
    collectSubtree(id, subtree);
    if (subtree.empty()) return;
    pointers_.releaseWithin(subtree);
    const SceneNode* doomed = node(id);
    if (doomed == nullptr) return;

    // Off the tree at once: it can no longer be found, and it is inactive.
    std::vector<ObjectId>& siblings = siblingsOf(*doomed);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    std::vector<Component*> dying;
    for (const ObjectId member : subtree) {
        SceneNode* going = node(member);
        if (going == nullptr) continue;
        going->activeInHierarchy = false;
        for (const ComponentId componentId : going->components) {
            if (Component* c = component(componentId); c && c->alive_) {
                c->alive_ = false;  // dying from here on
                dying.push_back(c);
            }
        }
    }
    for (Component* c : dying) withdraw(*c);
    for (Component* c : dying) {
        if (c->awoken_) c->onDestroy();
    }
    for (Component* c : dying) kill(*c);
    sweepAddedDuringDestroy(subtree);
    for (const ObjectId member : subtree) {
        if (SceneNode* gone = node(member)) {
            ++gone->generation;
            nodesToFree_.push_back(member.index);
        }
    }
}

// The callbacks of a destroy may have put new children or components on the dying objects: they go too, so
// that nothing is left behind unreachable (a child would go on updating with no parent).
void Engine::sweepAddedDuringDestroy(const std::vector<ObjectId>& subtree) {
    for (const ObjectId member : subtree) {
        const SceneNode* going = node(member);
        if (going == nullptr) continue;
        for (const ObjectId child : std::vector<ObjectId>(going->children)) {
            if (std::find(subtree.begin(), subtree.end(), child) == subtree.end()) destroy(child);
        }
        for (const ComponentId componentId : std::vector<ComponentId>(node(member)->components)) {
            // Never awake: its object was already inactive when it came.
            if (Component* late = component(componentId); late && late->alive_) kill(*late);
        }
    }
}

ObjectRef Engine::instantiate(const ObjectRef& original, const ObjectRef& parent) {
    if (node(original.id()) == nullptr) return {};
    ReferenceRemap remap;
    std::vector<Component*> copies;
    holdLifecycle();
    const ObjectId copy = copySubtree(original.id(), parent.id(), remap, copies);
    for (Component* c : copies) c->remapReferences(remap);
    releaseLifecycle();
    return ObjectRef(this, copy);
}

ObjectId Engine::copySubtree(ObjectId original, ObjectId parent, ReferenceRemap& remap,
                             std::vector<Component*>& copies) {
    // A copy of the name: making the object may move the node table.
    const std::string name = node(original)->name;
    const ObjectRef copy = createObject(name, ObjectRef(this, parent));
    remap.addObject(original, copy.id());
    {
        const SceneNode& from = *node(original);
        SceneNode& to = *node(copy.id());
        to.activeSelf = from.activeSelf;
        const SceneNode* parentNode = node(parent);
        to.activeInHierarchy = from.activeSelf && (parentNode == nullptr || parentNode->activeInHierarchy);
        to.layout = from.layout;
        to.scale = from.scale;
        to.rotation = from.rotation;
        to.opacity = from.opacity;
    }
    for (const ComponentId componentId : std::vector<ComponentId>(node(original)->components)) {
        const Component* source = component(componentId);
        if (source == nullptr) continue;
        Component& cloned = attach(copy.id(), source->clone());
        cloned.enabled_ = source->enabled_;
        remap.addComponent(componentId, cloned.id());
        copies.push_back(&cloned);
    }
    for (const ObjectId child : std::vector<ObjectId>(node(original)->children)) {
        copySubtree(child, copy.id(), remap, copies);
    }
    return copy.id();
}

// --------------------------------------------------------------------------------------------------
// components

ComponentId Engine::allocateComponentSlot() {
    if (freeComponentSlots_.empty()) {
        componentSlots_.emplace_back();
        return ComponentId{{static_cast<uint32_t>(componentSlots_.size() - 1), 0}};
    }
    const uint32_t index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
    return ComponentId{{index, componentSlots_[index].generation}};
}

Component& Engine::attach(ObjectId id, std::unique_ptr<Component> added) {
    const ComponentId componentId = allocateComponentSlot();
    Component& attached = *added;
    attached.engine_ = this;
    attached.object_ = ObjectRef(this, id);
    attached.id_ = componentId;
    attached.alive_ = node(id) != nullptr;
    attached.awoken_ = false;
    attached.started_ = false;
    attached.enableAnnounced_ = false;
    componentSlots_[componentId.index].component = std::move(added);
    if (!attached.alive_) {
        // Added to an object that is gone: it never lives.
        kill(attached);
        return attached;
    }
    node(id)->components.push_back(componentId);
    creationOrder_.push_back(componentId);
    announce(attached);
    return attached;
}

void Engine::removeComponent(Component& removed) {
    if (!removed.alive_) return;
    pointers_.releaseComponent(removed.id_);
    if (!removed.alive_) return;  // its release handler removed or destroyed it
    // Dying from here on: a callback below that removes or destroys it again finds nothing to do.
    removed.alive_ = false;
    withdraw(removed);
    if (removed.awoken_) removed.onDestroy();
    if (SceneNode* owner = node(removed.object_.id())) {
        owner->components.erase(std::remove(owner->components.begin(), owner->components.end(), removed.id_),
                                owner->components.end());
    }
    kill(removed);
}

void Engine::setComponentEnabled(Component& changed, bool enabled) {
    if (changed.enabled_ == enabled) return;
    changed.enabled_ = enabled;
    if (enabled) {
        announce(changed);
    } else {
        pointers_.releaseComponent(changed.id_);
        withdraw(changed);
    }
}

void Engine::announce(Component& announced) {
    if (lifecycleHolds_ > 0) {
        awaitingAnnouncement_.push_back(announced.id_);
        return;
    }
    if (!announced.alive_ || !announced.object_.activeInHierarchy()) return;
    if (!announced.awoken_) {
        announced.awoken_ = true;
        announced.awake();
    }
    if (announced.isActiveAndEnabled() && !announced.enableAnnounced_) {
        announced.enableAnnounced_ = true;
        announced.onEnable();
    }
}

void Engine::withdraw(Component& withdrawn) {
    if (!withdrawn.enableAnnounced_) return;
    withdrawn.enableAnnounced_ = false;
    withdrawn.onDisable();
}

void Engine::releaseLifecycle() {
    if (--lifecycleHolds_ > 0) return;
    // In creation order; announcing may create components, which are announced as they come.
    std::vector<ComponentId> waiting;
    waiting.swap(awaitingAnnouncement_);
    for (const ComponentId id : waiting) {
        if (Component* c = component(id)) announce(*c);
    }
}

// The component is gone at once for every handle and its timed sequences end; its memory goes at the end of
// the frame.
void Engine::kill(Component& killed) {
    killed.alive_ = false;
    sequences_.stopAll(killed);
    ComponentSlot& slot = componentSlots_[killed.id_.index];
    ++slot.generation;
    graveyard_.push_back(std::move(slot.component));
    freeComponentSlots_.push_back(killed.id_.index);
}

// -----------------------------------------------------------------------------------------------------
// screens

int32_t Engine::registerScreen(std::string name, ScreenBuilder build) {
    screens_.push_back({std::move(name), std::move(build)});
    return static_cast<int32_t>(screens_.size() - 1);
}

int32_t Engine::screenIndex(std::string_view name) const {
    for (size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

bool Engine::loadScreen(std::string_view name) {
    const int32_t index = screenIndex(name);
    if (index < 0) {
        log_.error("No screen named " + std::string(name));
        return false;
    }
    return loadScreen(index);
}

bool Engine::loadScreen(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(screens_.size())) {
        log_.error("No screen at index " + std::to_string(index));
        return false;
    }
    pendingLoad_ = index;
    if (!inFrame_ && !loading_) {
        applyPendingLoads();
        publishSnapshot();
    }
    return true;
}

bool Engine::reloadScreen() { return loadScreen(currentScreen_); }

const std::string& Engine::currentScreenName() const {
    static const std::string none;
    return currentScreen_ < 0 ? none : screens_[static_cast<size_t>(currentScreen_)].name;
}

void Engine::onSceneLoaded(const Component* owner, std::function<void(const std::string&)> listener) {
    sceneLoadedListeners_.push_back(
        {owner ? owner->id() : ComponentId{}, owner != nullptr, std::move(listener)});
}

void Engine::applyPendingLoads() {
    loading_ = true;
    while (pendingLoad_) {
        const int32_t index = *pendingLoad_;
        pendingLoad_.reset();
        applyLoad(index);
    }
    loading_ = false;
}

void Engine::applyLoad(int32_t index) {
    for (const ObjectId root : std::vector<ObjectId>(roots_)) {
        if (const SceneNode* old = node(root); old && !old->keepAlive) destroy(root);
    }
    // The old screen's memory goes at the end of the frame, like any destroyed object's: a callback that
    // asked for this load may still be running on it.
    currentScreen_ = index;
    levelLoadTime_ = time_;

    holdLifecycle();
    screens_[static_cast<size_t>(index)].build(*this);
    releaseLifecycle();

    sceneLoadedListeners_.erase(std::remove_if(sceneLoadedListeners_.begin(), sceneLoadedListeners_.end(),
                                               [this](const SceneLoadedListener& l) {
                                                   return l.owned && component(l.owner) == nullptr;
                                               }),
                                sceneLoadedListeners_.end());
    const std::string name = currentScreenName();
    for (const SceneLoadedListener& listener : std::vector<SceneLoadedListener>(sceneLoadedListeners_)) {
        if (!listener.owned || component(listener.owner) != nullptr) listener.listener(name);
    }
}

// ------------------------------------------------------------------------------------------------------
// frames

void Engine::setScreenSize(Vec2 size) { screenSize_ = size; }

void Engine::step(float deltaSeconds) {
    ++frame_;
    deltaTime_ = deltaSeconds;
    time_ += static_cast<double>(deltaSeconds);
    inFrame_ = true;
    deliverQueuedInput();
    updateComponents();
    sequences_.advance(time_);
    tweens_.advance(deltaSeconds, frame_);
    endFrame();
    inFrame_ = false;
    publishSnapshot();
}

void Engine::updateComponents() {
    // Components made during this phase start on the next frame.
    const size_t existing = creationOrder_.size();
    for (size_t i = 0; i < existing && i < creationOrder_.size(); ++i) {
        Component* c = component(creationOrder_[i]);
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    for (size_t i = 0; i < existing && i < creationOrder_.size(); ++i) {
        Component* c = component(creationOrder_[i]);
        if (c && c->started_ && c->isActiveAndEnabled()) c->update();
    }
}

void Engine::endFrame() {
    graveyard_.clear();
    for (const uint32_t index : nodesToFree_) {
        nodes_[index].inUse = false;
        freeNodes_.push_back(index);
    }
    nodesToFree_.clear();
    creationOrder_.erase(std::remove_if(creationOrder_.begin(), creationOrder_.end(),
                                        [this](ComponentId id) { return component(id) == nullptr; }),
                         creationOrder_.end());
    applyPendingLoads();
}

void Engine::publishSnapshot() { snapshot_ = Snapshot::capture(*this, snapshot_); }

// ------------------------------------------------------------------------------------------- input from host

void Engine::pointerPress(int32_t pointer, Vec2 position) {
    queuedInput_.emplace_back(PointerInput::Event{PointerInput::Event::Kind::Press, pointer, position});
}
void Engine::pointerMove(int32_t pointer, Vec2 position) {
    queuedInput_.emplace_back(PointerInput::Event{PointerInput::Event::Kind::Move, pointer, position});
}
void Engine::pointerRelease(int32_t pointer, Vec2 position) {
    queuedInput_.emplace_back(PointerInput::Event{PointerInput::Event::Kind::Release, pointer, position});
}
void Engine::pointerCancel(int32_t pointer) {
    queuedInput_.emplace_back(PointerInput::Event{PointerInput::Event::Kind::Cancel, pointer, {}});
}

void Engine::deliverHostMessage(std::string objectName, std::string method, std::string text) {
    queuedInput_.emplace_back(HostMessage{std::move(objectName), std::move(method), std::move(text)});
}

void Engine::notifyFocus(bool focused) {
    queuedInput_.emplace_back(AppNotification{AppNotification::Kind::Focus, focused});
}
void Engine::notifyPause(bool paused) {
    queuedInput_.emplace_back(AppNotification{AppNotification::Kind::Pause, paused});
}
void Engine::notifyQuit() { queuedInput_.emplace_back(AppNotification{AppNotification::Kind::Quit, true}); }

void Engine::deliverQueuedInput() {
    std::vector<QueuedInput> queued;
    queued.swap(queuedInput_);
    for (const QueuedInput& input : queued) {
        if (const auto* pointer = std::get_if<PointerInput::Event>(&input)) {
            pointers_.handle(*pointer);
        } else if (const auto* message = std::get_if<HostMessage>(&input)) {
            deliver(*message);
        } else {
            deliver(std::get<AppNotification>(input));
        }
    }
}

void Engine::deliver(const HostMessage& message) {
    const ObjectRef target = find(message.objectName);
    if (!target) {
        log_.log("Host message " + message.method + " dropped: no object named " + message.objectName);
        return;
    }
    bool received = false;
    for (Component* c : target.components()) {
        received = c->receiveMessage(message.method, message.text) || received;
    }
    if (!received) {
        log_.log("Host message " + message.method + " dropped: " + message.objectName +
                 " has no such method");
    }
}

void Engine::deliver(const AppNotification& notification) {
    for (const ComponentId id : std::vector<ComponentId>(creationOrder_)) {
        Component* c = component(id);
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        switch (notification.kind) {
            case AppNotification::Kind::Focus:
                c->onApplicationFocus(notification.value);
                break;
            case AppNotification::Kind::Pause:
                c->onApplicationPause(notification.value);
                break;
            case AppNotification::Kind::Quit:
                c->onApplicationQuit();
                break;
        }
    }
}

}  // namespace numerale
