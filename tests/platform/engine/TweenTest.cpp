/*
 * Drives tweens through an engine in frames of a quarter second and checks the scale and opacity
 * they leave on an object. The fixture shows one screen with the objects to animate and a
 * component that acts as owner; a test starts tweens through the engine's runner, steps some
 * frames and reads the values back. Completions append to a shared list, so its contents tell
 * whether, how often and in what order tweens ended. Two parameterised suites repeat a scenario
 * over several easing curves and over the ways an owner can go away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Recorder.h"
#include "platform/engine/time/Easing.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A power of two, so adding up frames and the linear values built on them stays exact in float.
// That is why many tests can compare with EXPECT_EQ. Four such frames make one second.
constexpr float kQuarter = 0.25f;

class EngineTween : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [this](Engine& engine) {
            engine.createObject("Box");
            engine.createObject("Other");
            engine.createObject("Owner").addComponent<Recorder>("Owner", &ownerJournal);
        });
    }

    TweenRunner& tweens() { return fixture.engine().tweens(); }
    // The component that starts the tweens.
    Component& owner() { return *fixture.object("Owner").getComponent<Recorder>(); }
    void quarter(int frames = 1) { fixture.step(frames, kQuarter); }

    EngineFixture fixture;
    std::vector<std::string> done;
    std::vector<std::string> ownerJournal;
};

struct EaseCase {
    Ease ease;
    const char* name;
};

class EngineTweenEase : public EngineTween, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EngineTweenEase, ScaleAndFadeFollowTheCurveFromStartToEnd) {
    const Ease ease = GetParam().ease;
    const ObjectRef box = fixture.object("Box");
    // The start values differ from 1 to show that a tween begins at the current value, and z goes
    // from 1 to 1, so no curve may move it.
    box.setScale({2, 1, 1});
    box.setOpacity(0.8f);
    tweens().scale(owner(), box, {4, 0, 1}, 1.0f, ease);
    tweens().fade(owner(), box, 0.0f, 1.0f, ease);
    // Starting a tween changes nothing by itself; the first movement comes with the next frame.
    EXPECT_EQ(box.scale(), (Vec3{2, 1, 1}));
    EXPECT_EQ(box.opacity(), 0.8f);

    // Frames 1 to 3 lie at 0.25, 0.5 and 0.75 of the way. For Linear at frame 2 eased is 0.5, so x
    // is 2 + 2 * 0.5 = 3, y is 0.5 and the opacity is 0.4.
    for (int frame = 1; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        quarter();
        const float eased = Easing::apply(ease, kQuarter * static_cast<float>(frame));
        EXPECT_FLOAT_EQ(box.scale().x, 2 + 2 * eased);
        EXPECT_FLOAT_EQ(box.scale().y, 1 - eased);
        EXPECT_FLOAT_EQ(box.scale().z, 1);
        EXPECT_FLOAT_EQ(box.opacity(), 0.8f - 0.8f * eased);
    }
    // The fourth frame completes the second. The end values must now be exact, not just close.
    quarter();
    EXPECT_EQ(box.scale(), (Vec3{4, 0, 1}));
    EXPECT_EQ(box.opacity(), 0.0f);
    EXPECT_FALSE(tweens().isTweening(box));
}

// The last argument names each case after its curve; gtest accepts only unique names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EngineCurves, EngineTweenEase,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear"}, EaseCase{Ease::InBack, "InBack"},
                                           EaseCase{Ease::InBounce, "InBounce"},
                                           EaseCase{Ease::OutBounce, "OutBounce"},
                                           EaseCase{Ease::InOutQuad, "InOutQuad"}),
                         [](const auto& curve) { return std::string(curve.param.name); });

TEST_F(EngineTween, ALinearTweenCoversEqualSharesOfTheWayInEqualFrames) {
    const ObjectRef box = fixture.object("Box");
    tweens().scale(owner(), box, {3, 3, 1}, 1.0f);
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        quarter();
        seen.push_back(box.scale().x);
    }
    // Scale runs from 1 to 3, so each frame adds 2 * 0.25 = 0.5. The fifth frame comes after the
    // end and must leave 3 alone.
    EXPECT_THAT(seen, ElementsAre(1.5f, 2.0f, 2.5f, 3.0f, 3.0f));
}

TEST_F(EngineTween, InBackPullsBackBeforeItGoes) {
    const ObjectRef box = fixture.object("Box");
    tweens().scale(owner(), box, {2, 2, 1}, 1.0f, Ease::InBack);
    quarter(2);
    // With a way of length 1 the scale is 1 plus the eased value: about 1 - 0.088 = 0.912, which
    // is below the start.
    EXPECT_FLOAT_EQ(box.scale().x, 1 + Easing::apply(Ease::InBack, 0.5f));
    EXPECT_LT(box.scale().x, 1.0f);
}

TEST_F(EngineTween, TheCompletionRunsOnceAfterTheFinalValue) {
    const ObjectRef box = fixture.object("Box");
    // The callback writes down the opacity it finds, so the text proves that the end value was set
    // before the completion ran.
    tweens().fade(owner(), box, 0.25f, 0.5f, Ease::OutBounce,
                  [&] { done.push_back("faded to " + std::to_string(box.opacity())); });
    quarter();
    EXPECT_THAT(done, IsEmpty());
    // The first of these frames reaches 0.5 s; the other three would expose a completion that ran
    // again.
    quarter(4);
    EXPECT_THAT(done, ElementsAre("faded to " + std::to_string(0.25f)));
}

TEST_F(EngineTween, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    const ObjectRef box = fixture.object("Box");
    tweens().scale(owner(), box, {3, 3, 1}, 1.0f, Ease::Linear, [&] { done.push_back("first"); });
    quarter(2);
    tweens().scale(owner(), box, {0, 0, 1}, 1.0f, Ease::Linear, [&] { done.push_back("second"); });
    EXPECT_EQ(box.scale().x, 2.0f);  // the first stops where it is
    quarter();
    EXPECT_EQ(box.scale().x, 1.5f);  // the second starts from there
    // Three more frames finish the second tween. By then the first would have been past its end
    // too, so its missing entry shows that a replaced tween loses its completion.
    quarter(6);
    EXPECT_EQ(box.scale().x, 0.0f);
    EXPECT_THAT(done, ElementsAre("second"));
}

TEST_F(EngineTween, ScaleAndOpacityRunSideBySide) {
    const ObjectRef box = fixture.object("Box");
    tweens().scale(owner(), box, {2, 2, 1}, 1.0f, Ease::Linear, [&] { done.push_back("scaled"); });
    quarter();
    // Started a frame later but only 0.5 s long, the fade ends on the third frame and the scale on
    // the fourth, hence the order of the entries below.
    tweens().fade(owner(), box, 0.0f, 0.5f, Ease::Linear, [&] { done.push_back("faded"); });
    quarter();
    EXPECT_EQ(box.scale().x, 1.5f);
    EXPECT_EQ(box.opacity(), 0.5f);
    quarter(3);
    EXPECT_EQ(box.scale().x, 2.0f);
    EXPECT_EQ(box.opacity(), 0.0f);
    EXPECT_THAT(done, ElementsAre("faded", "scaled"));
}

TEST_F(EngineTween, OtherObjectsTweensAreNotReplaced) {
    tweens().scale(owner(), fixture.object("Box"), {2, 2, 1}, 0.5f, Ease::Linear,
                   [&] { done.push_back("Box"); });
    tweens().scale(owner(), fixture.object("Other"), {2, 2, 1}, 0.5f, Ease::Linear,
                   [&] { done.push_back("Other"); });
    quarter(2);
    // Both tweens end on the same frame, and their completions run in the order the tweens were
    // started.
    EXPECT_THAT(done, ElementsAre("Box", "Other"));
}

TEST_F(EngineTween, ATweenOfADestroyedObjectEndsWithoutItsCompletion) {
    const ObjectRef box = fixture.object("Box");
    tweens().scale(owner(), box, {2, 2, 1}, 0.5f, Ease::Linear, [&] { done.push_back("scaled"); });
    tweens().fade(owner(), box, 0.0f, 0.5f, Ease::Linear, [&] { done.push_back("faded"); });
    quarter();
    // Both tweens are half way here. The frames that follow would carry them past their end, so an
    // empty list means they were dropped, not finished.
    box.destroy();
    quarter(4);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_EQ(tweens().running(), 0);
}

TEST_F(EngineTween, ATweenMadeDuringAFrameStartsOnTheNextOne) {
    const ObjectRef box = fixture.object("Box");
    std::vector<std::string> events;
    Recorder& starter = box.addComponent<Recorder>("Box", &events);
    starter.react = [&](Recorder& self, std::string_view event) {
        if (event == "start") tweens().scale(owner(), self.object(), {2, 2, 1}, 1.0f);
    };
    quarter();
    EXPECT_EQ(box.scale().x, 1.0f);
    quarter();
    EXPECT_EQ(box.scale().x, 1.25f);

    // One made by a completion waits for the next frame as well.
    tweens().fade(owner(), box, 0.0f, 0.25f, Ease::Linear, [&] { tweens().fade(owner(), box, 1.0f, 0.5f); });
    // This frame ends the 0.25 s fade, and its completion starts the next one. Had that one moved
    // at once, the opacity would already be 0.5.
    quarter();
    EXPECT_EQ(box.opacity(), 0.0f);
    quarter();
    EXPECT_EQ(box.opacity(), 0.5f);
}

// Fades another object and notes, through itself, that the fade ended.
class Fader : public ComponentOf<Fader> {
  public:
    explicit Fader(std::vector<std::string>* sharedNotes) : notes(sharedNotes) {}
    std::vector<std::string>* notes;
    // Read through `this` by the completion, which therefore depends on the component still being
    // alive.
    std::string name = "fader";

    // Names itself as the tween's owner, which ties the captured `this` to the component's own
    // life.
    void fade(const ObjectRef& target) {
        engine().tweens().fade(*this, target, 0.0f, 0.5f, Ease::Linear,
                               [this] { notes->push_back(name + " saw the fade end"); });
    }
};

struct OwnerLoss {
    const char* name;
    std::function<void(Fader& fader)> lose;
};

// gtest finds this by argument-dependent lookup and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const OwnerLoss& loss, std::ostream* os) { *os << loss.name; }

class EngineTweenOwner : public EngineTween, public ::testing::WithParamInterface<OwnerLoss> {};

TEST_P(EngineTweenOwner, ATweenEndsWithoutItsCompletionWhenItsOwnerGoes) {
    const ObjectRef box = fixture.object("Box");
    Fader& fader = fixture.engine().createObject("Fader").addComponent<Fader>(&done);
    fader.fade(box);
    quarter();
    // One of the fade's two frames has passed, so the completion is still due when the owner goes.
    GetParam().lose(fader);
    quarter(4);  // the owner's memory is gone after the first of these frames
    EXPECT_THAT(done, IsEmpty());
    EXPECT_EQ(box.opacity(), 0.5f);  // stopped where it was
    EXPECT_EQ(tweens().running(), 0);
}

INSTANTIATE_TEST_SUITE_P(EngineOwners, EngineTweenOwner,
                         ::testing::Values(OwnerLoss{"its object destroyed",
                                                     [](Fader& fader) { fader.object().destroy(); }},
                                           OwnerLoss{"the component removed", [](Fader& fader) {
                                                         fader.object().removeComponent(fader);
                                                     }}));

TEST_F(EngineTween, AnOwnerThatIsOnlyHiddenKeepsItsTweens) {
    const ObjectRef box = fixture.object("Box");
    Fader& fader = fixture.engine().createObject("Fader").addComponent<Fader>(&done);
    fader.fade(box);
    // Hidden before the first frame, so the whole fade runs while the owner's object is inactive.
    fader.object().setActive(false);
    quarter(3);
    EXPECT_THAT(done, ElementsAre("fader saw the fade end"));
}

}  // namespace
}  // namespace numerale
