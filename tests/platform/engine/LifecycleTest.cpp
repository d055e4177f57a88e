/*
 * Builds small screens whose objects carry a Recorder, drives the engine frame by frame and
 * compares the journal the recorders share with the exact order of life cycle events expected.
 * `recorded` makes such an object, and each entry reads as the object's name, a dot and the event,
 * such as "First.awake". A test builds through `fixture.show`, advances with `fixture.step` and
 * clears the journal when the events so far no longer matter. Because the matchers compare the
 * whole journal, an extra, missing or reordered event fails the test.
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

class EngineLifecycle : public ::testing::Test {
  protected:
    // An object with a recorder named after it.
    ObjectRef recorded(std::string_view name, const ObjectRef& parent = {}) {
        const ObjectRef object = fixture.engine().createObject(name, parent);
        // The recorder is given the journal's address, so entries from several objects land in one
        // list and their order can be compared.
        object.addComponent<Recorder>(std::string(name), &journal);
        return object;
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
};

TEST_F(EngineLifecycle, AScreenIsCreatedAndEnabledInItsBuildersOrderBeforeItsLoadIsAnnounced) {
    const ObjectRef listener = fixture.engine().createObject("Listener");
    listener.keepAliveAcrossLoads();
    // The listener's own life cycle events go here, because the check below matches the whole
    // journal.
    std::vector<std::string> unused;
    fixture.engine().subscribeSceneLoaded(
        listener.addComponent<Recorder>("Listener", &unused),
        [&](const std::string& screen) { journal.push_back("loaded " + screen); });
    // Built out of tree order: the late root comes before the first root's child.
    fixture.show("Menu", [&](Engine&) {
        const ObjectRef first = recorded("First");
        recorded("Late");
        recorded("Child", first);
    });
    // The screen's components start before its first snapshot, so that it never shows a screen unstarted.
    EXPECT_THAT(journal,
                ElementsAre("First.awake", "First.enable", "Late.awake", "Late.enable", "Child.awake",
                            "Child.enable", "loaded Menu", "First.start", "Late.start", "Child.start"));

    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("First.update", "Late.update", "Child.update"));
    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("First.update", "Late.update", "Child.update"));
}

TEST_F(EngineLifecycle, StartWaitsForTheFirstFrameTheComponentIsEnabled) {
    // Switching it off inside the builder precedes enabling, so the recorder wakes without an
    // enable or a disable.
    fixture.show("Menu", [&](Engine&) { recorded("Late").getComponent<Recorder>()->setEnabled(false); });
    EXPECT_THAT(journal, ElementsAre("Late.awake"));
    fixture.step(2);
    EXPECT_THAT(journal, ElementsAre("Late.awake"));

    fixture.object("Late").getComponent<Recorder>()->setEnabled(true);
    fixture.step();
    // Switching off and on again after the start shows that start runs once: the next frame brings
    // just an update.
    fixture.object("Late").getComponent<Recorder>()->setEnabled(false);
    fixture.object("Late").getComponent<Recorder>()->setEnabled(true);
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Late.awake", "Late.enable", "Late.start", "Late.update", "Late.disable",
                                     "Late.enable", "Late.update"));
}

TEST_F(EngineLifecycle, HidingAParentDisablesItsChildrenUntilItIsShownAgain) {
    fixture.show("Menu", [&](Engine&) { recorded("Child", recorded("Parent")); });
    fixture.step();
    journal.clear();

    fixture.object("Parent").setActive(false);
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Parent.disable", "Child.disable"));

    journal.clear();
    // Both components started before the hiding, so showing them again brings enable and update
    // but no second start.
    fixture.engine().roots().front().setActive(true);
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Parent.enable", "Child.enable", "Parent.update", "Child.update"));
}

TEST_F(EngineLifecycle, AnInactiveTemplatesComponentsWakeOnlyWhenItIsShown) {
    ObjectRef shelf;
    fixture.show("Menu", [&](Engine&) {
        shelf = recorded("Template");
        recorded("Inside", shelf);
        shelf.setActive(false);
    });
    fixture.step(2);
    EXPECT_THAT(journal, IsEmpty());

    // Waking and enabling happen inside this call, before a frame runs; start waits for the step
    // below.
    shelf.setActive(true);
    EXPECT_THAT(journal, ElementsAre("Template.awake", "Template.enable", "Inside.awake", "Inside.enable"));
    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Template.start", "Inside.start", "Template.update", "Inside.update"));
}

TEST_F(EngineLifecycle, DestroyDisablesThenDestroysAndSparesComponentsThatNeverWoke) {
    fixture.show("Menu", [&](Engine&) {
        recorded("Shown");
        recorded("Template").setActive(false);
    });
    fixture.step();
    journal.clear();

    fixture.object("Shown").destroy();
    // The template is the last root built. It was inactive before it could wake, so neither
    // disable nor destroy is heard from it.
    fixture.engine().roots().back().destroy();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Shown.disable", "Shown.destroy"));
}

struct Notification {
    const char* name;
    std::function<void(Engine&)> send;
    const char* heard;
};

TEST_F(EngineLifecycle, AppNotificationsReachTheActiveComponentsAtTheNextFrame) {
    const Notification notifications[] = {
        {"focus lost", [](Engine& e) { e.notifyFocus(false); }, "Shown.focus off"},
        {"focus back", [](Engine& e) { e.notifyFocus(true); }, "Shown.focus on"},
        {"paused", [](Engine& e) { e.notifyPause(true); }, "Shown.pause on"},
        {"resumed", [](Engine& e) { e.notifyPause(false); }, "Shown.pause off"},
        {"quit", [](Engine& e) { e.notifyQuit(); }, "Shown.quit"},
    };
    fixture.show("Menu", [&](Engine&) {
        recorded("Shown");
        recorded("Hidden").setActive(false);
        recorded("Disabled").getComponent<Recorder>()->setEnabled(false);
    });
    fixture.step();
    // Sending only queues the notification, so the journal stays empty until the step, which
    // delivers it ahead of the update. A paused component still gets its update.
    for (const Notification& notification : notifications) {
        SCOPED_TRACE(notification.name);
        journal.clear();
        notification.send(fixture.engine());
        EXPECT_THAT(journal, IsEmpty());
        fixture.step();
        EXPECT_THAT(journal, ElementsAre(notification.heard, "Shown.update"));
    }
}

}  // namespace
}  // namespace numerale
