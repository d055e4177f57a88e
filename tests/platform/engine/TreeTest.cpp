/*
 * Tests the object tree: sibling order and its effect on drawing and clicks, lookup by path,
 * listing components below an object, and a new layout after the screen size changes. The tree
 * tests share a panel of three overlapping cards, one of which holds a hidden and a visible
 * button. The screen test builds its own scene, because it alone alters the size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> namesOf(const std::vector<ObjectRef>& objects) {
    std::vector<std::string> names;
    for (const ObjectRef& object : objects) names.push_back(object.name());
    return names;
}

class EngineTree : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [](Engine& engine) {
            const ObjectRef panel = engine.createObject("Panel");
            // All three cards have the same size and the default centred place, so they cover one
            // another completely and sibling order alone decides which gets the pointer.
            for (const char* name : {"Back", "Middle", "Front"}) {
                const ObjectRef card = engine.createObject(name, panel);
                card.setSize({200, 200});
                card.addComponent<Image>();
                card.addComponent<Button>().onClick.addListener([] {});
            }
            // Hidden and Deep differ only in being active, which is what separates the two
            // component searches below.
            const ObjectRef hiddenRow = engine.createObject("Hidden", panel.child("Middle"));
            hiddenRow.addComponent<Button>();
            hiddenRow.setActive(false);
            engine.createObject("Deep", panel.child("Middle")).addComponent<Button>();
        });
        fixture.step();
    }

    EngineFixture fixture;
};

TEST_F(EngineTree, BringToFrontDrawsAnObjectOverItsSiblingsAndGivesItThePointer) {
    const ObjectRef panel = fixture.object("Panel");
    panel.child("Back").bringToFront();
    fixture.step();
    EXPECT_THAT(namesOf(panel.children()), ElementsAre("Middle", "Front", "Back"));
    EXPECT_EQ(panel.child("Back").siblingIndex(), 2);

    int backClicks = 0;
    // The count is captured by reference, and the click comes while it is still in scope. It would
    // stay 0 if another card still lay on top.
    panel.child("Back").getComponent<Button>()->onClick.addListener([&backClicks] { ++backClicks; });
    fixture.click("Back");
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EngineTree, FindsChildrenByPathAndListsTheShownComponentsBelow) {
    const ObjectRef panel = fixture.object("Panel");
    EXPECT_EQ(panel.child("Middle/Hidden").name(), "Hidden");  // hidden children are found by path
    EXPECT_FALSE(panel.child("Middle/Nowhere").alive());
    EXPECT_FALSE(fixture.engine().find("Hidden").alive());  // but not among the shown objects

    std::vector<std::string> owners;
    for (const Button* button : panel.componentsInChildren<Button>())
        owners.push_back(button->object().name());
    // The order is depth first: Deep follows its parent Middle and comes before Middle's next
    // sibling, Front.
    EXPECT_THAT(owners, ElementsAre("Back", "Middle", "Deep", "Front"));
    // Passing true counts inactive objects too: the four listed above and Hidden make 5.
    EXPECT_EQ(panel.componentsInChildren<Button>(true).size(), 5u);
}

TEST(EngineScreen, ASizeFromTheHostLaysTheScreenOutAgain) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) {
        const ObjectRef bar = engine.createObject("Bar");
        // Anchored along the top edge with its pivot there, the bar has the width of the screen
        // plus 0 and a height of 100, so a 390 by 844 screen must give it 390 by 100 from the
        // top-left corner.
        bar.setAnchors({0, 1}, {1, 1});
        bar.setPivot({0.5f, 1});
        bar.setSize({0, 100});
    });
    fixture.engine().setScreenSize({390, 844});
    fixture.step();
    EXPECT_EQ(fixture.object("Bar").screenRect(), (Rect{0, 0, 390, 100}));
}

}  // namespace
}  // namespace numerale
