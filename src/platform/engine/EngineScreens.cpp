// Screens: registering them, loading one in place of the other, and the scene-loaded event.

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneTree.h"

namespace numerale {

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

int32_t Engine::indexOfNamedScreen(std::string_view name) {
    const int32_t index = screenIndex(name);
    if (index < 0) log_.error("No screen named " + std::string(name));
    return index;
}

bool Engine::loadScreen(std::string_view name) {
    const int32_t index = indexOfNamedScreen(name);
    return index >= 0 && loadScreen(index);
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

bool Engine::buildScreen(std::string_view name) {
    const int32_t index = indexOfNamedScreen(name);
    if (index < 0) return false;
    beginBuilding(index);
    return true;
}

// Loads asked for while the screen is built (as its components awake) wait, as in any load, for its
// components' start.
void Engine::beginBuilding(int32_t index) {
    loading_ = true;
    applyLoad(index);
    builtScreenAwaitsStart_ = true;
}

void Engine::startBuiltScreen() {
    builtScreenAwaitsStart_ = false;
    startDueComponents();
    applyPendingLoads();
    publishSnapshot();
}

const std::string& Engine::currentScreenName() const {
    static const std::string none;
    return currentScreen_ < 0 ? none : screens_[static_cast<size_t>(currentScreen_)].name;
}

SceneLoadedSubscription Engine::subscribeSceneLoaded(const Component& owner, SceneLoadedListener listener) {
    const SceneLoadedSubscription subscription{++lastSubscriptionNumber_};
    sceneLoadedSubscribers_.push_back({subscription.number, owner.id(), std::move(listener)});
    return subscription;
}

void Engine::unsubscribeSceneLoaded(SceneLoadedSubscription subscription) {
    sceneLoadedSubscribers_.erase(
        std::remove_if(sceneLoadedSubscribers_.begin(), sceneLoadedSubscribers_.end(),
                       [&](const SceneLoadedSubscriber& subscriber) {
                           return subscriber.number == subscription.number;
                       }),
        sceneLoadedSubscribers_.end());
}

int32_t Engine::sceneLoadedSubscriptionCount() const {
    return static_cast<int32_t>(std::count_if(sceneLoadedSubscribers_.begin(), sceneLoadedSubscribers_.end(),
                                              [this](const SceneLoadedSubscriber& subscriber) {
                                                  return tree_->component(subscriber.owner) != nullptr;
                                              }));
}

// A start may ask for another load; it follows at once, so the first snapshot shows the last screen asked
// for, after its components' start.
void Engine::applyPendingLoads() {
    loading_ = true;
    while (pendingLoad_) {
        const int32_t index = *pendingLoad_;
        pendingLoad_.reset();
        applyLoad(index);
        startDueComponents();
    }
    loading_ = false;
}

void Engine::applyLoad(int32_t index) {
    for (const ObjectId root : std::vector<ObjectId>(tree_->roots)) {
        if (const SceneNode* old = tree_->node(root); old && !old->keepAlive) destroy(root);
    }
    // The old screen's memory goes at the end of the frame, like any destroyed object's: a callback that
    // asked for this load may still be running on it.
    currentScreen_ = index;
    levelLoadTime_ = time_;

    postponeLifecycleCalls();
    screens_[static_cast<size_t>(index)].build(*this);
    runPostponedLifecycleCalls();
    announceSceneLoaded();
}

// To the subscribers of the moment whose owners are active and enabled; one that a listener unsubscribes
// before its turn is not called.
void Engine::announceSceneLoaded() {
    sceneLoadedSubscribers_.erase(
        std::remove_if(sceneLoadedSubscribers_.begin(), sceneLoadedSubscribers_.end(),
                       [this](const SceneLoadedSubscriber& subscriber) {
                           return tree_->component(subscriber.owner) == nullptr;
                       }),
        sceneLoadedSubscribers_.end());
    const std::string name = currentScreenName();
    std::vector<uint64_t> numbers;
    for (const SceneLoadedSubscriber& subscriber : sceneLoadedSubscribers_)
        numbers.push_back(subscriber.number);
    for (const uint64_t number : numbers) {
        const auto found =
            std::find_if(sceneLoadedSubscribers_.begin(), sceneLoadedSubscribers_.end(),
                         [number](const SceneLoadedSubscriber& s) { return s.number == number; });
        if (found == sceneLoadedSubscribers_.end()) continue;
        const Component* owner = tree_->component(found->owner);
        if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
        const SceneLoadedListener listener = found->listener;  // the listener may unsubscribe itself
        listener(name);
    }
}

}  // namespace numerale
