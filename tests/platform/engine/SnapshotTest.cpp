/*
 * Exercises the engine's per-step snapshot: where nodes land on screen, what they show, and which
 * of them are reported as changed, moved or removed. Tests build a small tree of objects through
 * the fixture's show, let the engine step, and compare the resulting snapshot with expected
 * values. Two parameterized suites run tables of layouts and of edits through one test body
 * apiece. The change lists speak of the latest step alone, so an edit and the step that reports it
 * must stay together, with no other step between them and the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/widgets/Accessible.h"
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

// Shares the engine fixture and two lookups by name. The parameterized suites derive from it too,
// so the same helpers serve plain and table-driven tests.
class EngineSnapshot : public ::testing::Test {
  protected:
    const SnapshotNode& shown(std::string_view name) {
        // Static because the function returns a reference, which has to outlive the call even when
        // nothing was found.
        static const SnapshotNode none;
        const SnapshotNode* found = fixture.engine().snapshot().find(name);
        // A fatal ASSERT cannot be used in a function that returns a value. The failure is
        // recorded here, and the blank node lets the caller's checks run on without a null
        // pointer.
        EXPECT_NE(found, nullptr) << name << " is not shown";
        return found ? *found : none;
    }
    // Keeps the order of the names, which matters because the matchers fed from it compare element
    // by element.
    std::vector<ObjectId> ids(const std::vector<const char*>& names) {
        std::vector<ObjectId> found;
        for (const char* name : names) found.push_back(fixture.object(name).id());
        return found;
    }

    EngineFixture fixture;
};

// One row of the layout table: place edits a newly created Box, and screen is where the Box must
// end up after a step.
struct Placement {
    const char* name;
    std::function<void(const ObjectRef&)> place;
    Rect screen;  // y down from the top-left corner of the 1080x1920 screen
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// Placement. It makes a failing case show its name, as the struct has no printer of its own.
void PrintTo(const Placement& placement, std::ostream* os) { *os << placement.name; }

class EngineSnapshotPlacement : public EngineSnapshot, public ::testing::WithParamInterface<Placement> {};

TEST_P(EngineSnapshotPlacement, ResolvesTheLayoutIntoAScreenRectangle) {
    // GetParam is static, so the lambda reaches the current row without capturing anything. Box
    // has no parent and is laid out against the whole screen.
    fixture.show("Screen", [](Engine& engine) { GetParam().place(engine.createObject("Box")); });
    fixture.step();
    // The rectangle is read by two routes, from the snapshot and from the object itself, and both
    // must agree with the table.
    expectNear(shown("Box").bounds, GetParam().screen);
    expectNear(fixture.object("Box").screenRect(), GetParam().screen);
}

// With both anchors on one point there is no stretch, so sizeDelta is the full size, and
// anchoredPosition is the distance from the anchor to the pivot.
RectLayout anchoredAt(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = anchor;
    layout.pivot = pivot;
    layout.sizeDelta = size;
    layout.anchoredPosition = position;
    return layout;
}

// An untouched box is 100 by 100 with anchors and pivot in the middle. On a 1080x1920 screen its
// left edge is 540 - 50 = 490 and its top 960 - 50 = 910, the base from which several rows below
// differ.
INSTANTIATE_TEST_SUITE_P(
    EngineLayouts, EngineSnapshotPlacement,
    ::testing::Values(Placement{"centred by default", [](const ObjectRef&) {}, {490, 910, 100, 100}},
                      Placement{"moved up and right",
                                [](const ObjectRef& box) {
                                    // Layout y grows upwards while screen y grows downwards, so
                                    // moving up by 200 gives 910 - 200 = 710, and x becomes 490 +
                                    // 100 = 590.
                                    box.setAnchoredPosition({100, 200});
                                },
                                {590, 710, 100, 100}},
                      Placement{"lower-left anchor and pivot",
                                [](const ObjectRef& box) {
                                    // The bottom edge sits 20 above the screen's bottom, so the
                                    // top is 1920 - 20 - 100 = 1800.
                                    box.setLayout(anchoredAt({0, 0}, {0, 0}, {200, 100}, {10, 20}));
                                },
                                {10, 1800, 200, 100}},
                      Placement{"upper-right anchor and pivot",
                                [](const ObjectRef& box) {
                                    // Negative offsets lead inwards from the upper-right corner:
                                    // the right edge is 1080 - 10 = 1070, the left 1070 - 200 =
                                    // 870, and the top 20.
                                    box.setLayout(anchoredAt({1, 1}, {1, 1}, {200, 100}, {-10, -20}));
                                },
                                {870, 20, 200, 100}},
                      Placement{"stretched with offsets",
                                [](const ObjectRef& box) {
                                    // The offsets move the lower-left and upper-right corners
                                    // separately. Left is 10 and right 1080 - 30 = 1050, giving a
                                    // width of 1040; top is 40 and bottom 1920 - 20 = 1900, giving
                                    // a height of 1860.
                                    box.setLayout(RectLayout::stretched());
                                    box.setOffsetMin({10, 20});
                                    box.setOffsetMax({-30, -40});
                                },
                                {10, 40, 1040, 1860}},
                      Placement{"stretched across, narrower by its size delta",
                                [](const ObjectRef& box) {
                                    // On a stretched axis the size is added to the span between
                                    // the anchors: 1080 - 100 = 980 wide, with 50 left over on
                                    // either side. On the other axis the anchors meet, so 50 is
                                    // the height itself and the top is 960 - 25 = 935.
                                    box.setAnchors({0, 0.5f}, {1, 0.5f});
                                    box.setSize({-100, 50});
                                },
                                {50, 935, 980, 50}},
                      Placement{"scaled about its centre",
                                [](const ObjectRef& box) {
                                    // The pivot stays at (540, 960) and the box grows evenly
                                    // around it to 200 by 300, so its corner is at 540 - 100 = 440
                                    // and 960 - 150 = 810.
                                    box.setScale({2, 3, 1});
                                },
                                {440, 810, 200, 300}},
                      Placement{"scaled about its lower-left pivot",
                                [](const ObjectRef& box) {
                                    // The pivot now lies on the centre of the screen, and the
                                    // doubled box extends right and up from there: x stays 540 and
                                    // the top is 960 - 200 = 760.
                                    box.setPivot({0, 0});
                                    box.setScale({2, 2, 1});
                                },
                                {540, 760, 200, 200}},
                      Placement{"rotated a quarter turn",
                                [](const ObjectRef& box) {
                                    // The quarter turn swaps width and height around the centre,
                                    // so 200 by 100 covers 100 by 200 on screen, from 540 - 50 =
                                    // 490 and 960 - 100 = 860.
                                    box.setSize({200, 100});
                                    box.setRotation(90);
                                },
                                {490, 860, 100, 200}}));

TEST_F(EngineSnapshot, ScaleRotationAndOpacityComposeThroughTheHierarchy) {
    fixture.show("Screen", [](Engine& engine) {
        const ObjectRef parent = engine.createObject("Parent");
        parent.setLayout(RectLayout::centred({200, 200}));
        parent.setScale({0.5f, 0.5f, 1});
        parent.setOpacity(0.5f);
        // The parent's half scale applies to the child's offset as well as its size: the centre is
        // 540 + 100 * 0.5 = 590 and the size 50 by 20, hence a corner at (565, 950). Opacities
        // multiply, 0.5 * 0.5 = 0.25.
        const ObjectRef child = engine.createObject("Child", parent);
        child.setLayout(RectLayout::centred({100, 40}, {100, 0}));
        child.setOpacity(0.5f);
        const ObjectRef turned = engine.createObject("Turned");
        turned.setLayout(RectLayout::centred({200, 200}, {0, 500}));
        turned.setRotation(90);
        // Turned is centred at (540, 460) on screen. Its rotation carries the arm's offset of 50
        // from rightwards to upwards, putting the arm's centre at (540, 410); its 100 by 20 box
        // then covers 20 by 100 from (530, 360).
        engine.createObject("Arm", turned).setLayout(RectLayout::centred({100, 20}, {50, 0}));
    });
    fixture.step();
    expectNear(shown("Parent").bounds, {490, 910, 100, 100});
    expectNear(shown("Child").bounds, {565, 950, 50, 20});
    EXPECT_FLOAT_EQ(shown("Child").opacity, 0.25f);
    // A quarter turn counter-clockwise points the arm up the screen.
    expectNear(shown("Arm").bounds, {530, 360, 20, 100});
}

TEST_F(EngineSnapshot, DescribesWhatEachShownNodeShows) {
    // Gives each object one kind of content and values that can be told apart, so a field copied
    // from the wrong component or left at its default shows up in the checks.
    fixture.show("Screen", [](Engine& engine) {
        Label& label = engine.createObject("Title").addComponent<Label>();
        label.text = "Numerale";
        label.fontSize = 60;
        label.color = {0.2f, 0.4f, 0.6f, 1};
        label.alignment = HorizontalAlignment::Left;
        label.verticalAlignment = VerticalAlignment::Top;
        label.wrap = true;
        label.bold = true;
        Image& image = engine.createObject("Badge").addComponent<Image>();
        image.color = {1, 0.5f, 0, 1};
        image.shape = "circle";
        engine.createObject("Play").addComponent<Button>();
        engine.createObject("Off").addComponent<Button>().interactable = false;
        Toggle& toggle = engine.createObject("Star").addComponent<Toggle>();
        toggle.setIsOn(true);
        Slider& slider = engine.createObject("Lives").addComponent<Slider>();
        // The range goes in before the value, so 4 is set with the limits 1 to 10 already in
        // place.
        slider.setRange(1, 10);
        slider.setWholeNumbers(true);
        slider.setValue(4);
        slider.thumbRadius = 12;
        engine.createObject("Hidden").setActive(false);
        engine.createObject("Disabled").addComponent<Label>().setEnabled(false);
    });
    fixture.step();
    const SnapshotNode& title = shown("Title");
    EXPECT_TRUE(title.hasText);
    EXPECT_EQ(title.text, "Numerale");
    EXPECT_EQ(title.fontSize, 60.0f);
    // The extra parentheses keep the macro from splitting the braced colour into several arguments
    // at its commas.
    EXPECT_EQ(title.textColor, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(title.textAlignment, HorizontalAlignment::Left);
    EXPECT_EQ(title.textVerticalAlignment, VerticalAlignment::Top);
    EXPECT_TRUE(title.wrap);
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.hasImage);
    // A label or an image alone takes no input; of the nodes checked for this, only the button
    // does.
    EXPECT_FALSE(title.takesInput);
    EXPECT_EQ(title.control, ControlKind::None);
    EXPECT_EQ(shown("Play").control, ControlKind::Button);
    EXPECT_TRUE(shown("Play").interactable);
    EXPECT_FALSE(shown("Off").interactable);
    EXPECT_EQ(shown("Star").control, ControlKind::Toggle);
    EXPECT_TRUE(shown("Star").isOn);
    const SnapshotNode& lives = shown("Lives");
    EXPECT_EQ(lives.control, ControlKind::Slider);
    EXPECT_EQ(lives.value, 4.0f);
    EXPECT_EQ(lives.minValue, 1.0f);
    EXPECT_EQ(lives.maxValue, 10.0f);
    EXPECT_TRUE(lives.wholeNumbers);
    EXPECT_EQ(lives.thumbRadius, 12.0f);
    const SnapshotNode& badge = shown("Badge");
    EXPECT_TRUE(badge.hasImage);
    EXPECT_EQ(badge.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(badge.shape, "circle");
    EXPECT_FALSE(badge.takesInput);
    EXPECT_TRUE(shown("Play").takesInput);
    // An inactive object has no node at all, whereas an object whose label is merely disabled
    // keeps its node and loses the text.
    EXPECT_EQ(fixture.engine().snapshot().find("Hidden"), nullptr);
    EXPECT_FALSE(shown("Disabled").hasText);
}

TEST_F(EngineSnapshot, ListsWhatChangedAndWhatIsNoLongerShown) {
    fixture.show("Screen", [](Engine& engine) {
        const ObjectRef panel = engine.createObject("Panel");
        engine.createObject("Inner", panel);
        engine.createObject("Title").addComponent<Label>().text = "One";
        engine.createObject("Still");
    });
    // The reference is held across the steps below, and each step's result is read through it. No
    // step has been taken by the test yet: show must already leave a snapshot in which all four
    // nodes count as changed, parents ahead of their children.
    const Snapshot& snapshot = fixture.engine().snapshot();
    EXPECT_EQ(fixture.engine().screenSize(), (Vec2{1080, 1920}));
    EXPECT_THAT(snapshot.changed, ElementsAreArray(ids({"Panel", "Inner", "Title", "Still"})));

    // A step in which nothing was edited must empty both lists, so earlier entries do not linger.
    fixture.step();
    EXPECT_THAT(snapshot.changed, IsEmpty());
    EXPECT_THAT(snapshot.removed, IsEmpty());

    // Taken while both objects are still shown, so the ids can be compared after the panel is
    // hidden without looking either one up again.
    const std::vector<ObjectId> panelAndInner = ids({"Panel", "Inner"});
    fixture.object("Title").getComponent<Label>()->text = "Two";
    fixture.object("Panel").setActive(false);
    fixture.step();
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Title").id()));
    // Only Panel was switched off, but Inner disappears with it and must be reported as well.
    EXPECT_THAT(snapshot.removed, ElementsAreArray(panelAndInner));

    // The handle is kept because its id is still needed after the object is destroyed.
    const ObjectRef title = fixture.object("Title");
    fixture.object("Still").setOpacity(0.5f);
    title.destroy();
    fixture.step();
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Still").id()));
    // Destroying counts as removal just as hiding does. Panel and Inner, hidden one step earlier,
    // are not reported a second time.
    EXPECT_THAT(snapshot.removed, ElementsAre(title.id()));
}

// One row of the edit table: make is applied to a settled scene, and the two lists name the nodes
// that the next snapshot must report.
struct Change {
    const char* what;
    std::function<void(EngineFixture&)> make;
    // In tree order as it stands after the edit, since the lists are compared element by element.
    std::vector<const char*> changed;
    std::vector<const char*> moved;  // of those, the ones only placed anew
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.what; }

class EngineSnapshotMoved : public EngineSnapshot, public ::testing::WithParamInterface<Change> {};

// A host places a moved node anew from its map and opacity alone: any other difference must leave it out.
TEST_P(EngineSnapshotMoved, ListsTheNodesThatOnlyMovedTurnedOrFaded) {
    fixture.show("Screen", [](Engine& engine) {
        const ObjectRef panel = engine.createObject("Panel");
        panel.setLayout(RectLayout::centred({200, 100}));
        engine.createObject("Title", panel).addComponent<Label>().text = "Unu";
        engine.createObject("Badge", panel).addComponent<Image>();
    });
    // Settles the scene first, so that the lists read after the next step hold nothing but the
    // effect of make.
    fixture.step();
    GetParam().make(fixture);
    fixture.step();
    const Snapshot& snapshot = fixture.engine().snapshot();
    EXPECT_THAT(snapshot.changed, ElementsAreArray(ids(GetParam().changed)));
    EXPECT_THAT(snapshot.moved, ElementsAreArray(ids(GetParam().moved)));
}

INSTANTIATE_TEST_SUITE_P(
    EngineChanges, EngineSnapshotMoved,
    ::testing::Values(
        Change{"turned, with what it holds",
               [](EngineFixture& f) { f.object("Panel").setRotation(30); },
               {"Panel", "Title", "Badge"},
               {"Panel", "Title", "Badge"}},
        Change{"scaled",
               [](EngineFixture& f) {
                   f.object("Badge").setScale({2, 2, 1});
               },
               {"Badge"},
               {"Badge"}},
        Change{"faded", [](EngineFixture& f) { f.object("Title").setOpacity(0.5f); }, {"Title"}, {"Title"}},
        Change{"moved",
               [](EngineFixture& f) {
                   f.object("Title").setAnchoredPosition({5, 5});
               },
               {"Title"},
               {"Title"}},
        Change{"resized",
               [](EngineFixture& f) {
                   // A new size alters the node itself and not just its placing, so it is changed
                   // but not moved.
                   f.object("Badge").setSize({10, 10});
               },
               {"Badge"},
               {}},
        Change{"a new text",
               [](EngineFixture& f) { f.object("Title").getComponent<Label>()->text = "Doi"; },
               {"Title"},
               {}},
        Change{"moved and recoloured",
               [](EngineFixture& f) {
                   // The new position alone would count as a move. The colour set in the same step
                   // disqualifies the node, because placing it anew would not show the new colour.
                   f.object("Badge").setAnchoredPosition({5, 5});
                   f.object("Badge").getComponent<Image>()->color = {1, 0, 0, 1};
               },
               {"Badge"},
               {}},
        Change{"brought to the front",
               [](EngineFixture& f) { f.object("Title").bringToFront(); },
               {"Badge", "Title"},
               {}},
        Change{"moved under its parent's other child, while that one is reordered",
               [](EngineFixture& f) {
                   // Moving Panel also moves its children, but the reordering gives both of them
                   // new sibling indices, which leaves Panel as the only node that merely moved.
                   f.object("Panel").setAnchoredPosition({0, 40});
                   f.object("Title").bringToFront();
               },
               {"Panel", "Badge", "Title"},
               {"Panel"}}));

// A host reads only the changed nodes, so a change to any one field must mark its node: here the two that
// only the pointer and screen readers see.
TEST_F(EngineSnapshot, AChangeOnlyThePointerOrAScreenReaderSeesIsAChange) {
    fixture.show("Screen", [](Engine& engine) {
        engine.createObject("Cover").addComponent<Image>();
        engine.createObject("Question").addComponent<Accessible>();
    });
    const Snapshot& snapshot = fixture.engine().snapshot();

    fixture.object("Cover").getComponent<Image>()->blocksPointer = false;
    fixture.step();
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Cover").id()));
    EXPECT_FALSE(shown("Cover").blocksPointer);

    fixture.object("Question").getComponent<Accessible>()->announce = true;
    fixture.step();
    // Cover was reported one step earlier and must not appear again, so this list holds Question
    // alone.
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Question").id()));
    EXPECT_TRUE(shown("Question").announced);
}

// A snapshot reuses the memory of the nodes it took before: what screen readers were told of one object is
// never told of the next that takes its place.
TEST_F(EngineSnapshot, ANodeKeepsNothingOfTheObjectShownBeforeInItsPlace) {
    fixture.show("Screen", [](Engine& engine) {
        Accessible& title = engine.createObject("Title").addComponent<Accessible>();
        title.role = "heading";
        title.level = 1;
        title.name = "Numerale";
    });
    fixture.step();
    fixture.object("Title").destroy();
    fixture.engine().createObject("Plain");
    fixture.step(2);
    // Plain has no Accessible of its own, so a heading level, role or name found here could only
    // be left over from Title.
    EXPECT_EQ(shown("Plain").accessibleLevel, 0);
    EXPECT_EQ(shown("Plain").accessibleRole, "");
    EXPECT_EQ(shown("Plain").accessibleName, "");
}

// Parent and place among all siblings, as a host that only reads the changes needs them to put a node in
// its place.
std::vector<std::string> placesOf(const Snapshot& snapshot, const std::vector<ObjectId>& ids) {
    std::vector<std::string> places;
    for (const ObjectId id : ids) {
        const SnapshotNode* node = snapshot.find(id);
        const SnapshotNode* parent = snapshot.find(node->parent);
        places.push_back(node->name + " in " + (parent ? parent->name : "-") + " at " +
                         std::to_string(node->siblingIndex));
    }
    return places;
}

TEST_F(EngineSnapshot, EachNodeCarriesItsParentAndPlaceAndAChangeOfOrderIsAChange) {
    fixture.show("Screen", [](Engine& engine) {
        const ObjectRef chart = engine.createObject("Chart");
        engine.createObject("Bar", chart);
        engine.createObject("Tooltip", chart);
        engine.createObject("Label", chart);
    });
    const Snapshot& snapshot = fixture.engine().snapshot();
    EXPECT_THAT(
        placesOf(snapshot, snapshot.changed),
        ElementsAre("Chart in - at 0", "Bar in Chart at 0", "Tooltip in Chart at 1", "Label in Chart at 2"));

    // Tooltip goes from 1 to 2 and Label from 2 to 1. Bar keeps index 0 and Chart is untouched, so
    // neither is listed.
    fixture.object("Tooltip").bringToFront();
    fixture.step();
    EXPECT_THAT(placesOf(snapshot, snapshot.changed),
                ElementsAre("Label in Chart at 1", "Tooltip in Chart at 2"));
    EXPECT_THAT(snapshot.removed, IsEmpty());

    // Hiding a sibling moves nobody; a node made under another is placed by what it carries.
    fixture.object("Bar").setActive(false);
    // The hidden Bar still holds index 0, so the new bar gets 3 although only two of its siblings
    // are drawn.
    fixture.engine().createObject("Second bar", fixture.object("Chart"));
    fixture.step();
    EXPECT_THAT(placesOf(snapshot, snapshot.changed), ElementsAre("Second bar in Chart at 3"));
    // The nodes run parent first and then by sibling order, with the hidden Bar left out.
    std::vector<std::string> drawn;
    for (const SnapshotNode& node : snapshot.nodes) drawn.push_back(node.name);
    EXPECT_THAT(drawn, ElementsAre("Chart", "Label", "Tooltip", "Second bar"));
}

}  // namespace
}  // namespace numerale
