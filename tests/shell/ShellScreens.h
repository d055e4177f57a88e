#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/LoadingData.h"
#include "platform/widgets/AudioSource.h"
#include "shell/SceneLoader.h"
#include "support/EngineFixture.h"

namespace numerale {

// Fixture screens of the shell, built from code the way the screens' data builds the app's:
//   "Alegere"   the activity choice: the sound object "SFX" (its click source, a hidden source, then the
//               music), the choice buttons, the captions, the settings panel, a turning decoration, a
//               button inside a hidden panel;
//   "MainMenu"  the set-up screen: seven category rows (toggle, closed face, options with a difficulty
//               selector), the mode selector, the two sliders, the start button, the notice, the upper and
//               lower panels, and a second "SFX" of its own;
//   "intelege", "scrie", "vorbeste", "Despre"  plain screens with a "Back" button to "MainMenu" and a
//               "Next" button to "Despre".
// Every screen has the fade panel "Fade", drawn over the rest of its "Canvas".
struct ShellScreenOptions {
    bool fadePanelImageBlocks = true;  // the look of the fade panel; the loader takes the touches anyway
};

void registerShellScreens(Engine& engine, ShellScreenOptions options = {});

// Where the lower panel of the set-up screen has its top-right corner, as the screen's data sets it.
constexpr Vec2 kLowerPanelOffsetMax{-20.0f, -400.0f};
inline const AudioClip kClickClip{"click", 0.2f};
inline const AudioClip kMusicClip{"music", 120.0f};

class ShellTest : public ::testing::Test {
  protected:
    // Long enough for a cover (0.3 s) and the next screen's uncover (0.3 s and a 0.1 s shrink), frames
    // included.
    static constexpr double kTransitionSeconds = 0.8;

    void SetUp() override;
    void TearDown() override { LoadingData::resetToInitialValues(); }

    // Loads a screen between frames and lets it uncover.
    void open(std::string_view screen);
    // Clicks a control and lets whatever transition it starts finish.
    void clickAndSettle(std::string_view name);

    SceneLoader& loader() { return *fixture.object("Fade").getComponent<SceneLoader>(); }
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
    std::vector<std::string> categoryKeys() const { return LoadingData::categorii.keys(); }

    EngineFixture fixture;
};

}  // namespace numerale
