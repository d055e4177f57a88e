// The summary's list of missed items ("Greșeli") and its drill: a page of rows at a time, the way to the
// other pages, the line that nothing was missed, what screen readers are told, and the level of the missed
// items alone that "Exersează greșelile" starts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Practice.h"
#include "platform/engine/layout/Snapshot.h"
#include "progress/LevelSummary.h"
#include "progress/LivesController.h"
#include "progress/MistakeList.h"
#include "screens/ScreenParts.h"
#include "support/ActivityScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The missed items 1 to `count`, each given one more than itself.
void missItems(Practice& practice, int count) {
    for (int n = 1; n <= count; ++n) {
        practice.missed.add("Numere", {std::to_string(n), "N" + std::to_string(n), ""},
                            std::to_string(n + 1));
    }
}

std::string rowOf(int n) {
    return std::to_string(n) + " | N" + std::to_string(n) + " | Răspunsul tău: " + std::to_string(n + 1);
}

class MistakeListTest : public ::testing::Test {
  protected:
    void SetUp() override { practice.scores.add("Numere", CategoryScore(0, 0)); }
    Practice practice;

    // The level on its screen ends with its last life, then the summary has grown in.
    void finishLevel() {
        practice.lives = 1;
        fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
        fixture.step();
        fixture.object("Lives").getComponent<LivesController>()->loseLife();
        fixture.advance(LevelSummary::kGrowSeconds);
    }
    MistakeList& list() {
        return *fixture.engine().find("Canvas").child("MistakesPanel").getComponent<MistakeList>();
    }
    bool drawn(std::string_view name) { return fixture.engine().snapshot().find(name) != nullptr; }
    std::vector<std::string> shown() { return mistakesShown(fixture.engine()); }

    EngineFixture fixture{5};
};

struct PageCase {
    int missed;
    std::vector<std::string> firstPage;
    bool pager;
    bool drill;
};

TEST_F(MistakeListTest, ShowsTheFirstPageOrThatNothingWasMissedAndTheDrillOnlyForMistakes) {
    for (const PageCase& c :
         {PageCase{0, {"Nicio greșeală"}, false, false}, PageCase{2, {rowOf(1), rowOf(2)}, false, true},
          PageCase{4, {rowOf(1), rowOf(2), rowOf(3), rowOf(4)}, false, true},
          PageCase{7, {rowOf(1), rowOf(2), rowOf(3), rowOf(4)}, true, true}}) {
        practice.missed.clear();
        missItems(practice, c.missed);
        finishLevel();
        EXPECT_EQ(shown(), c.firstPage) << c.missed << " missed";
        EXPECT_EQ(drawn("Drill"), c.drill) << c.missed << " missed";
        fixture.click("OpenMistakes");
        EXPECT_TRUE(drawn("MistakesTitle"));
        EXPECT_EQ(drawn("Pages"), c.pager) << c.missed << " missed";
        fixture.click("MistakesClose");
        EXPECT_FALSE(drawn("MistakesTitle"));
    }
}

TEST_F(MistakeListTest, TurnsItsPagesForwardAndBackWithEachWayShownOnlyWhereAPageLies) {
    missItems(practice, 7);
    finishLevel();
    fixture.click("OpenMistakes");
    EXPECT_EQ(fixture.text("PageNumber"), "Pagina 1 din 2");
    EXPECT_FALSE(drawn("PreviousPage"));
    fixture.click("NextPage");
    EXPECT_THAT(shown(), ElementsAre(rowOf(5), rowOf(6), rowOf(7)));
    EXPECT_TRUE(drawn("PreviousPage"));
    EXPECT_EQ(fixture.text("PageNumber"), "Pagina 2 din 2");
    EXPECT_FALSE(drawn("NextPage"));
    list().showNextPage();
    EXPECT_EQ(list().page(), 1);
    fixture.click("PreviousPage");
    EXPECT_THAT(shown(), ElementsAre(rowOf(1), rowOf(2), rowOf(3), rowOf(4)));
    list().showPreviousPage();
    EXPECT_EQ(list().page(), 0);
    EXPECT_EQ(list().rows.childCount(), 4) << "the rows are refilled, not made anew";
}

TEST_F(MistakeListTest, ARowShowsTheFormsAsTheActivitiesShowThemAndSaysWhenNothingWasGiven) {
    practice.missed.add("Numere", {"1234567", "Un milion ...", ""}, "");
    practice.missed.add("Ordinale", {"al 36482-lea", "Al ...", ""}, "al 36482");
    finishLevel();
    EXPECT_THAT(shown(), ElementsAre("1\u00A0234\u00A0567 | Un milion ... | Fără răspuns",
                                     "al 36\u00A0482-lea | Al ... | Răspunsul tău: al 36\u00A0482"));
}

