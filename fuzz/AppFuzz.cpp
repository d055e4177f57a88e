// The whole app as the page drives it: the registered screens on the headless services, on the page's stage,
// fed any mix of what the page hands over: pointer presses, moves, releases and cancels (any pointer, at a
// drawn object or anywhere on and off the stage), keys on any object (press, release, adjust by any steps),
// host messages (the speaking activity's methods with the item's own answer or any bytes, and names nothing
// bears), focus, pause and quit, between frames of 0 to 0.1 s, the host's posted tasks run before each as the
// page runs them. After every frame the snapshot's changes are strict JSON (or empty, when nothing changed);
// every node comes after its parent; a host that applies the changes in order knows each node's parent when
// the node comes and ends with what is shown; what the engine holds stays within what the app reaches;
// nothing is logged as an error; no host handle is held between frames or given back when it was not held.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzApp.h"
#include "FuzzCheck.h"
#include "activities/ExerciseTurn.h"
#include "activities/HostCalls.h"
#include "activities/MicrophonePermission.h"
#include "activities/SpeakingActivity.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/layout/SnapshotJson.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/services/headless/HeadlessHostActivity.h"
#include "platform/services/headless/HeadlessPreferenceStore.h"
#include "screens/AppScreens.h"
#include "shell/ScreenLoader.h"
#include "shell/SettingsPanel.h"
#include "support/HeldCounts.h"
#include "support/StrictJson.h"

namespace numerale {
namespace {

constexpr Vec2 kStage{360, 640};
// A few dozen frames an input, so that thousands of inputs run a minute.
constexpr size_t kMostFrames = 40;
constexpr int32_t kMostInputsPerFrame = 6;
constexpr int32_t kMostFrameMilliseconds = 100;
constexpr size_t kMostTextBytes = 256;

// About two and a half times the most that long fuzzing saw the app hold on any screen (158 objects and 64
// click handlers on the writing screen with its summary, 2 subscriptions, 10 tweens, 1 sequence), so that
// only a pile-up breaks them.
constexpr int32_t kMostLiveObjects = 400;
constexpr size_t kMostClickHandlers = 160;
constexpr int32_t kMostSubscriptions = 5;
constexpr int32_t kMostTweens = 25;
constexpr int32_t kMostSequences = 3;

constexpr std::array<std::string_view, 4> kObjects = {{SpeakingActivity::kObjectName, "SFX", "Canvas", ""}};
constexpr std::array<std::string_view, 6> kMethods = {
    {"OnPartialResult", "OnResult", "OnMistake", "OnLog", "onResult", ""}};
// Ends of the float range and beyond the stage, where no object lies.
constexpr std::array<float, 6> kFarAway = {
    {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), 1e30f, -1e30f, 1e-30f, -1.0f}};

enum class Input {
    Press,
    Move,
    Release,
    Cancel,
    KeyPress,
    KeyRelease,
    KeyAdjust,
    Message,
    Focus,
    Pause,
    Quit
};
constexpr std::array<Input, 11> kInputs = {{Input::Press, Input::Move, Input::Release, Input::Cancel,
                                            Input::KeyPress, Input::KeyRelease, Input::KeyAdjust,
                                            Input::Message, Input::Focus, Input::Pause, Input::Quit}};

class AppRun {
  public:
    explicit AppRun(FuzzedDataProvider& input) : input_(input), engine_(quietServices(), seed(input)) {
        prepare();
        AppScreens::registerAll(engine_, practice_);
        engine_.setScreenSize(kStage);
        engine_.loadScreen(input_.ConsumeIntegralInRange<int32_t>(0, 4));
        check();
    }

    // The page's input for one frame, the frame, and the checks.
    bool frame() {
        if (input_.remaining_bytes() == 0) return false;
        const int32_t inputs = input_.ConsumeIntegralInRange<int32_t>(0, kMostInputsPerFrame);
        for (int32_t i = 0; i < inputs; ++i) give(input_.PickValueInArray(kInputs));
        host().runPostedTasks();
        host().clear();
        engine_.step(static_cast<float>(input_.ConsumeIntegralInRange<int32_t>(0, kMostFrameMilliseconds)) /
                     1000.0f);
        check();
        return true;
    }

  private:
    static uint64_t seed(FuzzedDataProvider& input) { return input.ConsumeIntegral<uint16_t>(); }

