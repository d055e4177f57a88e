/*
 * Exercises the destruction of objects and components, above all when it is started from the
 * callbacks it triggers. Recorders on a chain of three objects write their callbacks into one
 * shared journal, and a test can set a recorder's react hook to destroy, remove or add things in
 * the middle of a callback. Handles must read as gone at once, while the memory behind them lasts
 * until the end of the frame, so several tests step once more afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Recorder.h"
#include "platform/widgets/Button.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EngineDestroy : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [&](Engine& engine) {
            const ObjectRef parent = engine.createObject("Parent");
            parent.addComponent<Recorder>("Parent", &journal);
            const ObjectRef child = engine.createObject("Child", parent);
            child.addComponent<Recorder>("Child", &journal);
            engine.createObject("Grandchild", child).addComponent<Recorder>("Grandchild", &journal);
        });
        // One frame lets the new objects settle, and clearing after it leaves the journal with
        // just what the test itself causes.
        fixture.step();
        journal.clear();
    }

    // Every handle to the object, its descendants and their components reads as gone.
    void expectGone(const ObjectRef& object) {
        SCOPED_TRACE(object.id().index);
        EXPECT_FALSE(object.alive());
        EXPECT_EQ(object.name(), "");
        EXPECT_FALSE(object.activeSelf());
        EXPECT_FALSE(object.activeInHierarchy());
        EXPECT_FALSE(object.parent().alive());
        EXPECT_THAT(object.children(), IsEmpty());
        EXPECT_THAT(object.components(), IsEmpty());
        EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
        EXPECT_EQ(object.scale(), Vec3{});
        EXPECT_EQ(object.opacity(), 0.0f);
        EXPECT_EQ(object.siblingIndex(), -1);
        EXPECT_EQ(object.screenRect(), Rect{});
        // The point is the centre of the screen, and a gone object must report failure for it too.
        Vec2 inBox;
        EXPECT_FALSE(object.screenToBox({540, 960}, inBox));
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
};

TEST_F(EngineDestroy, EveryHandleToTheSubtreeReportsItGoneAtOnce) {
    const ObjectRef parent = fixture.object("Parent");
    const ObjectRef child = parent.child("Child");
    const ObjectRef grandchild = child.child("Grandchild");
    // Taken before the destruction, because getComponent on a gone object gives null and would not
    // test a handle that once pointed at something.
    const ComponentRef<Recorder> components[] = {
        parent.getComponent<Recorder>(), child.getComponent<Recorder>(), grandchild.getComponent<Recorder>()};

    parent.destroy();
    for (const ObjectRef& object : {parent, child, grandchild}) expectGone(object);
    for (const ComponentRef<Recorder>& component : components) {
        EXPECT_FALSE(component);
        EXPECT_EQ(component.get(), nullptr);
    }
    for (const char* name : {"Parent", "Child", "Grandchild"})
        EXPECT_FALSE(fixture.engine().find(name)) << name;
    EXPECT_THAT(fixture.engine().roots(), IsEmpty());
}

TEST_F(EngineDestroy, ADestroyedChildLeavesItsParentAtOnce) {
    const ObjectRef parent = fixture.object("Parent");
    parent.child("Child").destroy();
    EXPECT_FALSE(parent.child("Child"));
    EXPECT_FALSE(parent.child("Child/Grandchild"));
    EXPECT_THAT(parent.children(), IsEmpty());
    EXPECT_TRUE(parent.alive());
}

TEST_F(EngineDestroy, WritesThroughAGoneHandleAreIgnored) {
    const ObjectRef child = fixture.object("Child");
    child.destroy();
    child.setName("Again");
    child.setActive(true);
    child.setScale({2, 2, 2});
    child.setOpacity(1.0f);
    child.setAnchoredPosition({10, 10});
    // This write also names a living object: it must not hang the gone child back under Parent,
    // which the empty children list below confirms.
    child.setParent(fixture.object("Parent"));
    child.bringToFront();
    child.keepAliveAcrossLoads();
    child.destroy();
    expectGone(child);
    EXPECT_FALSE(fixture.engine().find("Again"));
    EXPECT_THAT(fixture.object("Parent").children(), IsEmpty());

    fixture.step();
    EXPECT_EQ(fixture.engine().snapshot().find("Child"), nullptr);
}

TEST_F(EngineDestroy, AComponentThatDestroysItsOwnObjectFinishesItsUpdateSafely) {
    Recorder& child = *fixture.object("Child").getComponent<Recorder>();
    child.react = [&](Recorder& self, std::string_view event) {
        // Destroying the object calls this hook again for disable and destroy, and the filter
        // keeps those calls from adding entries of their own.
        if (event != "update") return;
        self.object().destroy();
        // Still running, on memory that lives until the end of the frame.
        self.name = "After";
        self.object().setScale({0, 0, 0});
        journal.push_back(self.name + (self.alive() ? " alive" : " gone"));
    };
    fixture.step();
    // destroy() runs the whole teardown inside Child's update: both disables from the top down,
    // then both destroys, and only then does the hook add its own entry. Grandchild gets no update
    // in this frame.
    EXPECT_THAT(journal, ElementsAre("Parent.update", "Child.update", "Child.disable", "Grandchild.disable",
                                     "Child.destroy", "Grandchild.destroy", "After gone"));

    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Parent.update"));
}

TEST_F(EngineDestroy, AButtonThatDestroysItsObjectWhenClickedFinishesTheClickSafely) {
    const ObjectRef close = fixture.engine().createObject("Close");
    Button& button = close.addComponent<Button>();
    button.onClick.bind(close, [](ObjectRef target) { target.destroy(); });
    // Added second, so it runs after the first listener has destroyed the object: the click must
    // still go on through the remaining listeners.
    button.onClick.addListener([&] { journal.push_back(close.alive() ? "still shown" : "closed"); });
    fixture.step();
    fixture.click("Close");
    // Contains is enough here, because the recorders' own entries from the steps are in the
    // journal too.
    EXPECT_THAT(journal, Contains("closed"));
    EXPECT_FALSE(fixture.engine().find("Close"));
    fixture.step();
}

TEST_F(EngineDestroy, AComponentRemovedFromItsOwnCallbacksIsToldOnce) {
    for (const char* event : {"up", "disable", "destroy"}) {
        SCOPED_TRACE(event);
        journal.clear();
        const ObjectRef button = fixture.engine().createObject("Button");
        Recorder& recorder = button.addComponent<Recorder>("Button", &journal, PointerRole::Receives);
        recorder.react = [event](Recorder& self, std::string_view now) {
            // Removes the component from inside the callback named by this round, while the test
            // asks for the same removal after the press. Two requests must still give one entry
            // per callback.
            if (now == event) self.object().removeComponent(self);
        };
        fixture.step();
        fixture.press("Button");
        button.removeComponent(recorder);
        EXPECT_THAT(entriesOf(journal, "up"), ElementsAre("Button.up"));
        EXPECT_THAT(entriesOf(journal, "disable"), ElementsAre("Button.disable"));
        EXPECT_THAT(entriesOf(journal, "destroy"), ElementsAre("Button.destroy"));
        EXPECT_THAT(button.components(), IsEmpty());
        button.destroy();
        // Releases the pointer pressed on the button that is now destroyed, so the next round
        // starts without it held.
        fixture.engine().pointerRelease(0, {});
        fixture.step();
    }
}

// Components that destroy what is already being destroyed, from the callbacks of that destruction.
struct DestroyAgain {
    // the callback during which the further destruction starts
    const char* event;
    const char* who;   // whose callback destroys
    const char* whom;  // the object it destroys
};

class EngineDestroyReentry : public EngineDestroy, public ::testing::WithParamInterface<DestroyAgain> {};

TEST_P(EngineDestroyReentry, EachComponentIsToldOnceAndItsSlotsFreedOnce) {
    const DestroyAgain& again = GetParam();
    const ObjectRef doomed = fixture.object(again.whom);
    fixture.object(again.who).getComponent<Recorder>()->react = [&](Recorder&, std::string_view event) {
        if (event == again.event) doomed.destroy();
    };
    // Starts the destruction that the hook enters again. With "disable", "Parent", "Child", Child
    // is destroyed from Parent's disable, before its own has come; the lists must still show the
    // three names from the top down, once each.
    fixture.object("Parent").destroy();
    for (const char* event : {"disable", "destroy"}) {
        EXPECT_THAT(entriesOf(journal, event),
                    ElementsAre("Parent." + std::string(event), "Child." + std::string(event),
                                "Grandchild." + std::string(event)));
    }
    // Ends the frame, after which the slots of the destroyed objects can go to new ones.
    fixture.step();

    // Slots freed twice would be handed out twice.
    Engine& engine = fixture.engine();
    const ObjectRef first = engine.createObject("First");
    const ObjectRef second = engine.createObject("Second");
    const ComponentRef<Recorder> firstRecorder = first.addComponent<Recorder>("First", &journal);
    const ComponentRef<Recorder> secondRecorder = second.addComponent<Recorder>("Second", &journal);
    EXPECT_FALSE(first == second);
    // If both objects had been given the same slot, creating the second would have overwritten
    // this name.
    EXPECT_EQ(first.name(), "First");
    EXPECT_NE(firstRecorder.get(), secondRecorder.get());
    ASSERT_NE(firstRecorder.get(), nullptr);
    EXPECT_EQ(firstRecorder->name, "First");
}

// The last row comes latest: Grandchild's destroy is the final callback, when Child has already
// been told both times.
INSTANTIATE_TEST_SUITE_P(EngineCallbacks, EngineDestroyReentry,
                         ::testing::Values(DestroyAgain{"disable", "Parent", "Parent"},
                                           DestroyAgain{"destroy", "Parent", "Parent"},
                                           DestroyAgain{"disable", "Parent", "Child"},
                                           DestroyAgain{"destroy", "Grandchild", "Child"}));

TEST_F(EngineDestroy, WhatCallbacksAddToADyingObjectGoesWithIt) {
    const ObjectRef parent = fixture.object("Parent");
    ObjectRef lateChild;
    Recorder* lateComponent = nullptr;
    // Parent's disable runs with the destruction already under way, so the new child and component
    // join an object that is on its way out. Both must be gone by the time destroy() returns.
    parent.getComponent<Recorder>()->react = [&](Recorder& self, std::string_view event) {
        if (event != "disable") return;
        lateChild = self.engine().createObject("Late", self.object());
        lateChild.addComponent<Recorder>("Late", &journal);
        lateComponent = &self.object().addComponent<Recorder>("Added", &journal);
    };
    parent.destroy();
    const ComponentRef<Recorder> added(lateComponent);  // its memory lasts until the end of the frame

    EXPECT_FALSE(lateChild.alive());
    EXPECT_FALSE(added);
    journal.clear();
    fixture.step(3);
    EXPECT_THAT(journal, IsEmpty()) << "nothing left behind updates";
}

}  // namespace
}  // namespace numerale
