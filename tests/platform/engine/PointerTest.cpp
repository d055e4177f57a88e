/*
 * Feeds presses, moves, releases, cancels and key input to the engine and checks which object
 * hears what, and in what order. `showScreen` builds a screen, steps one frame so that there is
 * something to hit, and empties the journal; pointer and key input is then queued on the engine
 * and delivered by the next `step`. Probes, buttons and release probes write to one shared
 * journal, while toggles and sliders are read through their values. Apart from the slider's
 * numbers, a table of cases pairs a name with an action, which its test runs on a screen it has
 * just built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Recorder.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The middle of the default 1080x1920 screen.
constexpr Vec2 kCentre{540, 960};

// The helpers are public because the table lambdas below are not members and call them through an
// `EnginePointer&`.
class EnginePointer : public ::testing::Test {
  public:
    // A box of `size` whose centre sits `offset` (y up) from its parent's centre.
    ObjectRef box(std::string_view name, Vec2 size, const ObjectRef& parent = {}, Vec2 offset = {}) {
        const ObjectRef object = fixture.engine().createObject(name, parent);
        object.setLayout(RectLayout::centred(size, offset));
        return object;
    }
    // A box that takes the pointer and notes its events.
    ObjectRef probe(std::string_view name, Vec2 size, const ObjectRef& parent = {}) {
        const ObjectRef object = box(name, size, parent);
        // The role lets the recorder take the pointer, so the journal gets enter, down, up, click
        // and exit beside the life cycle events.
        object.addComponent<Recorder>(std::string(name), &journal, PointerRole::Receives);
        return object;
    }
    // A button that notes its clicks.
    Button& addButton(const ObjectRef& object) {
        Button& added = object.addComponent<Button>();
        added.onClick.addListener([this, name = object.name()] { journal.push_back(name + " clicked"); });
        return added;
    }
    Button& button(std::string_view name, Vec2 size, const ObjectRef& parent = {}) {
        return addButton(box(name, size, parent));
    }
    // Builds the screen and draws it once, so that there is something to hit.
    void showScreen(const std::function<void()>& build) {
        fixture.show("Pointer", [&](Engine&) { build(); });
        fixture.step();
        // Waking, enabling and starting were noted during the build and first frame; dropping them
        // leaves a test just what its input causes.
        journal.clear();
    }
    // The journal without the frames' updates.
    std::vector<std::string> heard() const {
        std::vector<std::string> events;
        for (const std::string& entry : journal) {
            // Recorders add an update each frame, so a test that steps would otherwise have to
            // list them among the pointer events.
            if (entry.find(".update") == std::string::npos) events.push_back(entry);
        }
        return events;
    }
    void clickAt(Vec2 position) {
        fixture.engine().pointerPress(0, position);
        fixture.engine().pointerRelease(0, position);
        fixture.step();
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
};

TEST_F(EnginePointer, TheTopmostObjectUnderThePointerGetsIt) {
    showScreen([&] {
        probe("Back", {400, 400});
        // The argument is evaluated first, so Front exists before its child Inner. Across x, Back
        // covers 340 to 740, Front 440 to 640 and Inner 490 to 590. The clicks at 540, 620 and 700
        // therefore reach Inner, Front and Back in turn, and 900 misses them all; the click on
        // Inner isn't repeated for Front behind it.
        probe("Inner", {100, 100}, probe("Front", {200, 200}));
    });
    clickAt(kCentre);
    clickAt({620, 960});
    clickAt({700, 960});
    clickAt({900, 960});
    EXPECT_THAT(entriesOf(journal, "click"), ElementsAre("Inner.click", "Front.click", "Back.click"));
}

struct Cover {
    const char* name;
    std::function<void(EnginePointer& test, const ObjectRef& over)> make;
    const char* clicked;  // what the click reaches: the button over, the one under, or nothing
};

// GoogleTest finds this overload by argument lookup and prints the case's name when a test fails,
// instead of the bytes of the struct.
void PrintTo(const Cover& cover, std::ostream* os) { *os << cover.name; }

class EnginePointerCover : public EnginePointer, public ::testing::WithParamInterface<Cover> {};

TEST_P(EnginePointerCover, WhatLiesOverAButtonDecidesWhetherTheClickReachesIt) {
    showScreen([&] {
        button("Under", {300, 300});
        // Over is made after Under and so lies on top, centred inside it: a click at the centre
        // falls within both boxes.
        GetParam().make(*this, box("Over", {200, 200}));
    });
    clickAt(kCentre);
    if (*GetParam().clicked) {
        EXPECT_THAT(journal, ElementsAre(std::string(GetParam().clicked) + " clicked"));
    } else {
        EXPECT_THAT(journal, IsEmpty());
    }
}

// An image stops the pointer by default and a label doesn't. Hiding the object, scaling it to
// nothing or disabling the button component takes the cover out of the way, while a button that is
// merely not interactable still swallows the click, even with an image inside it.
INSTANTIATE_TEST_SUITE_P(
    EngineCovers, EnginePointerCover,
    ::testing::Values(
        Cover{"nothing", [](EnginePointer&, const ObjectRef&) {}, "Under"},
        Cover{"a label",
              [](EnginePointer&, const ObjectRef& over) { over.addComponent<Label>().text = "Hi"; }, "Under"},
        Cover{"an image", [](EnginePointer&, const ObjectRef& over) { over.addComponent<Image>(); }, ""},
        Cover{"an image that lets the pointer through",
              [](EnginePointer&, const ObjectRef& over) { over.addComponent<Image>().blocksPointer = false; },
              "Under"},
        Cover{"a hidden image",
              [](EnginePointer&, const ObjectRef& over) {
                  over.addComponent<Image>();
                  over.setActive(false);
              },
              "Under"},
        Cover{"an image scaled to zero",
              [](EnginePointer&, const ObjectRef& over) {
                  over.addComponent<Image>();
                  over.setScale({0, 0, 1});
              },
              "Under"},
        Cover{"a button that is not interactable",
              [](EnginePointer& test, const ObjectRef& over) { test.addButton(over).interactable = false; },
              ""},
        Cover{"a button that is not interactable, with an image inside",
              [](EnginePointer& test, const ObjectRef& over) {
                  test.addButton(over).interactable = false;
                  const ObjectRef icon = over.engine()->createObject("Icon", over);
                  icon.setLayout(RectLayout::stretched());
                  icon.addComponent<Image>();
              },
              ""},
        Cover{"a disabled button",
              [](EnginePointer& test, const ObjectRef& over) { test.addButton(over).setEnabled(false); },
              "Under"},
        Cover{"a button", [](EnginePointer& test, const ObjectRef& over) { test.addButton(over); }, "Over"}));

TEST_F(EnginePointer, WhatIsDrawnInsideAButtonPassesTheClickUpToIt) {
    showScreen([&] {
        const ObjectRef play = button("Play", {300, 300}).object();
        box("Icon", {200, 200}, play).addComponent<Image>();
        box("Caption", {100, 100}, play).addComponent<Label>().text = "Play";
    });
    clickAt(kCentre);
    clickAt({540 + 80, 960});
    EXPECT_THAT(journal, ElementsAre("Play clicked", "Play clicked"));
}

struct Gesture {
    const char* name;
    std::function<void(Engine&)> act;
    // The complete list of events in order; empty when the probe should hear nothing.
    std::vector<std::string> heard;
};

void PrintTo(const Gesture& gesture, std::ostream* os) { *os << gesture.name; }

class EnginePointerGesture : public EnginePointer, public ::testing::WithParamInterface<Gesture> {};

TEST_P(EnginePointerGesture, AClickIsAPressAndAReleaseOverTheSameObject) {
    showScreen([&] { probe("Probe", {200, 200}); });
    GetParam().act(fixture.engine());
    EXPECT_THAT(heard(), IsEmpty());  // delivered when the next frame starts
    fixture.step();
    EXPECT_THAT(heard(), ElementsAreArray(GetParam().heard));
}

// 660 units from the centre along y, well outside the 200 unit probe, so nothing is hit here.
constexpr Vec2 kAside{540, 300};

// A release ends the pointer's stay, so an exit follows the up when the finger lifts over the
// probe. Leaving while held sends the exit first and the up only on release, without a click. What
// counts is where the press and the release land: leaving in between doesn't spoil the click, and
// a press that began aside doesn't make one.
INSTANTIATE_TEST_SUITE_P(EngineGestures, EnginePointerGesture,
                         ::testing::Values(Gesture{"press and release over it",
                                                   [](Engine& e) {
                                                       e.pointerPress(0, kCentre);
                                                       e.pointerRelease(0, kCentre);
                                                   },
                                                   {"Probe.enter", "Probe.down", "Probe.up", "Probe.click",
                                                    "Probe.exit"}},
                                           Gesture{"press over it and release aside",
                                                   [](Engine& e) {
                                                       e.pointerPress(0, kCentre);
                                                       e.pointerMove(0, kAside);
                                                       e.pointerRelease(0, kAside);
                                                   },
                                                   {"Probe.enter", "Probe.down", "Probe.exit", "Probe.up"}},
                                           Gesture{"press aside and release over it",
                                                   [](Engine& e) {
                                                       e.pointerPress(0, kAside);
                                                       e.pointerRelease(0, kCentre);
                                                   },
                                                   {}},
                                           Gesture{"press over it and cancel",
                                                   [](Engine& e) {
                                                       e.pointerPress(0, kCentre);
                                                       // A cancel gives the probe its up, so that it
                                                       // doesn't stay held, but no click.
                                                       e.pointerCancel(0);
                                                   },
                                                   {"Probe.enter", "Probe.down", "Probe.up", "Probe.exit"}},
                                           Gesture{"press, leave and come back before the release",
                                                   [](Engine& e) {
                                                       e.pointerPress(0, kCentre);
                                                       e.pointerMove(0, kAside);
                                                       e.pointerMove(0, kCentre);
                                                       e.pointerRelease(0, kCentre);
                                                   },
                                                   {"Probe.enter", "Probe.down", "Probe.exit", "Probe.enter",
                                                    "Probe.up", "Probe.click", "Probe.exit"}}));

struct Interruption {
    const char* name;
    std::function<void(const ObjectRef& pressed)> interrupt;
    std::vector<std::string> heard;
};

void PrintTo(const Interruption& interruption, std::ostream* os) { *os << interruption.name; }

class EnginePointerInterruption : public EnginePointer, public ::testing::WithParamInterface<Interruption> {};

TEST_P(EnginePointerInterruption, APressedObjectThatGoesAwayIsReleasedFirst) {
    showScreen([&] { probe("Probe", {200, 200}, box("Panel", {400, 400})); });
    fixture.press("Probe");
    journal.clear();

    GetParam().interrupt(fixture.object("Probe"));
    // No step comes before this check: the up and the exit are delivered inside the interrupting
    // call, ahead of the disable, while the component can still hear them.
    EXPECT_THAT(heard(), ElementsAreArray(GetParam().heard));
    journal.clear();
    // The real release arrives after the engine has already let go, so it must not produce a
    // second up or a click.
    fixture.engine().pointerRelease(0, kCentre);
    fixture.step();
    EXPECT_THAT(heard(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EngineInterruptions, EnginePointerInterruption,
    ::testing::Values(Interruption{"hidden",
                                   [](const ObjectRef& pressed) { pressed.setActive(false); },
                                   {"Probe.up", "Probe.exit", "Probe.disable"}},
                      Interruption{"parent hidden",
                                   [](const ObjectRef& pressed) { pressed.parent().setActive(false); },
                                   {"Probe.up", "Probe.exit", "Probe.disable"}},
                      Interruption{"disabled",
                                   [](const ObjectRef& pressed) {
                                       pressed.getComponent<Recorder>()->setEnabled(false);
                                   },
                                   {"Probe.up", "Probe.exit", "Probe.disable"}},
                      Interruption{"destroyed",
                                   [](const ObjectRef& pressed) { pressed.destroy(); },
                                   {"Probe.up", "Probe.exit", "Probe.disable", "Probe.destroy"}},
                      Interruption{"destroyed, and again by its own release",
                                   [](const ObjectRef& pressed) {
                                       // The hook destroys the object from within its own up
                                       // event, while the outer destroy is still running. The
                                       // expected list holds one disable and one destroy, so the
                                       // nested call adds nothing. `pressed` is captured by copy
                                       // because the hook is stored past this lambda's return.
                                       pressed.getComponent<Recorder>()->react =
                                           [pressed](Recorder&, std::string_view event) {
                                               if (event == "up") pressed.destroy();
                                           };
                                       pressed.destroy();
                                   },
                                   {"Probe.up", "Probe.exit", "Probe.disable", "Probe.destroy"}},
                      Interruption{"removed",
                                   [](const ObjectRef& pressed) {
                                       pressed.removeComponent(*pressed.getComponent<Recorder>());
                                   },
                                   {"Probe.up", "Probe.exit", "Probe.disable", "Probe.destroy"}}));

TEST_F(EnginePointer, ThePointerEntersAndExitsWhatTakesIt) {
    showScreen([&] {
        probe("Left", {200, 200}).setAnchoredPosition({-200, 0});
        probe("Right", {200, 200}).setAnchoredPosition({200, 0});
    });
    // Left spans x 240 to 440 and Right 640 to 840. The second point is still on Left and adds
    // nothing, the third leaves Left before entering Right, and the last lies in the gap. All four
    // moves wait for one step, yet each is handled in turn.
    for (const Vec2 at : {Vec2{340, 960}, Vec2{360, 980}, Vec2{740, 960}, Vec2{540, 960}}) {
        fixture.engine().pointerMove(0, at);
    }
    fixture.step();
    EXPECT_THAT(heard(), ElementsAre("Left.enter", "Left.exit", "Right.enter", "Right.exit"));
}

TEST_F(EnginePointer, AToggleFlipsOnClickAndItsGraphicFollows) {
    std::vector<bool> values;
    showScreen([&] {
        const ObjectRef sound = box("Sound", {200, 200});
        Toggle& toggle = sound.addComponent<Toggle>();
        // The graphic is a child of the toggle, so a click on the tick is passed up and flips the
        // toggle as well.
        toggle.graphic = box("Tick", {100, 100}, sound);
        toggle.graphic.addComponent<Image>();
        toggle.onValueChanged.addListener([&](bool on) { values.push_back(on); });
    });
    const ObjectRef tick = fixture.object("Tick");
    EXPECT_EQ(tick.opacity(), 0.0f);

    fixture.click("Sound");
    EXPECT_TRUE(fixture.object("Sound").getComponent<Toggle>()->isOn());
    EXPECT_EQ(tick.opacity(), 1.0f);
    fixture.click("Tick");
    EXPECT_FALSE(fixture.object("Sound").getComponent<Toggle>()->isOn());
    EXPECT_EQ(tick.opacity(), 0.0f);
    EXPECT_THAT(values, ElementsAre(true, false));
}

// The value is (x - 60) / 960 times the maximum, clamped to the range and, for whole numbers,
// rounded to the nearest. x 300 gives 240 / 960 = 0.25; with a maximum of 10, x 330 gives 2.81, so
// 3, and x 390 gives 3.44, also 3; x 1070 is past the end and gives the maximum.
struct SliderCase {
    bool wholeNumbers;
    float maxValue;
    float pressX;  // the slider spans x 40 to 1040; with a thumb of radius 20, its track 60 to 1020
    float dragX;
    float pressed;
    float dragged;
};

class EnginePointerSlider : public EnginePointer, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(EnginePointerSlider, TheValueFollowsThePointerAlongTheTrack) {
    const SliderCase& slider = GetParam();
    std::vector<float> announced;
    showScreen([&] {
        Slider& added = box("Volume", {1000, 40}).addComponent<Slider>();
        added.thumbRadius = 20;
        added.setWholeNumbers(slider.wholeNumbers);
        added.setRange(0.0f, slider.maxValue);
        added.onValueChanged.addListener([&](float value) { announced.push_back(value); });
    });
    const Slider& volume = *fixture.object("Volume").getComponent<Slider>();

    fixture.engine().pointerPress(0, {slider.pressX, 960});
    fixture.step();
    EXPECT_FLOAT_EQ(volume.value(), slider.pressed);
    // y 900 is 60 off the slider's centre line, outside its 40 unit height: once pressed, the
    // slider keeps following the pointer beyond its own box.
    fixture.engine().pointerMove(0, {slider.dragX, 900});
    fixture.engine().pointerRelease(0, {slider.dragX, 900});
    fixture.step();
    EXPECT_FLOAT_EQ(volume.value(), slider.dragged);
    // One announcement for the press and one for the move; the release at the same place adds
    // none. The assert stops the test before `back` could read an empty list.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_FLOAT_EQ(announced.back(), slider.dragged);
}

INSTANTIATE_TEST_SUITE_P(EnginePresses, EnginePointerSlider,
                         ::testing::Values(SliderCase{false, 1.0f, 300, 1070, 0.25f, 1.0f},
                                           SliderCase{false, 1.0f, 780, 10, 0.75f, 0.0f},
                                           SliderCase{true, 10.0f, 330, 1060, 3.0f, 10.0f},
                                           SliderCase{true, 10.0f, 156, 540, 1.0f, 5.0f},
                                           SliderCase{true, 10.0f, 290, 390, 2.0f, 3.0f},
                                           // the outer half of the thumb at the maximum, then at the minimum
                                           SliderCase{true, 10.0f, 1036, 44, 10.0f, 0.0f}));

TEST_F(EnginePointer, APointerIsForgottenOnceReleasedOrCancelled) {
    showScreen([&] { probe("Probe", {200, 200}); });
    const PointerInput& pointers = fixture.engine().pointerInput();
    // Even touches are released and odd ones cancelled, so 150 of the 300 end in a click, but each
    // of them enters and exits the probe.
    for (int32_t touch = 1; touch <= 300; ++touch) {
        fixture.engine().pointerPress(touch, kCentre);
        if (touch % 2 == 0) {
            fixture.engine().pointerRelease(touch, kCentre);
        } else {
            fixture.engine().pointerCancel(touch);
        }
    }
    fixture.engine().pointerMove(1000, kAside);  // a mouse that only hovers stays tracked
    fixture.step();
    EXPECT_EQ(pointers.trackedPointers(), 1);
    EXPECT_EQ(entriesOf(journal, "click").size(), 150u);
    EXPECT_EQ(entriesOf(journal, "enter").size(), entriesOf(journal, "exit").size());
}

TEST_F(EnginePointer, PointersThatOnlyMoveDoNotPileUpAndAHeldOneStaysHeld) {
    showScreen([&] { probe("Probe", {200, 200}); });
    const PointerInput& pointers = fixture.engine().pointerInput();
    constexpr int32_t kMovers = 5000;
    // This press comes before the flood of movers, which makes pointer 0 the oldest of them; it
    // must still be held afterwards for its release to click.
    fixture.engine().pointerPress(0, kCentre);
    for (int32_t mover = 1; mover <= kMovers; ++mover) {
        fixture.engine().pointerMove(mover, mover % 2 == 0 ? kCentre : kAside);
    }
    fixture.step();
    // The 5001 pointers exceed the limit, so some that merely moved have been dropped to stay
    // within it.
    EXPECT_EQ(pointers.trackedPointers(), static_cast<int32_t>(PointerInput::kMostTrackedPointers));

    fixture.engine().pointerRelease(0, kCentre);
    for (int32_t mover = 1; mover <= kMovers; ++mover) fixture.engine().pointerCancel(mover);
    fixture.step();
    EXPECT_EQ(pointers.trackedPointers(), 0);
    EXPECT_THAT(entriesOf(journal, "click"), ElementsAre("Probe.click"));
    // Pointer 0 and the 2500 even movers each enter the probe, making 2501; odd movers stay aside.
    // The equal number of exits means that dropped movers got theirs too.
    EXPECT_EQ(entriesOf(journal, "enter").size(), 1u + kMovers / 2);
    EXPECT_EQ(entriesOf(journal, "exit").size(), entriesOf(journal, "enter").size());
}

// Notes, for each release, whether the learner lifted the finger or the engine let go.
class ReleaseProbe : public ComponentOf<ReleaseProbe> {
  public:
    explicit ReleaseProbe(std::vector<std::string>* sharedJournal) : journal(sharedJournal) {}
    std::vector<std::string>* journal;

    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerUp(const PointerEvent& event) override {
        // In the cases below, `forced` is true when the up comes from a cancel, a hide, a disable
        // or a second press with the same pointer, and false when the finger was lifted.
        journal->push_back(event.forced ? "forced release" : "lifted");
    }
};

struct Release {
    const char* name;
    std::function<void(EngineFixture& fixture, const ObjectRef& held)> release;
    const char* heard;
};

void PrintTo(const Release& release, std::ostream* os) { *os << release.name; }

class EnginePointerRelease : public EnginePointer, public ::testing::WithParamInterface<Release> {};

TEST_P(EnginePointerRelease, AReleaseTheEngineMakesIsToldApartFromALiftedFinger) {
    // A plain box is used here, not `probe`, because a Recorder would add its own entries to the
    // journal.
    showScreen([&] { box("Held", {200, 200}).addComponent<ReleaseProbe>(&journal); });
    fixture.press("Held");
    GetParam().release(fixture, fixture.object("Held"));
    fixture.step();
    EXPECT_THAT(journal, ElementsAre(GetParam().heard));
}

INSTANTIATE_TEST_SUITE_P(
    EngineReleases, EnginePointerRelease,
    ::testing::Values(
        Release{"lifted", [](EngineFixture& f, const ObjectRef&) { f.engine().pointerRelease(0, kCentre); },
                "lifted"},
        Release{"cancelled", [](EngineFixture& f, const ObjectRef&) { f.engine().pointerCancel(0); },
                "forced release"},
        Release{"hidden while held", [](EngineFixture&, const ObjectRef& held) { held.setActive(false); },
                "forced release"},
        Release{"disabled while held",
                [](EngineFixture&, const ObjectRef& held) {
                    held.getComponent<ReleaseProbe>()->setEnabled(false);
                },
                "forced release"},
        Release{"pressed again without a release",
                [](EngineFixture& f, const ObjectRef&) { f.engine().pointerPress(0, kAside); },
                "forced release"}));

TEST_F(EnginePointer, TheKeyboardTapsAFocusedControlThatATapCouldReach) {
    showScreen([&] {
        button("Play", {200, 200});
        button("Covered", {200, 200}).object().setAnchoredPosition({0, 400});
        // The 300 unit cover is made after the 200 unit button at the same place and its image
        // blocks the pointer, so a tap there can't reach the button and the keyboard is refused
        // likewise.
        box("Cover", {300, 300}).setAnchoredPosition({0, 400});
        fixture.object("Cover").addComponent<Image>();
        box("Held", {100, 100}).setAnchoredPosition({0, -400});
        fixture.object("Held").addComponent<ReleaseProbe>(&journal);
    });
    Engine& engine = fixture.engine();
    engine.keyPress(fixture.object("Play").id());
    engine.keyRelease(fixture.object("Play").id());
    engine.keyPress(fixture.object("Covered").id());
    engine.keyRelease(fixture.object("Covered").id());
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Play clicked"));

    engine.keyPress(fixture.object("Held").id());
    fixture.step();
    fixture.object("Held").setActive(false);  // hidden while its key is held
    // The release names Play, while the press was on Held, so it must not click Play; the engine
    // already let go of Held when it was hidden. The journal wasn't cleared, so the first click is
    // still in the list.
    engine.keyRelease(fixture.object("Play").id());
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Play clicked", "forced release"));
}

TEST_F(EnginePointer, TheArrowKeysStepASlider) {
    showScreen([&] {
        Slider& lives = box("Lives", {600, 48}).addComponent<Slider>();
        // The range lifts the starting value to its minimum. One arrow step is 1 for whole
        // numbers, so 3 steps lead from 1 to 4.
        lives.setRange(1, 10);
        lives.setWholeNumbers(true);
        Slider& volume = box("Volume", {600, 48}).addComponent<Slider>();
        volume.object().setAnchoredPosition({0, 200});
        volume.setValue(0.5f);
    });
    Engine& engine = fixture.engine();
    engine.keyAdjust(fixture.object("Lives").id(), 3);
    engine.keyAdjust(fixture.object("Volume").id(), -2);
    // The adjustments apply in order and stop at the end of the range: 0.5 less two steps of 0.1
    // is 0.3, and 20 more steps down end at 0. Three steps up then give 0.3, so the surplus steps
    // aren't remembered.
    engine.keyAdjust(fixture.object("Volume").id(), -20);
    fixture.step();
    EXPECT_EQ(fixture.object("Lives").getComponent<Slider>()->value(), 4.0f);
    EXPECT_EQ(fixture.object("Volume").getComponent<Slider>()->value(), 0.0f);
    engine.keyAdjust(fixture.object("Volume").id(), 3);
    fixture.step();
    EXPECT_FLOAT_EQ(fixture.object("Volume").getComponent<Slider>()->value(), 0.3f);
}

}  // namespace
}  // namespace numerale
