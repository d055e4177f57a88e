#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/layout/LayoutPass.h"
#include "platform/engine/layout/Snapshot.h"
#include "platform/engine/time/SequenceRunner.h"
#include "platform/engine/time/TweenRunner.h"
#include "platform/random/RandomSource.h"
#include "platform/services/EngineServices.h"
#include "platform/services/Preferences.h"
#include "platform/text/Catalog.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

// Builds the objects of one screen, the way a scene file would.
using ScreenBuilder = std::function<void(Engine&)>;

struct SceneTree;

// A subscription to the scene-loaded event, for unsubscribing.
struct SceneLoadedSubscription {
    uint64_t number = 0;  // 0: none
};

// The one explicit context of the program: the object tree, the screens, the clock, tweens, timed sequences,
// input and the services. Everything runs on one thread; a frame is
//   1. queued host messages, app notifications and pointer input are delivered, in the order they came;
//   2. components start (those due: made before this frame) and update, in creation order;
//   3. timed sequences and tweens advance;
//   4. destroyed objects' memory goes, and a screen load asked for during the frame builds the new screen
//      (its components awake and enabled, not started) while the snapshot keeps showing the old one;
//   5. the layout is resolved and a snapshot of what is visible is published.
// The frame after one that built a screen only starts that screen's components and publishes its first
// snapshot; input waits for the frame after.
//
// This header, with the handles it includes (ObjectRef, ComponentRef, Component), is what components and
// screens use. The engine's tables (SceneTree, SceneNode) and its passes over them (LayoutPass, the
// snapshot's retake, PointerInput's hit tests) lie behind it, for the engine's own sources.
class Engine {
  public:
    explicit Engine(EngineServices services, uint64_t seed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // --- Objects
    ObjectRef createObject(std::string_view name, const ObjectRef& parent = {});
    // Copies `original`'s subtree, as it is when the call begins, with its components into `parent` (last
    // among its children). References that pointed inside the original point inside the copy.
    ObjectRef instantiate(const ObjectRef& original, const ObjectRef& parent);
    // The first object in tree order with this name that is active in the hierarchy.
    ObjectRef find(std::string_view name);
    std::vector<ObjectRef> roots();
    // Null once destroyed.
    Component* component(ComponentId id) const;
    // The objects alive, whether shown or not.
    int32_t liveObjectCount() const;

    // --- Screens
    int32_t registerScreen(std::string name, ScreenBuilder build);
    int32_t screenIndex(std::string_view name) const;  // -1 for an unknown name
    // The screens registered, by index from 0.
    int32_t screenCount() const { return static_cast<int32_t>(screens_.size()); }
    const std::string& screenName(int32_t index) const {
        return screens_.at(static_cast<size_t>(index)).name;
    }
    // Asked for during a frame, a load builds the new screen at the end of it (its components awake and
    // enabled), and the next frame starts them and is the first to show it; a load asked for between frames
    // is made whole at once. An unknown screen is refused with an error line.
    bool loadScreen(std::string_view name);
    bool loadScreen(int32_t index);
    // A load outside a frame in two halves, for a host that starts the app over two of its tasks so that
    // neither is long: the first builds the screen (its components awake and enabled), the second (or else
    // the next frame) starts its components and takes the snapshot, which then shows what `loadScreen` would
    // have shown.
    bool buildScreen(std::string_view name);
    void startBuiltScreen();
    const std::string& currentScreenName() const;
    int32_t currentScreenIndex() const { return currentScreen_; }
    // Announced once every object of a new screen is created and enabled, to each subscriber whose owner is
    // active and enabled at that moment. A subscription ends when it is unsubscribed or its owner goes.
    using SceneLoadedListener = std::function<void(const std::string& screenName)>;
    SceneLoadedSubscription subscribeSceneLoaded(const Component& owner, SceneLoadedListener listener);
    void unsubscribeSceneLoaded(SceneLoadedSubscription subscription);
    int32_t sceneLoadedSubscriptionCount() const;

    // --- Frames and time
    void step(float deltaSeconds);
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    uint64_t frameCount() const { return frame_; }
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size);
    const Snapshot& snapshot() const { return snapshot_; }
    // For a host that changes the app only through what it hands over for the next frame: a frame in which
    // nothing could change what is drawn (no input, no component started or updated by an update of its own,
    // no tween or sequence running, no load) then keeps the last snapshot, which lists no change, without a
    // layout pass. Off by default: code that writes to components between frames needs every frame retaken.
    void setKeepsSnapshotWhenQuiet(bool keeps) { keepsSnapshotWhenQuiet_ = keeps; }

    // --- From the host, delivered at the start of the next frame
    void pointerPress(int32_t pointer, Vec2 screenPosition);
    void pointerMove(int32_t pointer, Vec2 screenPosition);
    void pointerRelease(int32_t pointer, Vec2 screenPosition);
    void pointerCancel(int32_t pointer);
    // The keyboard on a focused control: pressed and released (Enter, Space) as a tap would, or adjusted by
    // `steps` (a slider's arrow keys). Only a control that a tap at its centre would reach responds.
    void keyPress(ObjectId control);
    void keyRelease(ObjectId control);
    void keyAdjust(ObjectId control, int32_t steps);
    // A method call with one text for the shown object that bears `objectName`. At most
    // kMostWaitingHostMessages wait for a frame, so that a burst from the host does not fill the memory:
    // those that come past that are dropped, and the frame tells how many in a plain line.
    void deliverHostMessage(std::string objectName, std::string method, std::string text);
    static constexpr size_t kMostWaitingHostMessages = 64;
    void notifyFocus(bool focused);
    void notifyPause(bool paused);
    void notifyQuit();

