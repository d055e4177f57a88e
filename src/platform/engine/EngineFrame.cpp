// One frame of the engine, and the input from the host that it delivers.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneTree.h"
#include "platform/engine/layout/LayoutPass.h"

namespace numerale {

// Carries the engine through a frame and queues what the host sends between frames. The host's
// calls append to one shared queue, so pointer, key, message and app events keep their order, and
// step() hands them out before components start and update. Sequences, tweens, the freeing of
// destroyed objects and a requested screen build follow, and the frame ends by publishing a new
// snapshot or keeping the last. Components are walked in creation order, and retired ones keep
// their memory until the freeing step, so pointers held during callbacks stay valid.
Engine::Engine(EngineServices services, uint64_t seed)
    : services_(std::move(services)),
      tree_(std::make_unique<SceneTree>()),
      random_(seed),
      preferences_(*services_.preferenceStore),
      tweens_(frame_),
      sequences_(time_),
      pointers_(*tree_, snapshot_) {
    log_.setPrinter(services_.logPrinter);
}

Engine::~Engine() {
    // Components may reach the engine from their destructors; they go first.
    for (SceneTree::ComponentSlot& slot : tree_->componentSlots) slot.component.reset();
    // Left to the member destructors, these would go after members declared below them, such as
    // the input queue and the snapshots.
    retiredComponents_.clear();
}

void Engine::setScreenSize(Vec2 size) { screenSize_ = size; }

void Engine::step(float deltaSeconds) {
    ++frame_;
    deltaTime_ = deltaSeconds;
    time_ += static_cast<double>(deltaSeconds);
    // The frame after one that built a screen starts it and shows it, and only that (input waits for the
    // next): the screen is first shown as its components' starts made it, before any update or tween, and no
    // frame both builds a screen and starts it.
    if (builtScreenAwaitsStart_) {
        // The clock and frame number have already advanced, but the queue is untouched: its host
        // messages still count towards the limit until a later frame delivers them.
        startBuiltScreen();
        return;
    }
    inFrame_ = true;
    // Only what this frame runs can change what is drawn, when the host hands over every change as input.
    const bool nothingWaits = queuedInput_.empty() && tweens_.running() == 0 && sequences_.running() == 0 &&
                              !pendingLoad_.has_value();
    // Delivery empties the queue, which is why nothingWaits is worked out before it.
    deliverQueuedInput();
    const bool componentsRan = startAndUpdateComponents();
    sequences_.advance(time_);
    tweens_.advance(deltaSeconds, frame_);
    freeRetiredMemory();
    const std::optional<int32_t> load = pendingLoad_;
    // Cleared before the build, so that this reset cannot wipe out a load asked for while the
    // screen is being built.
    pendingLoad_.reset();
    if (load) beginBuilding(*load);
    inFrame_ = false;
    // The frame that builds a screen shows the one before, under the cover that asked for the load as a rule.
    if (load || (keepsSnapshotWhenQuiet_ && nothingWaits && !componentsRan)) {
        keepSnapshot();
    } else {
        publishSnapshot();
    }
}

bool Engine::startAndUpdateComponents() {
    // Components made during this phase start on the next frame.
    const size_t existing = creationOrder_.size();
    bool ran = startDueComponents(existing);
    // Walked by index because an update may add components and make the vector reallocate; the
    // `existing` bound leaves those newcomers for the next frame.
    for (size_t i = 0; i < existing && i < creationOrder_.size(); ++i) {
        Component* c = tree_->component(creationOrder_[i]);
        // A component that became active after the start pass above is not started yet, so its
        // update waits too.
        if (c && c->started_ && c->hasOwnUpdate_ && c->isActiveAndEnabled()) {
            c->update();
            // Read again after the call: the base update clears the flag, so a component without
            // an update of its own does not count as having run. Reading `c` is valid even if it
            // destroyed itself, as its memory is still held.
            ran = ran || c->hasOwnUpdate_;
        }
    }
    return ran;
}

void Engine::freeRetiredMemory() {
    retiredComponents_.clear();
    for (const uint32_t index : tree_->nodesToFree) {
        tree_->nodes[index].inUse = false;
        // From here on a new object may take over this node's index.
        tree_->freeNodes.push_back(index);
    }
    tree_->nodesToFree.clear();
    // Keeps the survivors in creation order. Compacting here, after the updates, means the index
    // loop over this vector is not shifted under its feet.
    creationOrder_.erase(std::remove_if(creationOrder_.begin(), creationOrder_.end(),
                                        [this](ComponentId id) { return tree_->component(id) == nullptr; }),
                         creationOrder_.end());
}

void Engine::publishSnapshot() {
    LayoutPass::run(*tree_, screenSize_, drawingOrder_);
    // The older buffer is overwritten with this frame's state, with snapshot_ as the one to
    // compare against; the swap then makes it current and leaves the former one to be reused next
    // frame.
    olderSnapshot_.retake(*tree_, frame_, drawingOrder_, snapshot_);
    swap(olderSnapshot_, snapshot_);
}

void Engine::keepSnapshot() {
    snapshot_.frame = frame_;
    // The nodes stay, but the change lists must be emptied, or a reader would take the last
    // frame's changes for new ones.
    snapshot_.changed.clear();
    snapshot_.moved.clear();
    snapshot_.removed.clear();
}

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

void Engine::keyPress(ObjectId control) {
    // A key event names its control and leaves the position at zero; the reserved pointer number
    // keeps it apart from the pointers the host reports.
    queuedInput_.emplace_back(
        PointerInput::Event{PointerInput::Event::Kind::Press, PointerInput::kKeyboardPointer, {}, control});
}
void Engine::keyRelease(ObjectId control) {
    queuedInput_.emplace_back(
        PointerInput::Event{PointerInput::Event::Kind::Release, PointerInput::kKeyboardPointer, {}, control});
}
void Engine::keyAdjust(ObjectId control, int32_t steps) {
    queuedInput_.emplace_back(KeyAdjustment{control, steps});
}

void Engine::deliverHostMessage(std::string objectName, std::string method, std::string text) {
    // The limit covers host messages alone; other input is queued regardless. With 70 messages
    // between two frames, 64 wait and 6 are counted as dropped.
    if (waitingHostMessages_ == kMostWaitingHostMessages) {
        ++droppedHostMessages_;
        return;
    }
    ++waitingHostMessages_;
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
    if (droppedHostMessages_ > 0) {
        log_.log(std::to_string(droppedHostMessages_) + " host messages dropped: more than " +
                 std::to_string(kMostWaitingHostMessages) + " came between two frames");
    }
    // Reset before anything is delivered, so that messages sent by the handlers below count
    // towards the next frame.
    waitingHostMessages_ = 0;
    droppedHostMessages_ = 0;
    std::vector<QueuedInput> queued;
    // Handlers may queue more input; it lands in the emptied member, for the next frame, and does
    // not disturb the loop over this batch.
    queued.swap(queuedInput_);
    for (const QueuedInput& input : queued) {
        if (const auto* pointer = std::get_if<PointerInput::Event>(&input)) {
            pointers_.handle(*pointer);
        } else if (const auto* message = std::get_if<HostMessage>(&input)) {
            deliver(*message);
        } else if (const auto* notification = std::get_if<AppNotification>(&input)) {
            deliver(*notification);
        } else {
            deliver(std::get<KeyAdjustment>(input));
        }
    }
}

void Engine::deliver(const HostMessage& message) {
    // The host may send any names: the lines quote them cut short.
    const ObjectRef target = find(message.objectName);
    // The search finds objects active in the hierarchy, so a message for a hidden one is dropped
    // here as well.
    if (!target) {
        log_.log("Host message " + DebugLog::quoted(message.method) + " dropped: no object named " +
                 DebugLog::quoted(message.objectName));
        return;
    }
    bool received = false;
    for (Component* c : target.components()) {
        // The call stands left of the `||` so that every component of the object gets the message,
        // even after one has accepted it.
        received = c->receiveMessage(message.method, message.text) || received;
    }
    if (!received) {
        log_.log("Host message " + DebugLog::quoted(message.method) +
                 " dropped: " + DebugLog::quoted(message.objectName) + " has no such method");
    }
}

void Engine::deliver(const KeyAdjustment& adjustment) {
    // With no reachable receiver the adjustment is dropped without a log line.
    if (Component* receiver = pointers_.reachableReceiverOf(adjustment.control))
        receiver->onKeyAdjust(adjustment.steps);
}

void Engine::deliver(const AppNotification& notification) {
    // Iterates over a copy because a handler may create or destroy components; those created
    // meanwhile miss this notification.
    for (const ComponentId id : std::vector<ComponentId>(creationOrder_)) {
        Component* c = tree_->component(id);
        // The id is looked up afresh each time, so one destroyed or disabled by an earlier handler
        // is skipped.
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