// `count` words of eight letters.
std::string wordsOf(int count) {
    std::string words = "nouăzeci";
    for (int i = 1; i < count; ++i) words += " nouăzeci";
    return words;
}

// Each row is as high as its texts: words of one line, of three, and of more, which are fitted into three.
TEST_F(MistakeListTest, ARowIsAsHighAsItsLinesUpToThreeOfWordsAndTwoOfWhatWasGiven) {
    practice.missed.add("Numere", {"1", "UNU", ""}, "2");
    practice.missed.add("Numere", {"2", wordsOf(12), ""}, wordsOf(4));
    practice.missed.add("Numere", {"3", wordsOf(30), ""}, "");
    finishLevel();
    fixture.click("OpenMistakes");
    std::vector<float> heights;
    for (const ObjectRef& row : list().rows.children()) heights.push_back(row.resolvedSize().y);
    // The headless text is half its size wide and 1.2 times high: a line of 15 is 18 high, and the 296 units
    // within a row hold four of those words.
    constexpr float kFixed =
        2 * MistakeList::kRowPadding + 2 * MistakeList::kRowSpacing + MistakeList::kWrittenHeight;
    EXPECT_THAT(heights, ElementsAre(kFixed + 18 + 18, kFixed + 54 + 36, kFixed + 54 + 18));
}

// A page holds as many rows as fit its list, whatever their heights: of the highest, three.
TEST_F(MistakeListTest, EachPageFillsItsList) {
    practice.missed.add("Numere", {"1", wordsOf(30), ""}, wordsOf(30));
    practice.missed.add("Numere", {"2", wordsOf(30), ""}, wordsOf(30));
    practice.missed.add("Numere", {"3", wordsOf(30), ""}, wordsOf(30));
    for (int n = 4; n <= 9; ++n) practice.missed.add("Numere", {std::to_string(n), "N", ""}, "1");
    finishLevel();
    fixture.click("OpenMistakes");
    std::vector<size_t> perPage;
    for (int page = 0; page < list().pageCount(); ++page) {
        perPage.push_back(shown().size());
        list().showNextPage();
    }
    EXPECT_THAT(perPage, ElementsAre(3, 4, 2));
    EXPECT_GE(list().rows.resolvedSize().y, 3 * MistakeList::kHighestRow) << "three of the highest fit";
}

// Screen readers meet a list of as many items as the page shows, inside the dialog "Greșeli".
TEST_F(MistakeListTest, IsAListOfItemsToScreenReaders) {
    missItems(practice, 2);
    finishLevel();
    fixture.click("OpenMistakes");
    const Snapshot& snapshot = fixture.engine().snapshot();
    EXPECT_EQ(snapshot.find("MistakesPanel")->accessibleRole, "dialog");
    EXPECT_EQ(snapshot.find("MistakesPanel")->accessibleName, "Greșeli");
    const SnapshotNode* rows = snapshot.find("MistakeRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->accessibleRole, "list");
    std::vector<std::string> roles;
    for (const SnapshotNode& node : snapshot.nodes) {
        if (node.parent == rows->id) roles.push_back(node.accessibleRole);
    }
    EXPECT_THAT(roles, ElementsAre("listitem", "listitem"));
}

std::vector<std::string> writtenOf(const std::vector<MissedItem>& items) {
    std::vector<std::string> written;
    for (const MissedItem& each : items) written.push_back(each.item.written);
    return written;
}

TEST_F(MistakeListTest, TheDrillRestartsTheScreenWithTheMissedItemsInANewOrderAndTheScoresAnew) {
    missItems(practice, 4);
    *practice.scores.find("Numere") = CategoryScore(2, 6);
    finishLevel();
    fixture.click("Drill");
    fixture.step();
    EXPECT_THAT(writtenOf(practice.drill), UnorderedElementsAreArray({"1", "2", "3", "4"}));
    EXPECT_NE(writtenOf(practice.drill), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(practice.scores.find("Numere")->presented, 0);
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{0, 0, 0})) << "a new level, its summary closed";
    EXPECT_LT(fixture.engine().timeSinceLevelLoad(), 0.1);
}

TEST_F(MistakeListTest, WithNothingMissedThereIsNothingToDrill) {
    finishLevel();
    fixture.object("Stats").getComponent<LevelSummary>()->drillMistakes();
    fixture.step();
    EXPECT_THAT(practice.drill, IsEmpty());
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{1.25f, 1.25f, 1})) << "the summary stays";
}

}  // namespace
}  // namespace numerale
