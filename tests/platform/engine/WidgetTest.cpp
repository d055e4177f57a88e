/*
 * Puts single widgets on a screen and checks how they react to clicks and to changes of their
 * settings. Each test builds its own fixture, attaches handlers that append to a local list, acts
 * on the widget and compares the list, so both the set of events and their order count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "platform/widgets/Slider.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

TEST(EngineButton, RemovingTheRunTimeHandlersKeepsThoseBoundByTheScreensData) {
    EngineFixture fixture;
    std::vector<std::string> heard;
    fixture.show("Menu", [&](Engine& engine) {
        const ObjectRef answer = engine.createObject("Answer");
        Button& button = answer.addComponent<Button>();
        button.onClick.bind(
            answer, [&heard](ObjectRef target) { heard.push_back("click sound on " + target.name()); });
        button.onClick.addListener([&heard] { heard.push_back("wrong"); });
    });
    Button& button = *fixture.object("Answer").getComponent<Button>();
    // Drops the "wrong" listener but must leave the binding in place. The click then runs the
    // bound handler first and the listener added afterwards second.
    button.onClick.removeListeners();
    button.onClick.addListener([&heard] { heard.push_back("right"); });
    fixture.click("Answer");
    EXPECT_THAT(heard, ElementsAre("click sound on Answer", "right"));
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
    EXPECT_EQ(button.onClick.bindingCount(), 1u);
}

TEST(EngineSlider, TheValueStaysWithinTheRangeFromTheStart) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) { engine.createObject("Lives").addComponent<Slider>(); });
    Slider& lives = *fixture.object("Lives").getComponent<Slider>();
    std::vector<float> announced;
    lives.onValueChanged.addListener([&announced](float value) { announced.push_back(value); });

    // Raising the minimum lifts the value to 1 and announces it, which gives the first entry of
    // `announced`.
    lives.setRange(1, 10);
    EXPECT_EQ(lives.value(), 1.0f);  // at its minimum, never 0 outside the range
    lives.setWholeNumbers(true);
    // With whole numbers on, 7.6 is rounded to 8, and listeners hear the rounded value.
    lives.setValue(7.6f);
    EXPECT_EQ(lives.value(), 8.0f);
    lives.setRange(5, 2);  // reversed: put in order, the value brought within
    EXPECT_EQ(lives.minValue(), 2.0f);
    EXPECT_EQ(lives.maxValue(), 5.0f);
    EXPECT_EQ(lives.value(), 5.0f);
    lives.setValue(-3);
    EXPECT_EQ(lives.value(), 2.0f);
    // Turning whole numbers on adds no entry, since the value was already the whole number 1.
    EXPECT_THAT(announced, ElementsAre(1.0f, 8.0f, 5.0f, 2.0f));
}

TEST(EnginePointerEventTrigger, TurnsATouchIntoEnterDownUpAndExit) {
    EngineFixture fixture;
    std::vector<std::string> heard;
    fixture.show("Chart", [&](Engine& engine) {
        PointerEventTrigger& bar = engine.createObject("Bar").addComponent<PointerEventTrigger>();
        bar.onEnter.addListener([&heard] { heard.push_back("enter"); });
        bar.onExit.addListener([&heard] { heard.push_back("exit"); });
        bar.onDown.addListener([&heard] { heard.push_back("down"); });
        bar.onUp.addListener([&heard] { heard.push_back("up"); });
    });
    // A single click produces the full touch, so the pointer also leaves the bar after it is
    // lifted.
    fixture.click("Bar");
    EXPECT_THAT(heard, ElementsAre("enter", "down", "up", "exit"));
}

}  // namespace
}  // namespace numerale
