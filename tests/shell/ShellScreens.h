#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/Practice.h"
#include "platform/widgets/AudioSource.h"
#include "screens/AppScreens.h"
#include "shell/CategorySwitch.h"
#include "shell/DifficultySelector.h"
#include "shell/ModeSelector.h"
#include "shell/ScreenLoader.h"
#include "support/EngineFixture.h"

namespace numerale {

// The shell's screens for its tests: the app's own choice screen (AppScreens::kFirst), with a button
// "HiddenButton" inside a hidden panel "HiddenPanel" added, and its set-up screen "MainMenu"; and plain
// screens "intelege", "scrie", "vorbeste" and "Despre", each with the app's sound object, fade panel and top
// bar, whose "Back" leads to "MainMenu", and a button "Next" to "Despre".
struct ShellScreenOptions {
    bool fadePanelImageBlocks = true;  // the look of the fade panel; the loader takes the touches anyway
};

void registerShellScreens(Engine& engine, Practice& practice, ShellScreenOptions options = {});

class ShellTest : public ::testing::Test {
  protected:
    // Long enough for a cover (0.3 s) and the next screen's uncover (0.3 s and a 0.1 s shrink), frames
    // included.
    static constexpr double kTransitionSeconds = 0.8;

    void SetUp() override;
    Practice practice;

    // Loads a screen between frames and lets it uncover.
    void open(std::string_view screen);
    // Clicks a control and lets whatever transition it starts finish.
    void clickAndSettle(std::string_view name);
    void clickAndSettle(const ObjectRef& control);

    ScreenLoader& loader() { return *fixture.object("FadePanel").getComponent<ScreenLoader>(); }
    const std::string& screen() { return fixture.engine().currentScreenName(); }
    // The persistent sound object's sources: its own (the click) and the music.
    AudioSource& clickSource() { return *fixture.object("SFX").getComponent<AudioSource>(); }
    AudioSource& music() { return *fixture.object("SFX").child("Music").getComponent<AudioSource>(); }
    // The audio calls of a kind ("play", "pause", "setVolume"...) on one source, in order.
    std::vector<HeadlessAudioOutput::Call> audioCalls(std::string_view what, const AudioSource& source);
    int linesReading(std::string_view text) const;
    // Steps through a scale tween made in the frame just run: eased halfway at half its time, at its
    // target once its time is over.
    void expectScaleTween(const ObjectRef& target, Vec3 from, Vec3 to, float seconds, Ease ease);
    std::vector<std::string> categoryKeys() const { return practice.scores.keys(); }
    // The words on a control of the app's screens: its label "Caption".
    std::string captionOf(std::string_view control);

    // The set-up screen's selectors, found by what they do: the switch of a category (its object holds the
    // toggle and the caption "Caption"; `panel` is its closed face, `middle` its options), the difficulty
    // selector among those options (none for a category without difficulties), and the mode selector. Each
    // selector lowers and raises its value with its two arrows.
    CategorySwitch& category(std::string_view key);
    // Turns the set-up's category pages on to the one that shows `key`'s row.
    void turnToCategory(std::string_view key);
    DifficultySelector* difficulty(std::string_view key);
    ModeSelector& modeSelector();
    static ObjectRef lowering(const StepSelector& selector) { return selector.buttons[0]; }
    static ObjectRef raising(const StepSelector& selector) { return selector.buttons[1]; }

    EngineFixture fixture;
};

}  // namespace numerale