    // --- Services
    TweenRunner& tweens() { return tweens_; }
    SequenceRunner& sequences() { return sequences_; }
    const PointerInput& pointerInput() const { return pointers_; }
    DebugLog& log() { return log_; }
    RandomSource& random() { return random_; }
    NumberFormat& numberFormat() { return numberFormat_; }
    // The interface's texts in the language it speaks now (Romanian until told otherwise); a screen built
    // after `setTexts` writes its captions from the new catalog, which lives as long as the program.
    const Catalog& texts() const { return *texts_; }
    void setTexts(const Catalog& catalog) { texts_ = &catalog; }
    Preferences& preferences() { return preferences_; }
    AudioOutput& audio() { return *services_.audio; }
    PreferenceStore& preferenceStore() { return *services_.preferenceStore; }
    DeviceState& device() { return *services_.device; }
    TextToSpeech& speech() { return *services_.speech; }
    HostActivity& host() { return *services_.host; }
    const TextMetrics& textMetrics() const { return *services_.textMetrics; }

  private:
    // The handles' functions that reach the engine's tables are the engine's (EngineHandles.cpp).
    friend class ObjectRef;
    friend class Component;
    friend SceneTree& sceneTreeOf(Engine& engine);
    struct Screen {
        std::string name;
        ScreenBuilder build;
    };
    struct SceneLoadedSubscriber {
        uint64_t number;
        ComponentId owner;
        SceneLoadedListener listener;
    };
    struct HostMessage {
        std::string objectName;
        std::string method;
        std::string text;
    };
    struct AppNotification {
        enum class Kind { Focus, Pause, Quit } kind;
        bool value;
    };
    struct KeyAdjustment {
        ObjectId control;
        int32_t steps;
    };
    using QueuedInput = std::variant<HostMessage, AppNotification, PointerInput::Event, KeyAdjustment>;

    // Objects and templates (EngineObjects.cpp).
    ObjectId allocateNode();
    std::vector<ObjectId>& siblingsOf(const SceneNode& node);
    void collectSubtree(ObjectId id, std::vector<ObjectId>& out) const;
    void setActive(ObjectId id, bool active);
    void setParent(ObjectId id, ObjectId newParent);
    void bringToFront(ObjectId id);
    void destroy(ObjectId id);
    void destroyWhatDestroyCallbacksAdded(const std::vector<ObjectId>& subtree);
    void copyComponents(ObjectId original, ObjectId copy, ReferenceRemap& remap,
                        std::vector<Component*>& copies);

    // The component lifecycle (EngineLifecycle.cpp).
    ComponentId allocateComponentSlot();
    Component& attach(ObjectId id, std::unique_ptr<Component> component);
    void removeComponent(Component& component);
    void setComponentEnabled(Component& component, bool enabled);
    void refreshActivity(ObjectId id);
    // Calls awake and onEnable as the component's object and its own state call for them.
    void catchUpLifecycle(Component& component);
    void callOnDisableIfEnabled(Component& component);
    // While postponed, awake and onEnable wait until the outermost postponement ends (a screen or a copy is
    // being built), then come in creation order.
    void postponeLifecycleCalls() { ++lifecycleCallsPostponed_; }
    void runPostponedLifecycleCalls();
    // Gone for every handle at once; its memory goes at the end of the frame.
    void retire(Component& component);
    // Starts every due component among the first `limit` made; with no limit, those that these starts create
    // as well.
    // True when one started.
    bool startDueComponents(size_t limit = SIZE_MAX);

    // Screens (EngineScreens.cpp).
    void applyPendingLoads();
    void beginBuilding(int32_t index);
    int32_t indexOfNamedScreen(std::string_view name);  // -1, with an error line, for an unknown name
    void applyLoad(int32_t index);
    void announceSceneLoaded();

    // The frame (EngineFrame.cpp).
    void deliverQueuedInput();
    void deliver(const HostMessage& message);
    void deliver(const AppNotification& notification);
    void deliver(const KeyAdjustment& adjustment);
    // True when a component started or ran an update of its own.
    bool startAndUpdateComponents();
    void freeRetiredMemory();
    void publishSnapshot();
    void keepSnapshot();

    EngineServices services_;
    std::unique_ptr<SceneTree> tree_;  // first: the pointer's input reads it
    DebugLog log_;
    RandomSource random_;
    NumberFormat numberFormat_;
    const Catalog* texts_ = &Languages::romanian();
    Preferences preferences_;
    TweenRunner tweens_;
    SequenceRunner sequences_;
    PointerInput pointers_;

    std::vector<ComponentId> creationOrder_;  // every live component, oldest first
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<ComponentId> postponedLifecycleCalls_;
    int32_t lifecycleCallsPostponed_ = 0;

    std::vector<Screen> screens_;
    int32_t currentScreen_ = -1;
    std::optional<int32_t> pendingLoad_;
    bool loading_ = false;
    std::vector<SceneLoadedSubscriber> sceneLoadedSubscribers_;
    uint64_t lastSubscriptionNumber_ = 0;

    std::vector<QueuedInput> queuedInput_;
    size_t waitingHostMessages_ = 0;
    size_t droppedHostMessages_ = 0;  // since the last frame
    double time_ = 0.0;
    double levelLoadTime_ = 0.0;
    float deltaTime_ = 0.0f;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
    bool keepsSnapshotWhenQuiet_ = false;
    bool builtScreenAwaitsStart_ = false;
    Vec2 screenSize_{1080.0f, 1920.0f};
    std::vector<DrawnObject> drawingOrder_;  // of the last layout pass, kept for its memory
    Snapshot snapshot_;
    Snapshot olderSnapshot_;  // the one before, retaken by the next frame
};

}  // namespace numerale
