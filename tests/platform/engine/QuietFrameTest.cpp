/*
 * Checks when the engine may skip layout and keep its last snapshot, by counting layout passes on
 * one panel. `LayoutCounter` adds to a counter that the test owns, so a frame laid out anew raises
 * it by one and a quiet frame leaves it alone. `EngineQuietFrame` turns the keeping on, builds a
 * screen and steps until its components have settled; the table then begins one kind of activity
 * per case and expects a single pass in the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::IsEmpty;

// Counts the layout passes that reach its object.
class LayoutCounter : public ComponentOf<LayoutCounter> {
  public:
    explicit LayoutCounter(int* passes) : passes_(passes) {}
    void arrangeChildren(Vec2 /*boxSize*/) override { ++*passes_; }

  private:
    int* passes_;
};

// Turns its object a degree each frame.
class Turner : public ComponentOf<Turner> {
  public:
    // Each update changes the object, so frames aren't quiet while this runs.
    void update() override { object().setRotation(object().rotation() + 1.0f); }
};

// Public, for the table of busy frames below.
class EngineQuietFrame : public ::testing::Test {
  public:
    void SetUp() override {
        // Keeping the snapshot is off by default, so it has to be asked for before the frames
        // under test.
        fixture.engine().setKeepsSnapshotWhenQuiet(true);
        fixture.show("Menu", [&](Engine& engine) {
            const ObjectRef panel = engine.createObject("Panel");
            panel.setLayout(RectLayout::centred({200, 100}));
            panel.addComponent<LayoutCounter>(&passes);
            panel.addComponent<Button>();
            engine.createObject("Caption", panel).addComponent<Label>().text = "Începe";
        });
        fixture.step(2);  // its components start, then every one has had its first update
        passes = 0;
    }
    LayoutCounter& owner() { return *fixture.object("Panel").getComponent<LayoutCounter>(); }

    EngineFixture fixture;
    int passes = 0;
};

TEST_F(EngineQuietFrame, AFrameInWhichNothingRunsKeepsTheSnapshotWhichListsNoChange) {
    // A copy, because the engine's own snapshot is what it is compared with after three more
    // frames.
    const std::vector<SnapshotNode> drawn = fixture.engine().snapshot().nodes;
    fixture.step(3);
    EXPECT_EQ(passes, 0);
    const Snapshot& kept = fixture.engine().snapshot();
    // The frame number still advances when the nodes are kept.
    EXPECT_EQ(kept.frame, fixture.engine().frameCount());
    EXPECT_THAT(kept.changed, IsEmpty());
    EXPECT_THAT(kept.removed, IsEmpty());
    EXPECT_EQ(kept.nodes, drawn);
}

TEST(EngineQuietFrameOff, EveryFrameIsLaidOutAnewByDefault) {
    EngineFixture fixture;
    int passes = 0;
    fixture.show("Menu",
                 [&](Engine& engine) { engine.createObject("Panel").addComponent<LayoutCounter>(&passes); });
    fixture.step(2);
    passes = 0;
    fixture.step(3);
    EXPECT_EQ(passes, 3);
}

struct Busy {
    const char* what;
    std::function<void(EngineQuietFrame&)> begin;
};

class EngineBusyFrame : public EngineQuietFrame, public ::testing::WithParamInterface<Busy> {};

TEST_P(EngineBusyFrame, IsLaidOutAndSnapshotAnew) {
    GetParam().begin(*this);
    // Reset after `begin`, since an action may itself run a frame and that pass must not count.
    passes = 0;
    fixture.step();
    EXPECT_EQ(passes, 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    EngineQuietFrames, EngineBusyFrame,
    ::testing::Values(
        Busy{"input",
             [](EngineQuietFrame& test) {
                 // The point (5, 5) is far from the panel, so input that hits nothing still makes
                 // the frame busy.
                 test.fixture.engine().pointerMove(0, {5, 5});
             }},
        Busy{"a host message",
             [](EngineQuietFrame& test) { test.fixture.engine().deliverHostMessage("Panel", "Say", ""); }},
        Busy{"a component that starts",
             [](EngineQuietFrame& test) { test.fixture.object("Caption").addComponent<Turner>(); }},
        Busy{"a component's own update",
             [](EngineQuietFrame& test) {
                 test.fixture.object("Caption").addComponent<Turner>();
                 // This frame starts the turner, leaving the measured one to be busy through its
                 // update alone.
                 test.fixture.step();
             }},
        Busy{"a tween",
             [](EngineQuietFrame& test) {
                 test.fixture.engine().tweens().fade(test.owner(), test.fixture.object("Caption"), 0.5f,
                                                     1.0f);
             }},
        Busy{"a waiting sequence", [](EngineQuietFrame& test) {
                 // The wait outlasts the measured frame and draws nothing, yet a pending sequence
                 // is enough.
                 test.fixture.engine().sequences().start(test.owner(), Sequence().wait(10.0f).then([] {}));
             }}));

TEST_F(EngineQuietFrame, AComponentsOwnUpdateIsDrawnEveryFrame) {
    fixture.object("Caption").addComponent<Turner>();
    // The turner's first update falls in the first of these frames, so three steps of one degree
    // give 3.
    fixture.step(3);
    const SnapshotNode* caption = fixture.engine().snapshot().find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_THAT(fixture.engine().snapshot().changed, ::testing::ElementsAre(caption->id));
    EXPECT_FLOAT_EQ(fixture.object("Caption").rotation(), 3.0f);
}

}  // namespace
}  // namespace numerale
