#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

void expectNear(const Rect& actual, const Rect& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

class EngineSnapshot : public ::testing::Test {
  protected:
    const SnapshotNode& shown(std::string_view name) {
        static const SnapshotNode none;
        const SnapshotNode* found = fixture.engine().snapshot().find(name);
        EXPECT_NE(found, nullptr) << name << " is not shown";
        return found ? *found : none;
    }
    std::vector<ObjectId> ids(std::initializer_list<const char*> names) {
        std::vector<ObjectId> found;
        for (const char* name : names) found.push_back(fixture.object(name).id());
        return found;
    }

    EngineFixture fixture;
};

struct Placement {
    const char* name;
    std::function<void(const ObjectRef&)> place;
    Rect screen;  // y down from the top-left corner of the 1080x1920 screen
};

void PrintTo(const Placement& placement, std::ostream* os) { *os << placement.name; }

class EngineSnapshotPlacement : public EngineSnapshot, public ::testing::WithParamInterface<Placement> {};

TEST_P(EngineSnapshotPlacement, ResolvesTheLayoutIntoAScreenRectangle) {
    fixture.show("Screen", [](Engine& engine) { GetParam().place(engine.createObject("Box")); });
    fixture.step();
    expectNear(shown("Box").bounds, GetParam().screen);
    expectNear(fixture.object("Box").screenRect(), GetParam().screen);
}

RectLayout anchoredAt(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = anchor;
    layout.pivot = pivot;
    layout.sizeDelta = size;
    layout.anchoredPosition = position;
    return layout;
}

INSTANTIATE_TEST_SUITE_P(
    EngineLayouts, EngineSnapshotPlacement,
    ::testing::Values(Placement{"centred by default", [](const ObjectRef&) {}, {490, 910, 100, 100}},
                      Placement{"moved up and right",
                                [](const ObjectRef& box) {
                                    box.setAnchoredPosition({100, 200});
                                },
                                {590, 710, 100, 100}},
                      Placement{"lower-left anchor and pivot",
                                [](const ObjectRef& box) {
                                    box.setLayout(anchoredAt({0, 0}, {0, 0}, {200, 100}, {10, 20}));
                                },
                                {10, 1800, 200, 100}},
                      Placement{"upper-right anchor and pivot",
                                [](const ObjectRef& box) {
                                    box.setLayout(anchoredAt({1, 1}, {1, 1}, {200, 100}, {-10, -20}));
                                },
                                {870, 20, 200, 100}},
                      Placement{"stretched with offsets",
                                [](const ObjectRef& box) {
                                    box.setLayout(RectLayout::stretched());
                                    box.setOffsetMin({10, 20});
                                    box.setOffsetMax({-30, -40});
                                },
                                {10, 40, 1040, 1860}},
                      Placement{"stretched across, narrower by its size delta",
                                [](const ObjectRef& box) {
                                    box.setAnchors({0, 0.5f}, {1, 0.5f});
                                    box.setSize({-100, 50});
                                },
                                {50, 935, 980, 50}},
                      Placement{"scaled about its centre",
                                [](const ObjectRef& box) {
                                    box.setScale({2, 3, 1});
                                },
                                {440, 810, 200, 300}},
                      Placement{"scaled about its lower-left pivot",
                                [](const ObjectRef& box) {
                                    box.setPivot({0, 0});
                                    box.setScale({2, 2, 1});
                                },
                                {540, 760, 200, 200}},
                      Placement{"rotated a quarter turn",
                                [](const ObjectRef& box) {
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
        const ObjectRef child = engine.createObject("Child", parent);
        child.setLayout(RectLayout::centred({100, 40}, {100, 0}));
        child.setOpacity(0.5f);
        const ObjectRef turned = engine.createObject("Turned");
        turned.setLayout(RectLayout::centred({200, 200}, {0, 500}));
        turned.setRotation(90);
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
    fixture.show("Screen", [](Engine& engine) {
        Label& label = engine.createObject("Title").addComponent<Label>();
        label.text = "Numerale";
        label.fontSize = 60;
        label.color = {0.2f, 0.4f, 0.6f, 1};
        Image& image = engine.createObject("Badge").addComponent<Image>();
        image.color = {1, 0.5f, 0, 1};
        image.shape = "circle";
        engine.createObject("Play").addComponent<Button>();
        engine.createObject("Hidden").setActive(false);
        engine.createObject("Disabled").addComponent<Label>().setEnabled(false);
    });
    fixture.step();
    const SnapshotNode& title = shown("Title");
    EXPECT_TRUE(title.hasText);
    EXPECT_EQ(title.text, "Numerale");
    EXPECT_EQ(title.fontSize, 60.0f);
    EXPECT_EQ(title.textColor, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_FALSE(title.hasImage);
    EXPECT_FALSE(title.takesInput);
    const SnapshotNode& badge = shown("Badge");
    EXPECT_TRUE(badge.hasImage);
    EXPECT_EQ(badge.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(badge.shape, "circle");
    EXPECT_FALSE(badge.takesInput);
    EXPECT_TRUE(shown("Play").takesInput);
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
    const Snapshot& snapshot = fixture.engine().snapshot();
    EXPECT_EQ(fixture.engine().screenSize(), (Vec2{1080, 1920}));
    EXPECT_THAT(snapshot.changed, ElementsAreArray(ids({"Panel", "Inner", "Title", "Still"})));

    fixture.step();
    EXPECT_THAT(snapshot.changed, IsEmpty());
    EXPECT_THAT(snapshot.removed, IsEmpty());

    const std::vector<ObjectId> panelAndInner = ids({"Panel", "Inner"});
    fixture.object("Title").getComponent<Label>()->text = "Two";
    fixture.object("Panel").setActive(false);
    fixture.step();
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Title").id()));
    EXPECT_THAT(snapshot.removed, ElementsAreArray(panelAndInner));

    const ObjectRef title = fixture.object("Title");
    fixture.object("Still").setOpacity(0.5f);
    title.destroy();
    fixture.step();
    EXPECT_THAT(snapshot.changed, ElementsAre(fixture.object("Still").id()));
    EXPECT_THAT(snapshot.removed, ElementsAre(title.id()));
}

struct RowCase {
    const char* name;
    bool controlChildWidth;
    HorizontalAlignment alignment;
    std::vector<Rect> cells;  // the shown children's screen rectangles, left to right
};

void PrintTo(const RowCase& row, std::ostream* os) { *os << row.name; }

class EngineSnapshotRow : public EngineSnapshot, public ::testing::WithParamInterface<RowCase> {};

TEST_P(EngineSnapshotRow, AHorizontalLayoutPlacesTheShownChildrenInARow) {
    fixture.show("Screen", [](Engine& engine) {
        // 660 wide with 10 of padding each side: 640 inside, from x 220 to 860 on screen.
        const ObjectRef row = engine.createObject("Row");
        row.setLayout(RectLayout::centred({660, 100}));
        HorizontalLayout& layout = row.addComponent<HorizontalLayout>();
        layout.paddingLeft = layout.paddingRight = 10;
        layout.spacing = 20;
        layout.controlChildWidth = GetParam().controlChildWidth;
        layout.horizontalAlignment = GetParam().alignment;
        const float widths[] = {100, 50, 150};
        for (int i = 0; i < 3; ++i) {
            engine.createObject("Cell " + std::to_string(i), row).setSize({widths[i], 40});
        }
        engine.createObject("Hidden", row).setActive(false);
    });
    fixture.step();
    std::vector<Rect> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(shown("Cell " + std::to_string(i)).bounds);
    ASSERT_EQ(cells.size(), GetParam().cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(cells[i], GetParam().cells[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EngineRows, EngineSnapshotRow,
    ::testing::Values(RowCase{"sharing the width",
                              true,
                              HorizontalAlignment::Centre,
                              {{220, 940, 200, 40}, {440, 940, 200, 40}, {660, 940, 200, 40}}},
                      RowCase{"own widths, centred",
                              false,
                              HorizontalAlignment::Centre,
                              {{370, 940, 100, 40}, {490, 940, 50, 40}, {560, 940, 150, 40}}},
                      RowCase{"own widths, from the left",
                              false,
                              HorizontalAlignment::Left,
                              {{220, 940, 100, 40}, {340, 940, 50, 40}, {410, 940, 150, 40}}},
                      RowCase{"own widths, to the right",
                              false,
                              HorizontalAlignment::Right,
                              {{520, 940, 100, 40}, {640, 940, 50, 40}, {710, 940, 150, 40}}}));

}  // namespace
}  // namespace numerale
