/*
 * Tests the sound object, the settings panel, the device's sleep policy, the quit message and the
 * turning decoration, on the screens that ShellTest registers. A test loads a screen, acts on it
 * by clicks, direct calls or engine notifications, and then reads what the headless services
 * recorded. The audio record grows for the whole test, so the expected numbers of clicks and music
 * starts are running totals, not counts since the last step. The sound object persists from one
 * load to the next, and several tests depend on that. Effects are read after at least one frame
 * where the engine needs one to draw or to pass on a notification.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/headless/HeadlessServices.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "screens/Clips.h"
#include "shell/CategorySwitch.h"
#include "shell/SettingsPanel.h"
#include "shell/ShellScreens.h"
#include "shell/SoundController.h"
#include "shell/Spinner.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class SoundAndDevice : public ShellTest {
  protected:
    int clicks() { return static_cast<int>(audioCalls("play", clickSource()).size()); }
    int musicStarts() { return static_cast<int>(audioCalls("play", music()).size()); }
    SettingsPanel& settings() { return *fixture.object("SettingsPanel").getComponent<SettingsPanel>(); }
    // Counts root objects by name, which shows a duplicate that a lookup by name would hide behind
    // the first match.
    int soundObjects() {
        int count = 0;
        for (const ObjectRef& root : fixture.engine().roots()) count += root.name() == "SFX" ? 1 : 0;
        return count;
    }
};

TEST_F(SoundAndDevice, TheFirstSoundObjectOutlivesEveryLoadAndALaterOneRemovesItself) {
    open(AppScreens::kFirst);
    // Kept to compare identity later: a new object under the same name would pass a check by name
    // alone.
    const ObjectRef first = fixture.object("SFX");
    SoundController* controller = first.getComponent<SoundController>();
    EXPECT_EQ(SoundController::instance(fixture.engine()), controller);
    EXPECT_EQ(clickSource().clip.name, Clips::kClick.name);

    open("MainMenu");  // it has a sound object of its own
    EXPECT_EQ(soundObjects(), 1);
    EXPECT_EQ(fixture.object("SFX"), first);
    EXPECT_EQ(SoundController::instance(fixture.engine()), controller);
    // The removed object added no click of its own: one click per press.
    fixture.click(raising(modeSelector()));
    EXPECT_EQ(clicks(), 1);

    // Two more loads, each of a screen that brings its own sound object, show that the removal
    // works every time and not just once.
    open("intelege");
    open("MainMenu");
    EXPECT_EQ(soundObjects(), 1);
    EXPECT_EQ(fixture.object("SFX"), first);

    // A hidden source between the click and the music: a settings panel takes the shown ones alone.
    const ObjectRef hidden = fixture.engine().createObject("Hidden", first);
    hidden.addComponent<AudioSource>();
    hidden.setActive(false);
    // Moves the music behind the hidden source. If the panel took hidden sources too, it would
    // hold three, with the hidden one second, in the place whose volume the panel sets.
    first.child("Music").bringToFront();
    open(AppScreens::kFirst);
    EXPECT_EQ(soundObjects(), 1);
    // The choice screen's settings panel, built after that screen's own sound object, found the first.
    ASSERT_EQ(settings().sources.size(), 2u);
    EXPECT_EQ(settings().sources[0].get(), &clickSource());
    EXPECT_EQ(settings().sources[1].get(), &music());
}

TEST_F(SoundAndDevice, EveryButtonOfAScreenClicksOnceWhetherShownHiddenOrCopiedLater) {
    open(AppScreens::kFirst);
    fixture.click("Settings");
    EXPECT_EQ(clicks(), 1) << "the first screen's buttons click once";
    EXPECT_EQ(audioCalls("play", clickSource()).back().clip, Clips::kClick.name);

    // Reached through its parent, as fixture.object finds shown objects only.
    fixture.object("Canvas").child("HiddenPanel").setActive(true);
    // A click aims at the centre of the object as last drawn, so the button needs a frame on
    // screen first.
    fixture.step();
    fixture.click("HiddenButton");
    EXPECT_EQ(clicks(), 2) << "hidden at the load";
    const ObjectRef copy =
        fixture.engine().instantiate(fixture.object("HiddenButton"), fixture.object("Canvas"));
    // A name and a place of its own, so that the click below reaches the copy and not the button
    // it was made from.
    copy.setName("Copy");
    copy.setLayout(RectLayout::centred({100, 100}, {0, -500}));
    Button& button = *copy.getComponent<Button>();
    button.onClick.removeListeners();  // as an activity replaces its handlers each turn
    fixture.step();
    fixture.click("Copy");
    EXPECT_EQ(clicks(), 3) << "copied after the load, its run-time handlers replaced";

    open("MainMenu");
    fixture.click(raising(modeSelector()));
    fixture.click(raising(*difficulty("Numere")));
    // Three clicks so far and two on the new screen: its buttons click too, and once each,
    // although the sound object came from an earlier screen.
    EXPECT_EQ(clicks(), 5);
}

// The starts add up as follows: one on the first screen, a second on coming back from "scrie", a
// third from the direct playMusic call. Moving between screens where music is already playing adds
// none.
TEST_F(SoundAndDevice, MusicPausesInTheActivitiesAndGoesOnElsewhere) {
    open(AppScreens::kFirst);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(musicStarts(), 1);

    clickAndSettle("Scrie");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(musicStarts(), 1) << "playing music goes on without a restart";
    clickAndSettle("Start");
    ASSERT_EQ(screen(), "scrie");
    EXPECT_FALSE(music().isPlaying());
    clickAndSettle("Back");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(musicStarts(), 2);

    practice.activityScreen = "vorbeste";
    clickAndSettle("Start");
    EXPECT_FALSE(music().isPlaying());
    // Called while the activity is still open, so the pause belongs to entering the screen and
    // does not forbid a later start.
    fixture.object("SFX").getComponent<SoundController>()->playMusic();
    EXPECT_TRUE(music().isPlaying()) << "a control can start it anywhere";
    clickAndSettle("Next");
    ASSERT_EQ(screen(), "Despre");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(musicStarts(), 3);
    fixture.object("SFX").getComponent<SoundController>()->playMusic();
    // Still three: playMusic leaves music that is already playing alone.
    EXPECT_EQ(musicStarts(), 3);
}

// One text in the preference store and the volume it must give; an absent value means the key is
// not there at all, which differs from an empty text.
struct StoredVolumeCase {
    std::optional<std::string> stored;
    float volume;

    friend std::ostream& operator<<(std::ostream& out, const StoredVolumeCase& c) {
        if (!c.stored) return out << "none stored";
        return out << ::testing::PrintToString(*c.stored) << " plays at " << c.volume;
    }
};

class StoredVolume : public SoundAndDevice, public ::testing::WithParamInterface<StoredVolumeCase> {};

TEST_P(StoredVolume, IsAppliedToTheSecondSourceWhenThePanelIsBuilt) {
    // Written before the screen loads, because the panel reads the preference while it is being
    // built.
    if (GetParam().stored) fixture.preferenceStore().setRaw("volume", *GetParam().stored);
    open(AppScreens::kFirst);
    EXPECT_EQ(music().volume(), GetParam().volume);
    EXPECT_EQ(clickSource().volume(), 1.0f) << "only the second source";
    // Checks every recorded change and not just the final volume, so the music is never heard at
    // another level first, such as full volume before a stored 0.25.
    for (const HeadlessAudioOutput::Call& call : audioCalls("setVolume", music())) {
        EXPECT_EQ(call.volume, GetParam().volume);
    }
    // The raw text is compared, so even an unreadable one must stay as it was until the user
    // saves.
    EXPECT_EQ(fixture.preferenceStore().raw("volume"), GetParam().stored) << "building stores nothing";
}

// Finite numbers outside 0 to 1 go to the nearer end: "1.5" gives 1 and "-0.5" gives 0. Text that
// is not wholly a plain decimal number gives the default of 1, and so does one too large for a
// float. The negative cases tell the two rules apart: "-1e999" and "-inf" give 1, where clamping
// would give 0. Spaces around a number are accepted.
INSTANTIATE_TEST_SUITE_P(StoredTexts, StoredVolume,
                         ::testing::Values(StoredVolumeCase{std::nullopt, 1.0f},
                                           StoredVolumeCase{"0.25", 0.25f}, StoredVolumeCase{" 0.5 ", 0.5f},
                                           StoredVolumeCase{"0", 0.0f}, StoredVolumeCase{"1.5", 1.0f},
                                           StoredVolumeCase{"-0.5", 0.0f}, StoredVolumeCase{"3e38", 1.0f},
                                           StoredVolumeCase{"", 1.0f}, StoredVolumeCase{"abc", 1.0f},
                                           StoredVolumeCase{"0.25x", 1.0f}, StoredVolumeCase{"nan", 1.0f},
                                           StoredVolumeCase{"NaN", 1.0f}, StoredVolumeCase{"inf", 1.0f},
                                           StoredVolumeCase{"-inf", 1.0f}, StoredVolumeCase{"Infinity", 1.0f},
                                           StoredVolumeCase{"1e999", 1.0f}, StoredVolumeCase{"-1e999", 1.0f},
                                           StoredVolumeCase{"0x1p-2", 1.0f},
                                           StoredVolumeCase{std::string("0.2\0"
                                                                        "5",
                                                                        4),
                                                            1.0f}));

TEST(PlayableVolume, IsAFiniteValueWithinTheRangeOrTheDefault) {
    EXPECT_EQ(SettingsPanel::playableVolume(0.25f), 0.25f);
    // Both zeros compare equal, so this holds whichever sign comes back.
    EXPECT_EQ(SettingsPanel::playableVolume(-0.0f), 0.0f);
    EXPECT_EQ(SettingsPanel::playableVolume(2.0f), 1.0f);
    EXPECT_EQ(SettingsPanel::playableVolume(-2.0f), 0.0f);
    EXPECT_EQ(SettingsPanel::playableVolume(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(SettingsPanel::playableVolume(std::numeric_limits<float>::infinity()), 1.0f);
    // Would be 0 if the value were clamped before the check for a finite number.
    EXPECT_EQ(SettingsPanel::playableVolume(-std::numeric_limits<float>::infinity()), 1.0f);
}

TEST_F(SoundAndDevice, TheSettingsPanelOpensAndClosesWithEaseInBack) {
    open(AppScreens::kFirst);
    const ObjectRef panel = fixture.object("SettingsPanel");
    fixture.click("Settings");
    // The click ends with the frame that starts the tween, so the steps are counted from there.
    // They also leave the panel at full size, which lets the next click hit "Close".
    expectScaleTween(panel, {0, 0, 0}, {1, 1, 1}, SettingsPanel::kPanelSeconds, Ease::InBack);
    fixture.click("Close");
    expectScaleTween(panel, {1, 1, 1}, {0, 0, 0}, SettingsPanel::kPanelSeconds, Ease::InBack);
    // Closing only shrinks the panel to nothing; it stays active, which is why settings() can
    // still find it by name while it is closed.
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(SoundAndDevice, OpenTTSOpensTheDevicesVoiceSettings) {
    open(AppScreens::kFirst);
    settings().open();
    // The panel grows from scale 0, and its buttons have no area to click until it has opened.
    fixture.advance(kTransitionSeconds);
    fixture.click("Voice");
    ASSERT_EQ(fixture.speech().calls().size(), 1u);
    EXPECT_EQ(fixture.speech().calls()[0].what, "openSettings");
}

TEST_F(SoundAndDevice, ASavedVolumeIsStoredPlayedAndAppliedAgainAfterARestart) {
    open(AppScreens::kFirst);
    settings().open();
    fixture.advance(kTransitionSeconds);
    fixture.object("Volume").getComponent<Slider>()->setValue(0.25f);

    fixture.click("Save");
    // The fallback of -1 is no possible volume, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(fixture.engine().preferences().getFloat("volume", -1.0f), 0.25f);
    EXPECT_EQ(music().volume(), 0.25f);
    // The same click closes the panel, so its tween must be followed at once, before any other
    // frame runs.
    expectScaleTween(fixture.object("SettingsPanel"), {1, 1, 1}, {0, 0, 0}, SettingsPanel::kPanelSeconds,
                     Ease::InBack);

    // A new run of the app: a new engine over a preference store that holds the same text.
    const std::optional<std::string> stored = fixture.preferenceStore().raw("volume");
    ASSERT_TRUE(stored.has_value());
    EngineServices services = headlessServices();
    services.logPrinter = {};
    // Must come before the services are moved into the engine; the text is copied as stored, so
    // the new run has to parse it just as a real restart would.
    static_cast<HeadlessPreferenceStore&>(*services.preferenceStore).setRaw("volume", *stored);
    // Declared before the engine that refers to it, so that it is destroyed after it.
    Practice restartedPractice;
    Engine restarted(std::move(services));
    registerShellScreens(restarted, restartedPractice);
    restarted.loadScreen(AppScreens::kFirst);
    const ObjectRef sound = restarted.find("SFX");
    ASSERT_TRUE(sound.alive()) << "the new run has a sound object of its own";
    // Two engines are alive here, each with its own controller: the instance belongs to an engine,
    // not to the process.
    EXPECT_EQ(SoundController::instance(restarted), sound.getComponent<SoundController>());
    EXPECT_EQ(sound.child("Music").getComponent<AudioSource>()->volume(), 0.25f);
}

TEST_F(SoundAndDevice, SavingAVolumeThatIsNoNumberStoresAndPlaysTheDefault) {
    open(AppScreens::kFirst);
    // Moves the volume off 1 first, otherwise the last check would pass even if saving left the
    // music alone.
    music().setVolume(0.5f);
    fixture.object("Volume").getComponent<Slider>()->setValue(std::numeric_limits<float>::quiet_NaN());
    settings().save();
    EXPECT_EQ(fixture.engine().preferences().getFloat("volume", -1.0f), 1.0f);
    EXPECT_EQ(music().volume(), 1.0f);
}

// The screens' data always has them; a screen without them still runs, silently.
TEST_F(SoundAndDevice, WithoutASoundObjectOrACanvasNothingClicksAndNothingBreaks) {
    // Builds the least that the panel and the switch need to run: the slider, the key and the two
    // faces are set by hand, as no screen function does it here.
    fixture.show("Bare", [this](Engine& engine) {
        const ObjectRef panel = engine.createObject("SettingsPanel");
        Slider& volume = engine.createObject("Volume", panel).addComponent<Slider>();
        volume.setRange(0, 1);
        panel.addComponent<SettingsPanel>().musicSlider = volume;
        CategorySwitch& category = engine.createObject("RowBani").addComponent<CategorySwitch>(practice);
        category.key = "Bani";
        category.options = engine.createObject("MiddleBani");
        category.closedFace = engine.createObject("PanelBani");
    });
    fixture.step();
    EXPECT_TRUE(settings().sources.empty());
    // With no sources there is nothing to set the volume on, and the call must still return
    // normally.
    settings().save();
    fixture.object("RowBani").getComponent<CategorySwitch>()->setSelected(true);
    // Long enough for whatever the selection started to run its course without a canvas or sounds.
    fixture.advance(1.0);
    EXPECT_TRUE(fixture.audio().calls().empty());
    // The switch still did its real work: the selected category is counted.
    EXPECT_EQ(practice.scores.count(), 1);
}

TEST_F(SoundAndDevice, TheScreenStaysAwakeOnlyWhileTheAppIsInFront) {
    open(AppScreens::kFirst);
    std::vector<SleepPolicy> policies{fixture.device().sleepPolicy()};
    // Records the policy one frame after each notification, so the list holds the policy after the
    // load followed by one entry per notification, in order.
    auto after = [&](auto notify) {
        notify();
        fixture.step();
        policies.push_back(fixture.device().sleepPolicy());
    };
    Engine& engine = fixture.engine();
    after([&] { engine.notifyFocus(false); });
    after([&] { engine.notifyFocus(true); });
    after([&] { engine.notifyPause(true); });
    after([&] { engine.notifyPause(false); });
    after([&] { engine.notifyQuit(); });
    EXPECT_THAT(policies,
                ElementsAre(SleepPolicy::NeverSleep, SleepPolicy::SystemSetting, SleepPolicy::NeverSleep,
                            SleepPolicy::SystemSetting, SleepPolicy::NeverSleep, SleepPolicy::SystemSetting));
}

TEST_F(SoundAndDevice, QuittingLogsTheSecondsSinceTheStart) {
    // Loaded without open, whose 0.8 s of frames would be added to the logged time.
    fixture.engine().loadScreen(AppScreens::kFirst);
    // 83 s in frames of 0.25 s is exactly 332 frames, and the frame after the quit notice brings
    // the total to 83.25. A quarter is exact in binary, so the sum has no rounding error to spoil
    // the text, which has a decimal comma.
    fixture.advance(83.0, 0.25f);
    fixture.engine().notifyQuit();
    fixture.step(1, 0.25f);
    EXPECT_EQ(linesReading("Application ending after 83,25 seconds"), 1);
}

TEST_F(SoundAndDevice, TheDecorationTurnsBySpeedTimesTheFrameTime) {
    open(AppScreens::kFirst);
    const ObjectRef decor = fixture.object("Sun");
    decor.getComponent<Spinner>()->speed = 90.0f;
    // The decoration has been turning since the load, so the count starts again from zero.
    decor.setRotation(0);
    fixture.step();
    // 90 degrees a second for 1/60 s is 1.5 degrees. With 59 more frames it is 90, and 300 more
    // add 450, which makes 540, or 180 after a full turn is taken off. The tolerance widens as
    // rounding builds up over the frames.
    EXPECT_NEAR(decor.rotation(), 1.5f, 1e-4f);
    fixture.step(59);
    EXPECT_NEAR(decor.rotation(), 90.0f, 1e-3f) << "a quarter turn a second";
    fixture.step(300);
    EXPECT_NEAR(decor.rotation(), 180.0f, 1e-2f) << "within one turn after 450 degrees";

    decor.getComponent<Spinner>()->speed = -90.0f;
    decor.setRotation(0);
    fixture.step(60);
    EXPECT_NEAR(decor.rotation(), -90.0f, 1e-3f) << "clockwise";
}

}  // namespace
}  // namespace numerale
