/*
 * Checks the sound and label widgets against a headless engine. The audio tests move playback on
 * with steps of a chosen length, then compare what the source reports with the calls noted by the
 * audio output. The label tests compare measured sizes with ones worked out from character counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

class EngineAudioSource : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [](Engine& engine) { engine.createObject("SFX").addComponent<AudioSource>(); });
        source = fixture.object("SFX").getComponent<AudioSource>();
        source->clip = {"click", 0.5f};
    }

    std::vector<std::string> callsMade() {
        std::vector<std::string> made;
        for (const HeadlessAudioOutput::Call& call : fixture.audio().calls()) {
            made.push_back(call.clip.empty() ? call.what : call.what + " " + call.clip);
        }
        return made;
    }

    EngineFixture fixture;
    AudioSource* source = nullptr;
};

TEST_F(EngineAudioSource, PlaysForTheClipsLengthByTheEnginesClock) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Five steps of 0.1 s add up to the clip's 0.5 s, and reaching the length already counts as
    // finished. The end causes no call to the output, so "play click" stays the sole entry.
    fixture.step(5, 0.1f);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s have passed";
    EXPECT_THAT(callsMade(), ::testing::ElementsAre("play click"));
}

TEST_F(EngineAudioSource, ALoopPlaysUntilPausedAndAOneShotPlaysOverIt) {
    source->loop = true;
    source->play();
    // Two seconds are four lengths of the clip, so it must have looped to be playing still.
    fixture.step(20, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->pause();
    EXPECT_FALSE(source->isPlaying());

    source->playOnce({"success", 1.0f});
    fixture.step(5, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    // The one-shot of 1 s is at 0.5 s after the first five steps and at 1.1 s after these six. The
    // loop flag is still set, yet it revives neither the paused clip nor the one-shot.
    fixture.step(6, 0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(callsMade(), ::testing::ElementsAre("play click", "pause", "playOnce success"));
}

TEST_F(EngineAudioSource, KeepsItsVolumeInRangeAndStopsWhenHidden) {
    source->setVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->setVolume(-0.5f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->setVolume(0.25f);
    ASSERT_FALSE(fixture.audio().calls().empty());
    EXPECT_EQ(fixture.audio().calls().back().volume, 0.25f);

    source->play();
    // Hiding the object reaches the output as a pause, without the source being asked for one.
    fixture.object("SFX").setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(fixture.audio().calls().back().what, "pause");
}

TEST(EngineLabel, ThePreferredSizeComesFromTheBackendsTextMetrics) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) {
        Label& label = engine.createObject("Title").addComponent<Label>();
        // The longer line has eight characters in nine bytes, as ș takes two in UTF-8, so the
        // width below holds only if characters are counted.
        label.text = "Vorbește\nacum";
        label.fontSize = 40.0f;
    });
    const Label& label = *fixture.object("Title").getComponent<Label>();
    // Headless metrics: half the font size per character of the longest line, 1.2 font sizes per line.
    EXPECT_FLOAT_EQ(label.preferredSize().width, 8 * 20.0f);
    EXPECT_FLOAT_EQ(label.preferredSize().height, 2 * 48.0f);
    fixture.step();
    EXPECT_EQ(fixture.engine().snapshot().find("Title")->text, "Vorbește\nacum");
}

TEST(EngineLabel, AWrappingLabelIsMeasuredAtItsBoxWidth) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) {
        const ObjectRef panel = engine.createObject("Panel");
        panel.setSize({200, 400});
        panel.setScale({0, 0, 0});  // a closed panel: its labels keep their own size
        const ObjectRef message = engine.createObject("Message", panel);
        message.setLayout(RectLayout::stretched());
        Label& label = message.addComponent<Label>();
        // The first line has 7 + 1 + 2 + 1 + 9 = 20 characters and just fits. Adding "categorie."
        // to the 11 of the second would make 22, so it moves to a third.
        label.text = "Trebuie să selectezi cel puțin o categorie.";
        label.fontSize = 20.0f;  // 10 per character: 20 characters a line
        label.wrap = true;
    });
    const Label& label = *fixture.object("Message").getComponent<Label>();
    // "Trebuie să selectezi" / "cel puțin o" / "categorie."
    EXPECT_FLOAT_EQ(label.preferredSize().height, 3 * 24.0f);
    EXPECT_FLOAT_EQ(label.preferredSize().width, 20 * 10.0f);
}

}  // namespace
}  // namespace numerale