    // A level as the set-up menu leaves it, for a run that starts on an activity; the microphone allowed or
    // not; and any text stored as the volume.
    void prepare() {
        chooseLevel(practice_, input_);
        practice_.lives = input_.ConsumeIntegralInRange(ScreenLoader::kMinLives, ScreenLoader::kMaxLives);
        practice_.answerButtons =
            input_.ConsumeIntegralInRange(ScreenLoader::kMinAnswerButtons, ScreenLoader::kMaxAnswerButtons);
        practice_.mode = static_cast<Mode>(input_.ConsumeIntegralInRange<int32_t>(0, 2));
        if (input_.ConsumeBool()) device().grant(MicrophonePermission::kMicrophonePermission);
        if (input_.ConsumeBool()) {
            preferences().setRaw(SettingsPanel::kVolumeKey, input_.ConsumeRandomLengthString(16));
        }
    }

    // Each value drawn in a statement of its own, so that the bytes read the same whatever order a compiler
    // gives the arguments of a call.
    void give(Input kind) {
        switch (kind) {
            case Input::Press:
            case Input::Move:
            case Input::Release:
                givePointer(kind);
                break;
            case Input::Cancel:
                engine_.pointerCancel(pointer());
                break;
            case Input::KeyPress:
                engine_.keyPress(object());
                break;
            case Input::KeyRelease:
                engine_.keyRelease(object());
                break;
            case Input::KeyAdjust:
                giveKeyAdjust();
                break;
            case Input::Message:
                sendMessage();
                break;
            case Input::Focus:
                engine_.notifyFocus(input_.ConsumeBool());
                break;
            case Input::Pause:
                engine_.notifyPause(input_.ConsumeBool());
                break;
            case Input::Quit:
                engine_.notifyQuit();
                break;
        }
    }

    void givePointer(Input kind) {
        const int32_t id = pointer();
        const Vec2 at = position();
        if (kind == Input::Press) {
            engine_.pointerPress(id, at);
        } else if (kind == Input::Move) {
            engine_.pointerMove(id, at);
        } else {
            engine_.pointerRelease(id, at);
        }
    }

    void giveKeyAdjust() {
        const ObjectId control = object();
        const int32_t steps =
            input_.ConsumeBool() ? input_.ConsumeIntegralInRange(-3, 3) : input_.ConsumeIntegral<int32_t>();
        engine_.keyAdjust(control, steps);
    }

    // Mostly the few pointers of a touch screen and a mouse; any id at all, the keyboard's included.
    int32_t pointer() {
        return input_.ConsumeBool() ? input_.ConsumeIntegralInRange(0, 2) : input_.ConsumeIntegral<int32_t>();
    }

    // On a control drawn in the last frame, anywhere on the stage and around it, or far away.
    Vec2 position() {
        switch (input_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                if (const SnapshotNode* control = drawnControl()) {
                    const Rect& box = control->bounds;
                    return {box.x + input_.ConsumeProbability<float>() * box.width,
                            box.y + input_.ConsumeProbability<float>() * box.height};
                }
                return {};
            case 1:
                return {input_.ConsumeFloatingPointInRange(-kStage.x, 2 * kStage.x),
                        input_.ConsumeFloatingPointInRange(-kStage.y, 2 * kStage.y)};
            default:
                return {input_.PickValueInArray(kFarAway), input_.PickValueInArray(kFarAway)};
        }
    }

    // A control drawn in the last frame, any object drawn, or any id at all, of no object or one long gone.
    ObjectId object() {
        switch (input_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                if (const SnapshotNode* control = drawnControl()) return control->id;
                return {};
            case 1:
                if (const std::vector<SnapshotNode>& drawn = engine_.snapshot().nodes; !drawn.empty())
                    return drawn[input_.ConsumeIntegralInRange<size_t>(0, drawn.size() - 1)].id;
                return {};
            default:
                return ObjectId{{input_.ConsumeIntegral<uint32_t>(), input_.ConsumeIntegral<uint32_t>()}};
        }
    }

    // Among the drawn objects that take the pointer, in drawing order; none when none is drawn.
    const SnapshotNode* drawnControl() {
        std::vector<const SnapshotNode*> controls;
        for (const SnapshotNode& node : engine_.snapshot().nodes) {
            if (node.takesInput) controls.push_back(&node);
        }
        if (controls.empty()) return nullptr;
        return controls[input_.ConsumeIntegralInRange<size_t>(0, controls.size() - 1)];
    }

