/*
 * Pins down when the engine swaps one screen for another and in which order components hear of it.
 * The Recorders and the tests' own lambdas write into one shared journal, so engine calls and what
 * a test saw between them are compared as a single ordered list. A load asked for inside a frame
 * waits for the end of that frame and is started and shown by the next; one asked for between
 * frames is built, started and in the snapshot before the call returns. The fixture begins on
 * First, already started, with an empty journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Recorder.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class EngineScreenLoad : public ::testing::Test {
  protected:
    // Second is only registered here, while First is shown and run for one frame of 0.1 s, so that
    // Early and Late have had their start and first update. Clearing the journal leaves a test
    // with just the calls it causes; the 0.1 s stays on the clock.
    void SetUp() override {
        Engine& engine = fixture.engine();
        engine.registerScreen("Second", [&](Engine& e) { recorded(e, "Arrival"); });
        fixture.show("First", [&](Engine& e) {
            ++firstBuilds;
            recorded(e, "Early");
            recorded(e, "Late").react = [&](Recorder& self, std::string_view event) {
                if (event == "update") journal.push_back("Late sees " + self.engine().currentScreenName());
            };
        });
        fixture.step(1, 0.1f);
        journal.clear();
    }

    // Object and Recorder share the name, so the entry "Early.update" and a lookup of "Early" mean
    // the same object. The reference is good until a load destroys the component.
    Recorder& recorded(Engine& engine, std::string_view name) {
        return engine.createObject(name).addComponent<Recorder>(std::string(name), &journal);
    }

    // Asks for the second screen and notes what is current right after.
    void askForSecond() {
        // True means that the request was accepted. During a frame the old screen is still the
        // current one, which the note puts on record as "asked on First".
        EXPECT_TRUE(fixture.engine().loadScreen("Second"));
        journal.push_back("asked on " + fixture.engine().currentScreenName());
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
    int firstBuilds = 0;
};

// Built at the end of the frame, started by the next, which is the first to show it and runs nothing else:
// the frame that builds it shows the screen before.
TEST_F(EngineScreenLoad, ALoadAskedForInUpdateIsBuiltAtTheEndOfTheFrameAndStartedInTheNext) {
    // Early updates before Late, so the request comes in mid-frame and Late's update shows the old
    // screen carrying on.
    fixture.object("Early").getComponent<Recorder>()->react = [&](Recorder&, std::string_view event) {
        if (event == "update") askForSecond();
    };
    fixture.step();
    // The old screen goes object by object, disable before destroy, and is gone before Arrival
    // awakes.
    EXPECT_THAT(journal, ElementsAre("Early.update", "asked on First", "Late.update", "Late sees First",
                                     "Early.disable", "Early.destroy", "Late.disable", "Late.destroy",
                                     "Arrival.awake", "Arrival.enable"));
    EXPECT_EQ(fixture.engine().currentScreenName(), "Second");
    // Early is destroyed by now but still in the snapshot, with nothing marked as changed, so the
    // swap is not shown half done.
    EXPECT_NE(fixture.engine().snapshot().find("Early"), nullptr);
    EXPECT_THAT(fixture.engine().snapshot().changed, IsEmpty());

    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Arrival.start"));
    EXPECT_NE(fixture.engine().snapshot().find("Arrival"), nullptr);
    EXPECT_EQ(fixture.engine().snapshot().find("Early"), nullptr);
}

// Even for a host that is given no snapshot when nothing ran: a screen without components, which nothing
// starts, is shown by the frame after the one that built it.
TEST_F(EngineScreenLoad, AScreenWithNothingToStartIsShownTheFrameAfterItIsBuilt) {
    Engine& engine = fixture.engine();
    engine.setKeepsSnapshotWhenQuiet(true);
    engine.registerScreen("Bare", [](Engine& e) { e.createObject("Wall"); });
    fixture.object("Early").getComponent<Recorder>()->react = [](Recorder& self, std::string_view event) {
        if (event == "update") self.engine().loadScreen("Bare");
    };
    fixture.step();
    EXPECT_EQ(engine.snapshot().find("Wall"), nullptr);
    // Wall has no component to run in this frame, yet a snapshot must be taken or Early would stay
    // on show.
    fixture.step();
    EXPECT_NE(engine.snapshot().find("Wall"), nullptr);
    EXPECT_EQ(engine.snapshot().find("Early"), nullptr);
}

TEST_F(EngineScreenLoad, ALoadAskedForByATweensCompletionIsBuiltAtTheEndOfTheFrame) {
    const ObjectRef early = fixture.object("Early");
    // At 0.01 s the tween completes within the single step below. Its callback comes after the
    // updates and before the old screen is taken down.
    fixture.engine().tweens().scale(*early.getComponent<Recorder>(), early, {2, 2, 1}, 0.01f, Ease::Linear,
                                    [&] {
                                        askForSecond();
                                        journal.push_back(early.alive() ? "Early still shown" : "Early gone");
                                    });
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Early.update", "Late.update", "Late sees First", "asked on First",
                                     "Early still shown", "Early.disable", "Early.destroy", "Late.disable",
                                     "Late.destroy", "Arrival.awake", "Arrival.enable"));
}

TEST_F(EngineScreenLoad, ALoadOutsideAFrameIsImmediate) {
    const ObjectRef early = fixture.object("Early");
    EXPECT_TRUE(fixture.engine().loadScreen("Second"));
    EXPECT_EQ(fixture.engine().currentScreenName(), "Second");
    EXPECT_EQ(fixture.engine().currentScreenIndex(), fixture.engine().screenIndex("Second"));
    EXPECT_FALSE(early.alive());
    EXPECT_TRUE(fixture.engine().find("Arrival"));
    EXPECT_NE(fixture.engine().snapshot().find("Arrival"), nullptr);
    EXPECT_EQ(fixture.engine().snapshot().find("Early"), nullptr);
}

// Built, then started: nothing starts and no snapshot is taken before the second half, and at its end the
// calls and the screen shown are those of a load at once, a load that a component asks for as it awakes
// included.
TEST_F(EngineScreenLoad, ALoadInTwoHalvesStartsOnlyInTheSecondAndEndsAsALoadAtOnce) {
    Engine& engine = fixture.engine();
    // Door asks for Second while it is being loaded itself. The request waits until Door has been
    // enabled and started; then Door is taken down and Arrival built.
    engine.registerScreen("Door", [&](Engine& e) {
        recorded(e, "Door").react = [](Recorder& self, std::string_view event) {
            if (event == "awake") self.engine().loadScreen("Second");
        };
    });
    std::vector<std::string> atOnce;
    // The order of the rounds matters: the load at once fills atOnce, with which the round in
    // halves is compared. Loading First at the top gives both the same screen to leave.
    for (const bool inHalves : {false, true}) {
        SCOPED_TRACE(inHalves ? "in two halves" : "at once");
        engine.loadScreen("First");
        journal.clear();
        if (inHalves) {
            EXPECT_TRUE(engine.buildScreen("Door"));
            // Between the halves the snapshot still shows First. The journal is not cleared here,
            // so the comparison covers the calls of both halves.
            EXPECT_THAT(entriesOf(journal, "start"), IsEmpty());
            EXPECT_NE(engine.snapshot().find("Early"), nullptr);
            engine.startBuiltScreen();
            EXPECT_EQ(journal, atOnce);
        } else {
            EXPECT_TRUE(engine.loadScreen("Door"));
            atOnce = journal;
            EXPECT_THAT(atOnce,
                        ElementsAre("Early.disable", "Early.destroy", "Late.disable", "Late.destroy",
                                    "Door.awake", "Door.enable", "Door.start", "Door.disable", "Door.destroy",
                                    "Arrival.awake", "Arrival.enable", "Arrival.start"));
        }
        EXPECT_EQ(engine.currentScreenName(), "Second");
        EXPECT_NE(engine.snapshot().find("Arrival"), nullptr);
        EXPECT_EQ(engine.snapshot().find("Early"), nullptr);
    }
    EXPECT_FALSE(engine.buildScreen("Nowhere"));
    EXPECT_THAT(engine.log().errorLines(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(EngineScreenLoad, LoadingTheCurrentScreenBuildsItAgain) {
    // The old handle dies although an object of the same name is there again: the load makes new
    // objects even for the current screen.
    const ObjectRef early = fixture.object("Early");
    const int32_t index = fixture.engine().currentScreenIndex();
    EXPECT_TRUE(fixture.engine().loadScreen(fixture.engine().currentScreenIndex()));
    EXPECT_EQ(firstBuilds, 2);
    EXPECT_EQ(fixture.engine().currentScreenIndex(), index);
    EXPECT_FALSE(early.alive());
    EXPECT_TRUE(fixture.engine().find("Early"));
    EXPECT_THAT(journal, Contains("Early.destroy"));
    EXPECT_THAT(journal, Contains("Early.awake"));
}

TEST_F(EngineScreenLoad, AnUnknownScreenIsRefusedWithAnErrorLine) {
    Engine& engine = fixture.engine();
    EXPECT_FALSE(engine.loadScreen("Nowhere"));
    EXPECT_FALSE(engine.loadScreen(int32_t{7}));
    // A request during a frame is checked when it is made, so the caller gets false at once
    // instead of a failure at the end of the frame.
    fixture.object("Early").getComponent<Recorder>()->react = [&](Recorder& self, std::string_view event) {
        if (event == "update") {
            EXPECT_FALSE(self.engine().loadScreen("Elsewhere"));
        }
    };
    fixture.step();
    EXPECT_THAT(engine.log().errorLines(),
                ElementsAre(HasSubstr("Nowhere"), HasSubstr("7"), HasSubstr("Elsewhere")));
    EXPECT_EQ(engine.currentScreenName(), "First");
    EXPECT_TRUE(engine.find("Early"));
}

TEST_F(EngineScreenLoad, TimeSinceLevelLoadRestartsAtEveryLoad) {
    fixture.step(2, 0.1f);
    // The frame run by SetUp counts too: 0.1 + 2 * 0.1 = 0.3.
    EXPECT_NEAR(fixture.engine().timeSinceLevelLoad(), 0.3, 1e-6);

    fixture.engine().loadScreen("Second");
    EXPECT_EQ(fixture.engine().timeSinceLevelLoad(), 0.0);
    fixture.step(1, 0.1f);
    EXPECT_NEAR(fixture.engine().timeSinceLevelLoad(), 0.1, 1e-6);

    fixture.object("Arrival").getComponent<Recorder>()->react = [&](Recorder& self, std::string_view event) {
        if (event == "update") self.engine().loadScreen("First");
    };
    // The load comes at the end of this frame, so the frame's 0.1 s does not count for First. The
    // engine's own clock goes on: 0.1 + 0.2 + 0.1 + 0.1 = 0.5.
    fixture.step(1, 0.1f);
    EXPECT_EQ(fixture.engine().timeSinceLevelLoad(), 0.0);
    EXPECT_NEAR(fixture.engine().time(), 0.5, 1e-6);
}

TEST_F(EngineScreenLoad, ObjectsKeptAliveSurviveALoadAndHearIt) {
    const ObjectRef keeper = fixture.engine().createObject("Keeper");
    Recorder& kept = keeper.addComponent<Recorder>("Keeper", &journal);
    const ObjectRef keptChild = fixture.engine().createObject("KeptChild", keeper);
    keeper.keepAliveAcrossLoads();
    const ObjectRef lateChild = fixture.engine().createObject("LateChild", fixture.object("Late"));
    lateChild.keepAliveAcrossLoads();  // only a root can be kept
    fixture.engine().subscribeSceneLoaded(
        kept, [&](const std::string& screen) { journal.push_back("Keeper heard " + screen); });
    // This subscription belongs to a component that the load destroys, so it ends with Early and
    // writes nothing.
    fixture.engine().subscribeSceneLoaded(
        *fixture.object("Early").getComponent<Recorder>(),
        [&](const std::string& screen) { journal.push_back("Early heard " + screen); });
    // Keeper gets its start in this frame, which keeps it out of the calls compared after the
    // load.
    fixture.step();
    journal.clear();

    fixture.engine().loadScreen("Second");
    EXPECT_TRUE(keeper.alive());
    EXPECT_TRUE(keptChild.activeInHierarchy());
    EXPECT_FALSE(lateChild.alive());
    EXPECT_FALSE(fixture.engine().find("Early"));
    // The event falls between Arrival's enable and its start: a listener finds the new objects
    // there, but not yet started.
    EXPECT_THAT(journal,
                ElementsAre("Early.disable", "Early.destroy", "Late.disable", "Late.destroy", "Arrival.awake",
                            "Arrival.enable", "Keeper heard Second", "Arrival.start"));

    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Keeper.update", "Arrival.update"));
    EXPECT_THAT(journal, Not(Contains("Keeper.awake")));
    EXPECT_THAT(fixture.engine().log().errorLines(), IsEmpty());
}

// Hears the scene-loaded event while it is enabled, as a sound controller that outlives its screen does.
class LoadListener : public ComponentOf<LoadListener> {
  public:
    explicit LoadListener(std::vector<std::string>* sharedHeard) : heard(sharedHeard) {}
    std::vector<std::string>* heard;
    SceneLoadedSubscription subscription;

    // Pairing this with onDisable keeps one subscription at a time, however often the component is
    // switched. The callback holds a bare pointer to the component, so it must end before the
    // component does.
    void onEnable() override {
        subscription = engine().subscribeSceneLoaded(
            *this, [this](const std::string& screen) { heard->push_back("heard " + screen); });
    }
    void onDisable() override { engine().unsubscribeSceneLoaded(subscription); }
};

TEST_F(EngineScreenLoad, AListenerThatSubscribesWhileEnabledHearsEachLoadOnceAndNoneWhileDisabled) {
    const ObjectRef keeper = fixture.engine().createObject("Keeper");
    keeper.keepAliveAcrossLoads();
    LoadListener& listener = keeper.addComponent<LoadListener>(&journal);

    // Of the five loads the first is heard, the second comes while the component is off and the
    // third while its object is hidden; the last two, both of First, are heard again.
    fixture.engine().loadScreen("Second");
    listener.setEnabled(false);
    fixture.engine().loadScreen("First");
    keeper.setActive(false);
    listener.setEnabled(true);  // still hidden: not enabled in the hierarchy
    fixture.engine().loadScreen("Second");
    keeper.setActive(true);
    fixture.engine().loadScreen("First");
    fixture.engine().loadScreen(fixture.engine().currentScreenIndex());

    EXPECT_THAT(entriesOf(journal, ""), IsEmpty());
    std::vector<std::string> heard;
    for (const std::string& entry : journal) {
        if (entry.rfind("heard ", 0) == 0) heard.push_back(entry);
    }
    EXPECT_THAT(heard, ElementsAre("heard Second", "heard First", "heard First"));
    EXPECT_EQ(fixture.engine().sceneLoadedSubscriptionCount(), 1);
    keeper.destroy();
    EXPECT_EQ(fixture.engine().sceneLoadedSubscriptionCount(), 0);
}

// Writes its caption when it starts, as the screens' components do.
class CaptionOnStart : public ComponentOf<CaptionOnStart> {
  public:
    // Needs a Label on the same object, as the result of the lookup is not checked.
    void start() override { object().getComponent<Label>()->text = "started"; }
};

TEST_F(EngineScreenLoad, TheFirstSnapshotOfAScreenShowsItAfterItsComponentsStart) {
    fixture.engine().registerScreen("Captioned", [](Engine& engine) {
        const ObjectRef title = engine.createObject("Title");
        title.addComponent<Label>().text = "placeholder";
        title.addComponent<CaptionOnStart>();
    });
    // Between frames the load itself runs the start. During a frame it takes two steps, one that
    // builds the screen at its end and one that starts it. A snapshot taken before the start would
    // show "placeholder".
    for (const bool duringAFrame : {false, true}) {
        SCOPED_TRACE(duringAFrame ? "asked for during a frame" : "asked for between frames");
        if (duringAFrame) {
            fixture.engine().loadScreen("First");
            fixture.object("Early").getComponent<Recorder>()->react = [](Recorder& self,
                                                                         std::string_view event) {
                if (event == "update") self.engine().loadScreen("Captioned");
            };
            fixture.step(2);
        } else {
            fixture.engine().loadScreen("Captioned");
        }
        const SnapshotNode* title = fixture.engine().snapshot().find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, "started");
    }
}

}  // namespace
}  // namespace numerale
