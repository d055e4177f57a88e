#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Component.h"
#include "platform/DebugLog.h"
#include "platform/DeviceState.h"
#include "platform/HostActivity.h"
#include "platform/NumberFormat.h"
#include "platform/ObjectRef.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Preferences.h"
#include "platform/RandomSource.h"
#include "platform/SceneNode.h"
#include "platform/SequenceRunner.h"
#include "platform/Snapshot.h"
#include "platform/TextMetrics.h"
#include "platform/TextToSpeech.h"
#include "platform/TweenRunner.h"

namespace numerale {

// What the engine reaches the device through; each backend (headless, browser) supplies its own.
struct EngineServices {
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<PreferenceStore> preferenceStore;
    std::unique_ptr<DeviceState> device;
    std::unique_ptr<TextToSpeech> speech;
    std::unique_ptr<HostActivity> host;
    std::unique_ptr<TextMetrics> textMetrics;

    static EngineServices headless();
};

// Builds the objects of one screen, the way a scene file would.
using ScreenBuilder = std::function<void(Engine&)>;

// The one explicit context of the program: the object tree, the screens, the clock, tweens, timed sequences,
// input and the services. Everything runs on one thread; a frame is
//   1. queued host messages, app notifications and pointer input are delivered, in the order they came;
//   2. components start (those due) and update, in creation order;
//   3. timed sequences and tweens advance;
//   4. destroyed objects' memory goes and a screen load asked for during the frame takes effect;
//   5. the layout is resolved and a snapshot of what is visible is published.
class Engine {
  public:
    explicit Engine(EngineServices services, uint64_t seed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // --- Objects
    ObjectRef createObject(std::string_view name, const ObjectRef& parent = {});
    // Copies `original`'s subtree with its components into `parent` (last among its children). References
    // that pointed inside the original point inside the copy.
    ObjectRef instantiate(const ObjectRef& original, const ObjectRef& parent);
    // The first object in tree order with this name that is active in the hierarchy.
    ObjectRef find(std::string_view name);
    std::vector<ObjectRef> roots();
    SceneNode* node(ObjectId id);
    const SceneNode* node(ObjectId id) const;
    Component* component(ComponentId id) const;  // null once destroyed

    // --- Screens
    int32_t registerScreen(std::string name, ScreenBuilder build);
    int32_t screenIndex(std::string_view name) const;  // -1 for an unknown name
    // Asked for during a frame, a load takes effect at the end of it; otherwise at once. An unknown screen is
    // refused with an error line.
    bool loadScreen(std::string_view name);
    bool loadScreen(int32_t index);
    bool reloadScreen();
    const std::string& currentScreenName() const;
    int32_t currentScreenIndex() const { return currentScreen_; }
    // Announced once every object of a new screen is created and enabled; a listener with an owner is dropped
    // when its owner goes.
    void onSceneLoaded(const Component* owner, std::function<void(const std::string& screenName)> listener);

    // --- Frames and time
    void step(float deltaSeconds);
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    uint64_t frameCount() const { return frame_; }
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size);
    const Snapshot& snapshot() const { return snapshot_; }

    // --- From the host, delivered at the start of the next frame
    void pointerPress(int32_t pointer, Vec2 screenPosition);
    void pointerMove(int32_t pointer, Vec2 screenPosition);
    void pointerRelease(int32_t pointer, Vec2 screenPosition);
    void pointerCancel(int32_t pointer);
    // A method call with one text for the object of the current screen that bears `objectName`.
    void deliverHostMessage(std::string objectName, std::string method, std::string text);
    void notifyFocus(bool focused);
    void notifyPause(bool paused);
    void notifyQuit();

    // --- Services
    TweenRunner& tweens() { return tweens_; }
    SequenceRunner& sequences() { return sequences_; }
    DebugLog& log() { return log_; }
    RandomSource& random() { return random_; }
    NumberFormat& numberFormat() { return numberFormat_; }
    Preferences& preferences() { return preferences_; }
    AudioOutput& audio() { return *services_.audio; }
    PreferenceStore& preferenceStore() { return *services_.preferenceStore; }
    DeviceState& device() { return *services_.device; }
    TextToSpeech& speech() { return *services_.speech; }
    HostActivity& host() { return *services_.host; }
    const TextMetrics& textMetrics() const { return *services_.textMetrics; }

    // --- Used by ObjectRef and Component
    void setActive(ObjectId id, bool active);
    void destroy(ObjectId id);
    void setParent(ObjectId id, ObjectId newParent);
    void bringToFront(ObjectId id);
    Component& attach(ObjectId id, std::unique_ptr<Component> component);
    void removeComponent(Component& component);
    void setComponentEnabled(Component& component, bool enabled);

  private:
    struct ComponentSlot {
        uint32_t generation = 0;
        std::unique_ptr<Component> component;  // null while the slot is free
    };
    struct Screen {
        std::string name;
        ScreenBuilder build;
    };
    struct SceneLoadedListener {
        ComponentId owner;
        bool owned;
        std::function<void(const std::string&)> listener;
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
    using QueuedInput = std::variant<HostMessage, AppNotification, PointerInput::Event>;

    ObjectId allocateNode();
    ComponentId allocateComponentSlot();
    std::vector<ObjectId>& siblingsOf(const SceneNode& node);
    void collectSubtree(ObjectId id, std::vector<ObjectId>& out) const;
    void sweepAddedDuringDestroy(const std::vector<ObjectId>& subtree);
    ObjectId copySubtree(ObjectId original, ObjectId parent, ReferenceRemap& remap,
                         std::vector<Component*>& copies);

    // Lifecycle: announce brings a component up to its object's state (awake, onEnable); withdraw undoes
    // onEnable.
    void refreshActivity(ObjectId id);
    void announce(Component& component);
    void withdraw(Component& component);
    void holdLifecycle() { ++lifecycleHolds_; }
    void releaseLifecycle();
    void kill(Component& component);

    void deliverQueuedInput();
    void deliver(const HostMessage& message);
    void deliver(const AppNotification& notification);
    void updateComponents();
    void endFrame();
    void applyPendingLoads();
    void applyLoad(int32_t index);
    void publishSnapshot();

    EngineServices services_;
    DebugLog log_;
    RandomSource random_;
    NumberFormat numberFormat_;
    Preferences preferences_;
    TweenRunner tweens_;
    SequenceRunner sequences_;
    PointerInput pointers_;

    std::vector<SceneNode> nodes_;
    std::vector<uint32_t> freeNodes_;
    std::vector<uint32_t> nodesToFree_;  // destroyed during this frame; their slots are reused after it
    std::vector<ObjectId> roots_;
    std::vector<ComponentSlot> componentSlots_;
    std::vector<uint32_t> freeComponentSlots_;
    std::vector<ComponentId> creationOrder_;  // every live component, oldest first
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<ComponentId> awaitingAnnouncement_;
    int32_t lifecycleHolds_ = 0;

    std::vector<Screen> screens_;
    int32_t currentScreen_ = -1;
    std::optional<int32_t> pendingLoad_;
    bool loading_ = false;
    std::vector<SceneLoadedListener> sceneLoadedListeners_;

    std::vector<QueuedInput> queuedInput_;
    double time_ = 0.0;
    double levelLoadTime_ = 0.0;
    float deltaTime_ = 0.0f;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
    Vec2 screenSize_{1080.0f, 1920.0f};
    Snapshot snapshot_;
};

}  // namespace numerale
