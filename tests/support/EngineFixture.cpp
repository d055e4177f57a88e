/*
 * Wraps a headless engine so that tests can show screens, run frames and press controls by name.
 * Input is aimed at the last drawn snapshot, so an object must have been drawn before it can be
 * pressed, and a frame follows to let the engine handle it. Failed lookups are reported as test
 * failures but do not stop the test.
 */
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/services/headless/HeadlessServices.h"
#include "platform/widgets/Label.h"

namespace numerale {
namespace {

// The printer keeps a reference to the list, which therefore has to outlive the engine that gets
// these services.
EngineServices servicesLoggingInto(std::vector<std::string>& printed) {
    EngineServices services = headlessServices();
    services.logPrinter = [&printed](const LogLine& line) {
        printed.push_back((line.error ? "ERROR: " : "") + line.text);
    };
    return services;
}

}  // namespace

// printedLog_ is declared before engine_, so it exists when the engine first logs and is destroyed
// after it. Swapping the two members would break this.
EngineFixture::EngineFixture(uint64_t seed) : engine_(servicesLoggingInto(printedLog_), seed) {}

EngineFixture::~EngineFixture() {
    if (!::testing::Test::HasFailure() || printedLog_.empty()) return;
    std::fprintf(stderr, "Debug log of the engine:\n");
    for (const std::string& line : printedLog_) std::fprintf(stderr, "  %s\n", line.c_str());
}

void EngineFixture::show(const std::string& name, ScreenBuilder build) {
    engine_.registerScreen(name, std::move(build));
    engine_.loadScreen(name);
}

void EngineFixture::step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) engine_.step(frameSeconds);
}

void EngineFixture::advance(double seconds, float frameSeconds) {
    // Overshoots by up to a frame: 0.6 s in frames of 0.25 s runs three frames and ends at 0.75.
    // The frame time must be above zero, or the loop would not end.
    const double until = engine_.time() + seconds;
    while (engine_.time() < until) engine_.step(frameSeconds);
}

ObjectRef EngineFixture::object(std::string_view name) {
    ObjectRef found = engine_.find(name);
    // Does not stop the test, so a dead reference can reach the caller.
    EXPECT_TRUE(found.alive()) << "no shown object named " << name;
    return found;
}

Vec2 EngineFixture::centreOf(std::string_view name) {
    const SnapshotNode* shown = engine_.snapshot().find(name);
    EXPECT_NE(shown, nullptr) << "nothing named " << name << " was drawn";
    // The fallback keeps the test running after the recorded failure.
    return shown ? shown->bounds.center() : Vec2{-1, -1};
}

void EngineFixture::press(std::string_view name, int32_t pointer) {
    engine_.pointerPress(pointer, centreOf(name));
    step();
}

void EngineFixture::release(std::string_view name, int32_t pointer) {
    engine_.pointerRelease(pointer, centreOf(name));
    step();
}

void EngineFixture::click(std::string_view name, int32_t pointer) { clickAt(centreOf(name), pointer); }

void EngineFixture::click(const ObjectRef& object, int32_t pointer) {
    // Searches by id, so it hits the right object even when several share a name, as the
    // selectors' arrows may.
    const SnapshotNode* shown = engine_.snapshot().find(object.id());
    EXPECT_NE(shown, nullptr) << object.name() << " was not drawn";
    clickAt(shown ? shown->bounds.center() : Vec2{-1, -1}, pointer);
}

void EngineFixture::clickAt(Vec2 position, int32_t pointer) {
    // Both events arrive before the same frame, unlike press() and release(), which run a frame
    // each.
    engine_.pointerPress(pointer, position);
    engine_.pointerRelease(pointer, position);
    step();
}

std::string EngineFixture::text(std::string_view name) {
    const Label* label = object(name).getComponent<Label>();
    EXPECT_NE(label, nullptr) << name << " has no label";
    return label ? label->text : std::string();
}

Vec3 EngineFixture::scale(std::string_view name) { return object(name).scale(); }

std::vector<std::string> EngineFixture::logLines() const {
    std::vector<std::string> lines;
    // The cast only opens access to the log; the lines are copied, not changed.
    for (const LogLine& line : const_cast<Engine&>(engine_).log().lines()) lines.push_back(line.text);
    return lines;
}

void expectNear(const Rect& actual, const Rect& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

}  // namespace numerale
