#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/HeldCounts.h"

namespace numerale {

// The app as a learner and the host meet it: the real screens (AppScreens) on a headless engine, driven
// through the pointer (each object pressed at the centre of where it was last drawn) and the host's messages,
// with frames of 1/60 s unless a wait asks for others. The microphone is allowed unless a test takes the
// permission back.
class AppSession {
  public:
    static constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
    // A cover of the screen, the load and the uncovering of the next, frames included.
    static constexpr double kTransitionSeconds = 0.8;

    explicit AppSession(uint64_t seed);

    // The practice the session's screens share, fresh with the session: a session is a visit of the app.
    Practice practice;

    EngineFixture& fixture() { return fixture_; }
    Engine& engine() { return fixture_.engine(); }
    const std::string& screen() { return engine().currentScreenName(); }

    // The app on the screen it opens with (its first, unless a level was kept in the middle), uncovered.
    void open();
    void wait(double seconds, float frameSeconds = EngineFixture::kFrame) {
        fixture_.advance(seconds, frameSeconds);
    }
    void frame() { fixture_.step(); }
    // Whether the object was drawn in the last frame.
    bool drawn(std::string_view name);
    bool drawn(const ObjectRef& object);
    // Each object pressed and released where it was last drawn, one after the other, then one frame.
    void tap(const std::vector<ObjectRef>& objects);
    void tap(const ObjectRef& object) { tap(std::vector<ObjectRef>{object}); }
    // The shown object of this name; the test fails when none was drawn.
    void tap(std::string_view name);
    // Taps, then lets the change of screen it starts finish.
    void tapAndSettle(std::string_view name);
    // Pressed for `seconds`, then released.
    void hold(std::string_view name, double seconds);
    // The slider pressed where its track gives `value`.
    void slide(const ObjectRef& slider, float value);
    // A message of the host, delivered at the next frame.
    void send(std::string_view object, std::string_view method, std::string text);

    // The host's methods called since the last look, in order: the host runs what was posted first.
    std::vector<std::string> hostCalls();
    // Forgets what the recording services noted, so that a long session does not pile it up.
    void forgetRecordings();

  private:
    // A press and a release at each point, one after the other, then one frame.
    void tapAt(const std::vector<Vec2>& points);

    EngineFixture fixture_;
};

}  // namespace numerale
