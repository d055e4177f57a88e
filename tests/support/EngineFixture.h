#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessAudioOutput.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/services/headless/HeadlessHostActivity.h"
#include "platform/services/headless/HeadlessPreferenceStore.h"
#include "platform/services/headless/HeadlessTextToSpeech.h"

namespace numerale {

// A headless engine for tests: build screens from code, step frames, press and click objects by name, read
// what they show. The headless services are reachable with their recording types. The debug log is kept
// with the test and printed only when the test fails.
class EngineFixture {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EngineFixture(uint64_t seed = 0);
    ~EngineFixture();
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    Engine& engine() { return engine_; }
    HeadlessAudioOutput& audio() { return static_cast<HeadlessAudioOutput&>(engine_.audio()); }
    HeadlessPreferenceStore& preferenceStore() {
        return static_cast<HeadlessPreferenceStore&>(engine_.preferenceStore());
    }
    HeadlessDeviceState& device() { return static_cast<HeadlessDeviceState&>(engine_.device()); }
    HeadlessTextToSpeech& speech() { return static_cast<HeadlessTextToSpeech&>(engine_.speech()); }
    HeadlessHostActivity& host() { return static_cast<HeadlessHostActivity&>(engine_.host()); }

    // Registers a screen and loads it at once.
    void show(const std::string& name, ScreenBuilder build);

    void step(int frames = 1, float frameSeconds = kFrame);
    // Steps frames of `frameSeconds` until at least `seconds` have passed.
    void advance(double seconds, float frameSeconds = kFrame);

    // A shown object by name; fails the test when there is none.
    ObjectRef object(std::string_view name);
    // Press and release at the centre of the named object as last drawn, each followed by a frame.
    void press(std::string_view name, int32_t pointer = 0);
    void release(std::string_view name, int32_t pointer = 0);
    void click(std::string_view name, int32_t pointer = 0);
    // A press and a release at the centre of the object as last drawn, then a frame.
    void click(const ObjectRef& object, int32_t pointer = 0);

    std::string text(std::string_view name);
    Vec3 scale(std::string_view name);
    std::vector<std::string> logLines() const;

  private:
    Vec2 centreOf(std::string_view name);
    void clickAt(Vec2 position, int32_t pointer);

    std::vector<std::string> printedLog_;  // every line, for a failing test's record
    Engine engine_;
};

// Expects two screen rectangles to agree to a thousandth.
void expectNear(const Rect& actual, const Rect& expected);

}  // namespace numerale
