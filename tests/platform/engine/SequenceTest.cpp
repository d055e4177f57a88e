/*
 * Checks how sequences, chains of steps and waits owned by a component, advance with the frames
 * and when they end. Starting one runs its steps at once up to the first wait; the rest runs in
 * later frames for as long as the owner stays enabled and nobody stops it. The fixture shows two
 * owners, A and B; steps made by note() write into `steps`, which the tests compare, while the
 * Recorders' own calls go to `events`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Recorder.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kTenth = 0.1f;

class EngineSequence : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [&](Engine& engine) {
            for (const char* name : {"A", "B"})
                engine.createObject(name).addComponent<Recorder>(name, &events);
        });
    }

    Recorder& owner(std::string_view name) { return *fixture.object(name).getComponent<Recorder>(); }
    SequenceRunner& sequences() { return fixture.engine().sequences(); }
    // A step that notes its name.
    std::function<void()> note(const std::string& name) {
        // The name is copied, because the step may run many frames after this call has returned.
        return [this, name] { steps.push_back(name); };
    }
    // The number of 0.1 s frames until `step` has run; 0 when it has not within `most`.
    int framesUntil(const std::string& step, int most = 20) {
        // A frame is run before `steps` is looked at, so the count begins at the moment of the
        // call: a second call counts on from where the first one ended.
        for (int frame = 1; frame <= most; ++frame) {
            fixture.step(1, kTenth);
            for (const std::string& done : steps) {
                if (done == step) return frame;
            }
        }
        return 0;
    }

    EngineFixture fixture;
    std::vector<std::string> events;
    std::vector<std::string> steps;
};

TEST_F(EngineSequence, StepsUpToTheFirstWaitRunWithinStart) {
    sequences().start(owner("A"), Sequence().then(note("a")).then(note("b")).wait(1).then(note("c")));
    EXPECT_THAT(steps, ElementsAre("a", "b"));
    EXPECT_EQ(sequences().running(owner("A")), 1);

    // A component added after the screen's start starts with the next frame.
    Recorder& late = fixture.engine().createObject("Late").addComponent<Recorder>("Late", &events);
    // With no wait in it, the sequence begins and ends inside Late's start, so its step comes
    // before Late's update and nothing is left running.
    late.react = [&](Recorder& self, std::string_view event) {
        if (event == "start") sequences().start(self, Sequence().then(note("from start")));
        if (event == "update") steps.push_back("Late.update");
    };
    fixture.step();
    EXPECT_THAT(steps, ElementsAre("a", "b", "from start", "Late.update"));
    EXPECT_EQ(sequences().running(late), 0);
}

struct WaitCase {
    float wait;
    int frame;  // the first 0.1 s frame at or after the wait
};

class EngineSequenceWait : public EngineSequence, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(EngineSequenceWait, ALaterStepRunsOnTheFirstFrameAtOrAfterItsWait) {
    sequences().start(owner("A"), Sequence().then(note("a")).wait(GetParam().wait).then(note("b")));
    EXPECT_EQ(framesUntil("b"), GetParam().frame);
}

// After three frames 0.3 s have passed, too few for 0.35, so the fourth runs the step. Waits of
// 0.2 and 1.0 end right on a frame and must not slip to frame 3 or 11 by rounding. A wait of 0
// still puts the step off to the next frame.
INSTANTIATE_TEST_SUITE_P(EngineWaits, EngineSequenceWait,
                         ::testing::Values(WaitCase{0.35f, 4}, WaitCase{0.2f, 2}, WaitCase{0.1f, 1},
                                           WaitCase{0.05f, 1}, WaitCase{0.0f, 1}, WaitCase{1.0f, 10}));

TEST_F(EngineSequence, EachWaitCountsFromTheFrameItsStepRan) {
    // The first wait is over at 0.15 s but b runs in the frame at 0.2 s. Counted from there, c is
    // due at 0.35 s and runs at 0.4 s, two frames on; counted from 0.15 s it would come after one.
    sequences().start(owner("A"), Sequence().wait(0.15f).then(note("b")).wait(0.15f).then(note("c")));
    EXPECT_EQ(framesUntil("b"), 2);
    EXPECT_EQ(framesUntil("c"), 2);
}

TEST_F(EngineSequence, AWaitForALengthAsksForItWhenTheSequenceReachesIt) {
    float clipLength = 0.0f;
    // The first frame sets the length to 0.25, so the second wait is 0.35 s from 0.1 s on: due at
    // 0.45 s, run by frame 5. Had the 5.0 been read, the step would miss the 20 frames and the
    // result would be 0.
    sequences().start(owner("A"), Sequence()
                                      .wait(0.1f)
                                      .then([&] { clipLength = 0.25f; })  // a clip picked by this step
                                      .waitFor([&] { return clipLength + 0.1f; })
                                      .then(note("after the clip")));
    clipLength = 5.0f;  // what the length was when the sequence began does not count
    EXPECT_EQ(framesUntil("after the clip"), 5);
}

TEST_F(EngineSequence, StopAllEndsTheOwnersWaitingSequencesOnly) {
    sequences().start(owner("A"), Sequence().wait(0.2f).then(note("A first")));
    // Its first step has run within start, before stopAll, and so stays in the list.
    sequences().start(owner("A"), Sequence().then(note("A second now")).wait(0.3f).then(note("A second")));
    sequences().start(owner("B"), Sequence().wait(0.2f).then(note("B")));
    EXPECT_EQ(sequences().running(), 3);
    sequences().stopAll(owner("A"));
    EXPECT_EQ(sequences().running(owner("A")), 0);
    EXPECT_EQ(sequences().running(), 1);
    fixture.step(5, kTenth);
    EXPECT_THAT(steps, ElementsAre("A second now", "B"));
    EXPECT_EQ(sequences().running(), 0);
}

TEST_F(EngineSequence, AStepThatStopsItsOwnerEndsItsOwnSequence) {
    auto stopA = [&] { sequences().stopAll(owner("A")); };
    // No wait parts the two steps, so the stop must take hold between steps of the same run, here
    // still inside start. The next sequence does the same from within a frame.
    sequences().start(owner("A"), Sequence().then(stopA).then(note("right after")));
    sequences().start(owner("A"), Sequence().wait(0.1f).then(stopA).wait(0.1f).then(note("after a wait")));
    fixture.step(5, kTenth);
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_EQ(sequences().running(owner("A")), 0);
}

struct OwnerChange {
    const char* name;
    std::function<void(const ObjectRef&)> change;
};

TEST_F(EngineSequence, ADestroyedOrHiddenOwnerEndsItsSequences) {
    const OwnerChange changes[] = {
        {"destroyed", [](const ObjectRef& object) { object.destroy(); }},
        {"hidden", [](const ObjectRef& object) { object.setActive(false); }},
        {"hidden and shown again",
         [](const ObjectRef& object) {
             // Hiding ends the sequence for good; showing the owner again does not resume it.
             object.setActive(false);
             object.setActive(true);
         }},
        {"parent hidden", [](const ObjectRef& object) { object.parent().setActive(false); }},
    };
    for (const OwnerChange& change : changes) {
        SCOPED_TRACE(change.name);
        steps.clear();
        Engine& engine = fixture.engine();
        const ObjectRef parent = engine.createObject("Parent");
        const ObjectRef object = engine.createObject("Owner", parent);
        Recorder& recorder = object.addComponent<Recorder>("Owner", &events);
        sequences().start(recorder, Sequence().wait(0.2f).then(note("later")));
        fixture.step(1, kTenth);
        change.change(object);
        // The change came after 0.1 s of a 0.2 s wait; three more frames go past the moment the
        // step was due.
        fixture.step(3, kTenth);
        EXPECT_THAT(steps, IsEmpty());
        parent.destroy();
    }
}

TEST_F(EngineSequence, AStepThatTakesItsOwnerAwayEndsTheSequenceThere) {
    const OwnerChange changes[] = {
        {"destroyed", [](const ObjectRef& object) { object.destroy(); }},
        {"hidden", [](const ObjectRef& object) { object.setActive(false); }},
        {"removed",
         [](const ObjectRef& object) { object.removeComponent(*object.getComponent<Recorder>()); }},
    };
    for (const OwnerChange& change : changes) {
        SCOPED_TRACE(change.name);
        steps.clear();
        const ObjectRef object = fixture.engine().createObject("Owner");
        Recorder& recorder = object.addComponent<Recorder>("Owner", &events);
        // The owner goes away while its own sequence is running, and "after" would follow in the
        // same frame. In the case "removed" the object stays and just the component is gone.
        sequences().start(recorder,
                          Sequence().wait(0.1f).then([&] { change.change(object); }).then(note("after")));
        fixture.step(2, kTenth);
        EXPECT_THAT(steps, IsEmpty());
        // The hidden and the removed case leave the object in place, so it is cleared away before
        // the next round reuses the name.
        object.destroy();
    }
}

}  // namespace
}  // namespace numerale