    void sendMessage() {
        std::string objectName =
            input_.ConsumeBool() ? std::string(input_.PickValueInArray(kObjects)) : text();
        std::string method = input_.ConsumeBool() ? std::string(input_.PickValueInArray(kMethods)) : text();
        std::string said = messageText();
        engine_.deliverHostMessage(std::move(objectName), std::move(method), std::move(said));
    }

    // What a recogniser would report on the speaking screen: the item as it is written, as it is said, or
    // after another alternative; or any bytes.
    std::string messageText() {
        const ObjectRef activityObject = engine_.find(SpeakingActivity::kObjectName);
        const SpeakingActivity* speaking =
            activityObject ? activityObject.getComponent<SpeakingActivity>() : nullptr;
        if (speaking == nullptr || input_.ConsumeBool()) return text();
        const ExerciseItem& item = speaking->turn.item;
        switch (input_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                return item.written;
            case 1:
                return item.spoken;
            default:
                return text() + HostCalls::kAlternativeSeparator + item.spoken;
        }
    }

    std::string text() { return input_.ConsumeRandomLengthString(kMostTextBytes); }

    void check() {
        const Snapshot& shown = engine_.snapshot();
        // A frame that changed nothing answers an empty text; any other answer is the changes as JSON.
        const std::string changes = SnapshotJson::changes(shown);
        require(changes.empty() || StrictJson::isValid(changes), "the snapshot's changes are strict JSON");
        checkParentsFirst(shown);
        checkHostReplay(shown);
        checkHeld();
        require(engine_.log().errorCount() == 0, "nothing is logged as an error");
        require(host().heldHandles() == 0 && host().badReleases() == 0,
                "a host handle is given back within the call that took it, and only then");
    }

    static void checkParentsFirst(const Snapshot& shown) {
        std::set<ObjectId> before;
        for (const SnapshotNode& node : shown.nodes) {
            require(node.parent.isNone() || before.count(node.parent) == 1, "every node follows its parent");
            require(before.insert(node.id).second, "a node is shown once");
        }
    }

    // As the page's renderer applies the changes: the changed nodes in order, then the removed ones. A node
    // that only moved is placed anew from what the host drew of it before.
    void checkHostReplay(const Snapshot& shown) {
        std::map<ObjectId, ObjectId> parents;
        for (const SnapshotNode& node : shown.nodes) parents.emplace(node.id, node.parent);
        size_t moved = 0;
        for (const ObjectId id : shown.changed) {
            const auto node = parents.find(id);
            require(node != parents.end(), "a changed node is shown");
            require(node->second.isNone() || hostShows_.count(node->second) == 1,
                    "the host knows a changed node's parent before the node");
            if (moved < shown.moved.size() && shown.moved[moved] == id) {
                require(hostShows_.count(id) == 1, "the host knows a node that only moved");
                ++moved;
            }
            hostShows_.insert(id);
        }
        require(moved == shown.moved.size(), "the moved nodes are changed nodes, in their order");
        for (const ObjectId id : shown.removed) {
            require(parents.count(id) == 0, "a removed node is not shown");
            require(hostShows_.erase(id) == 1, "a removed node was shown");
        }
        require(hostShows_.size() == parents.size(), "the host shows what is shown");
    }

    void checkHeld() {
        const HeldCounts held = HeldCounts::of(engine_);
        require(held.liveObjects <= kMostLiveObjects, "live objects stay bounded");
        require(held.clickHandlers <= kMostClickHandlers, "click handlers stay bounded");
        require(held.subscriptions <= kMostSubscriptions, "scene-loaded subscriptions stay bounded");
        require(held.tweens <= kMostTweens, "running tweens stay bounded");
        require(held.sequences <= kMostSequences, "running sequences stay bounded");
        require(engine_.pointerInput().trackedPointers() <=
                    static_cast<int32_t>(PointerInput::kMostTrackedPointers),
                "tracked pointers stay bounded");
    }

    HeadlessHostActivity& host() { return static_cast<HeadlessHostActivity&>(engine_.host()); }
    HeadlessDeviceState& device() { return static_cast<HeadlessDeviceState&>(engine_.device()); }
    HeadlessPreferenceStore& preferences() {
        return static_cast<HeadlessPreferenceStore&>(engine_.preferenceStore());
    }

    FuzzedDataProvider& input_;
    Practice practice_;
    Engine engine_;
    std::set<ObjectId> hostShows_;  // what a host that applied every change so far would show
};

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    numerale::AppRun run(input);
    size_t frames = 0;
    while (frames < numerale::kMostFrames && run.frame()) ++frames;
    return 0;
}
