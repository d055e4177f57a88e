#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "content/Practice.h"
#include "support/EngineFixture.h"

namespace numerale {

// The speaking screen as the app builds it on its canvas, for the tests of its components, without the
// frame around it and the microphone's dialog, which would cover it: the generator, the bridge on "Bridge"
// (which takes the name "SpeakingActivity" when it starts), the title, the hint panel "HintPanel" with its
// words "HintWords", the speech button with its halo and the marks of right and wrong, the results, the
// summary. Its feedback clips last 1.5 s each. Only "Numere" at its easy level is selected, so items are the
// numbers 0 to 19.
class SpeakingScreen : public ::testing::Test {
  protected:
    static constexpr float kClipSeconds = 1.5f;

    void SetUp() override;
    Practice practice;

    // Loads the screen and runs its first frame, in which its components start.
    void open();

    SpeakingActivity& bridge();
    // Makes the current item the number n, as the generator would have drawn it.
    void answerIs(int32_t n);
    // The learner holds the speech button down: a listening of the current item starts (and the host calls
    // so far are forgotten).
    void listen();
    // A callback from the host, delivered at the next frame.
    void send(const std::string& method, const std::string& text);
    const CategoryScore& numere() const;
    // The host runs what was posted; the host methods called since the last look, in order.
    std::vector<std::string> hostCalls();
    // The names of the clips played, in order.
    std::vector<std::string> clipsPlayed();
    std::vector<std::string> errorLines();

    EngineFixture fixture;
    ObjectRef title;
    ObjectRef hintPanel;
    ObjectRef speechButton;
    ObjectRef halo;
    ObjectRef stats;
    ObjectRef rightMark;
    ObjectRef wrongMark;

  private:
    void build(Engine& engine);
};

}  // namespace numerale
