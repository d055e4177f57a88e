#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/layout/SnapshotJson.h"
#include "platform/engine/layout/SnapshotMoves.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"
#include "support/StrictJson.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::vector<float> numbersOf(const MovedPlacement& placement) {
    std::vector<float> numbers(std::begin(placement.boxToScreen), std::end(placement.boxToScreen));
    numbers.push_back(placement.opacity);
    return numbers;
}

class SnapshotMovesTest : public ::testing::Test {
  protected:
    SnapshotMovesTest() {
        fixture.engine().setScreenSize({360, 640});
        fixture.show("Menu", [](Engine& engine) {
            const ObjectRef sun = engine.createObject("Sun");
            sun.setLayout(RectLayout::centred({40, 40}));
            sun.addComponent<Image>();
            engine.createObject("Caption").addComponent<Label>().text = "Unu";
        });
    }

    std::string textLeavingMovesOut() {
        return SnapshotJson::changes(fixture.engine().snapshot(), SnapshotJson::Moves::LeftOut);
    }
    std::vector<MovedPlacement> moves() {
        SnapshotMoves moves;
        moves.take(fixture.engine().snapshot());
        return moves.placements();
    }

    EngineFixture fixture;
};

// Read together, as the page reads them: the text tells what is new, changed or gone, the numbers where each
// node that only moved is now; a frame of moves alone has no text to read.
TEST_F(SnapshotMovesTest, GiveEachMovedNodeByItsPlacementWhileTheTextTellsTheRest) {
    fixture.object("Sun").setScale({2, -0.5f, 1});
    fixture.object("Sun").setOpacity(0.25f);
    fixture.step();
    EXPECT_EQ(textLeavingMovesOut(), "");
    const std::vector<MovedPlacement> moved = moves();
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].slot, 0U);
    EXPECT_EQ(moved[0].generation, 0U);
    EXPECT_THAT(numbersOf(moved[0]), ElementsAre(2, 0, 0, -0.5f, 140, 330, 0.25f));

    fixture.object("Sun").setOpacity(0.5f);
    fixture.object("Caption").getComponent<Label>()->text = "Doi";
    fixture.step();
    const std::string text = textLeavingMovesOut();
    EXPECT_THAT(text, HasSubstr(R"("changed":[{"id":"1.0","parent":"","index":1,"name":"Caption",)"));
    EXPECT_THAT(text, Not(HasSubstr(R"("moved")")));
    EXPECT_TRUE(StrictJson::isValid(text)) << text;
    ASSERT_EQ(moves().size(), 1U);
    EXPECT_EQ(moves()[0].opacity, 0.5f);

    fixture.object("Caption").destroy();
    fixture.step();
    EXPECT_EQ(textLeavingMovesOut(), R"({"frame":3,"changed":[],"removed":["1.0"]})");
    EXPECT_TRUE(moves().empty());
}

// A map that is not finite reaches the page as nothing it cannot draw, as in the text.
TEST_F(SnapshotMovesTest, GiveNumbersThatAreNotFiniteAsZero) {
    fixture.object("Sun").setScale({std::numeric_limits<float>::infinity(), std::nanf(""), 1});
    fixture.step();
    const std::vector<MovedPlacement> moved = moves();
    ASSERT_EQ(moved.size(), 1U);
    for (const float number : numbersOf(moved[0])) EXPECT_TRUE(std::isfinite(number)) << number;
}

}  // namespace
}  // namespace numerale
