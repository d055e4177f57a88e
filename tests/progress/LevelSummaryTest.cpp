#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Practice.h"
#include "platform/engine/layout/Snapshot.h"
#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "progress/Heart.h"
#include "progress/LevelSummary.h"
#include "progress/LivesController.h"
#include "progress/SummaryRow.h"
#include "screens/ScreenParts.h"
#include "support/ActivityScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class LivesAndSummary : public ::testing::Test {
  protected:
    void SetUp() override { practice.itemsPresented = 1; }
    Practice practice;

    // Loads the activity screen and runs its first frame, which builds the row.
    void startLevel(int32_t lives) {
        practice.lives = lives;
        fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
        fixture.step();
    }

    LivesController& lives() { return *fixture.object("Lives").getComponent<LivesController>(); }

    // The scale of each heart's full part, in the order of the row.
    std::vector<float> heartScales() {
        std::vector<float> scales;
        for (const ObjectRef& heart : lives().hearts) scales.push_back(heart.child("HeartFull").scale().x);
        return scales;
    }

    int countLines(const std::string& text) {
        int count = 0;
        for (const std::string& line : fixture.logLines()) count += line == text ? 1 : 0;
        return count;
    }

    // The rows of the summary: title and stars on.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (const ObjectRef& row : fixture.object("Rows").children()) {
            const SummaryRow& stars = *row.getComponent<SummaryRow>();
            int on = 0;
            for (const ComponentRef<Toggle>& star : stars.toggles) on += star->isOn() ? 1 : 0;
            shown.push_back(row.name() + " " + stars.title->text + " " + std::to_string(on));
        }
        return shown;
    }

    EngineFixture fixture;
};

TEST_F(LivesAndSummary, BuildsOneFullHeartPerLifeAndSizesSixOrMoreToFit) {
    struct Case {
        int32_t lives;
        bool controlsWidth;
        float heartWidth;
    };
    // The row is 320 wide with 4 between hearts: six or more share it.
    for (const Case& c : {Case{5, false, 36.0f}, Case{6, true, (320.0f - 5 * 4) / 6}}) {
        startLevel(c.lives);
        fixture.step();
        EXPECT_EQ(lives().hearts.size(), static_cast<size_t>(c.lives));
        EXPECT_EQ(lives().lastFullHeart, c.lives - 1);
        EXPECT_EQ(fixture.object("Lives").children().size(), static_cast<size_t>(c.lives));
        EXPECT_EQ(fixture.object("Lives").getComponent<HorizontalLayout>()->controlChildWidth,
                  c.controlsWidth);
        const Rect first = lives().hearts.front().screenRect();
        EXPECT_FLOAT_EQ(first.width, c.heartWidth) << c.lives << " lives";
        for (float scale : heartScales()) EXPECT_EQ(scale, 1.0f);
    }
}

TEST_F(LivesAndSummary, LossesPopHeartsFromTheLastAndTheLastLossShowsTheSummaryOnce) {
    startLevel(3);
    std::vector<std::vector<float>> afterEachLoss;
    for (int loss = 0; loss < 3; ++loss) {
        lives().loseLife();
        fixture.advance(Heart::kTransitionSeconds);
        afterEachLoss.push_back(heartScales());
        EXPECT_EQ(countLines("You lost"), loss == 2 ? 1 : 0) << "after loss " << loss + 1;
    }
    EXPECT_THAT(afterEachLoss, ElementsAre(ElementsAre(1.0f, 1.0f, 0.0f), ElementsAre(1.0f, 0.0f, 0.0f),
                                           ElementsAre(0.0f, 0.0f, 0.0f)));

    fixture.advance(LevelSummary::kGrowSeconds);
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{1.25f, 1.25f, 1.0f}));

    const std::string total = fixture.text("TimpTotal");
    lives().loseLife();
    fixture.step();
    EXPECT_EQ(countLines("You lost"), 1);
    EXPECT_EQ(fixture.text("TimpTotal"), total);
    EXPECT_EQ(lives().lastFullHeart, -1);
}

TEST_F(LivesAndSummary, ASecondLevelFinishedRepeatsNothing) {
    practice.scores.add("Numere", CategoryScore(1, 2));
    startLevel(3);
    LevelSummary& summary = *fixture.object("Stats").getComponent<LevelSummary>();
    summary.show();
    fixture.advance(1.0);
    summary.show();
    lives().loseLife();
    lives().loseLife();
    lives().loseLife();
    EXPECT_EQ(countLines("You lost"), 1);
    EXPECT_EQ(fixture.text("TimpTotal"), "Timp total: 00:00");
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 1");
    EXPECT_EQ(fixture.text("TimpMediu"), "Timp mediu: 0,00 secunde");
    EXPECT_THAT(rows(), ElementsAre("RowA Numere: 1/2 1"));
}

TEST_F(LivesAndSummary, ASingleLifeEndsTheLevelAtTheFirstLoss) {
    startLevel(1);
    lives().loseLife();
    EXPECT_EQ(countLines("You lost"), 1);
}

TEST_F(LivesAndSummary, ARowWithNoHeartIgnoresLosses) {
    startLevel(0);
    lives().loseLife();
    fixture.step();
    EXPECT_TRUE(lives().hearts.empty());
    EXPECT_EQ(lives().lastFullHeart, -1);
    EXPECT_EQ(countLines("You lost"), 0);
}

struct TimeCase {
    int frames;
    float frameSeconds;
    int32_t items;
    const char* total;
    const char* average;
};

class SummaryTimes : public LivesAndSummary, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SummaryTimes, ShowsTheRoundedScreenTimeAndTheAveragePerItem) {
    const TimeCase& c = GetParam();
    practice.lives = 1;
    fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
    fixture.step(c.frames, c.frameSeconds);
    practice.itemsPresented = c.items;
    lives().loseLife();
    EXPECT_EQ(fixture.text("TimpTotal"), std::string("Timp total: ") + c.total);
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: " + std::to_string(c.items));
    EXPECT_EQ(fixture.text("TimpMediu"), std::string("Timp mediu: ") + c.average + " secunde");
}

INSTANTIATE_TEST_SUITE_P(
    HalfToEvenSeconds, SummaryTimes,
    ::testing::Values(TimeCase{119, 0.5f, 1, "01:00", "60,00"},  // 59.5 s
                      TimeCase{1, 0.5f, 1, "00:00", "0,00"},     // 0.5 s
                      TimeCase{5, 0.5f, 1, "00:02", "2,00"},     // 2.5 s
                      TimeCase{7, 0.5f, 2, "00:04", "2,00"},     // 3.5 s
                      TimeCase{125, 1.0f, 4, "02:05", "31,25"},
                      TimeCase{1, 1.0f, 8, "00:01", "0,13"},         // 0.125 rounds away from zero
                      TimeCase{6125, 1.0f, 49, "102:05", "125,00"},  // minutes in full from 100 on
                      TimeCase{60, 1.0f, 0, "01:00", "0,00"}));      // no item: no average to divide

// The average is written as the interface's language writes a decimal: "31,25 secunde", "31.25 seconds".
TEST_F(LivesAndSummary, TheAverageUsesTheDecimalSeparatorOfTheInterfacesLanguage) {
    for (const auto& [language, shown] :
         {std::pair{"ro", "Timp mediu: 31,25 secunde"}, std::pair{"en", "Average time: 31.25 seconds"}}) {
        practice.lives = 1;
        fixture.engine().setTexts(*Languages::find(language));
        fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
        fixture.step(125, 1.0f);
        practice.itemsPresented = 4;
        lives().loseLife();
        EXPECT_EQ(fixture.text("TimpMediu"), shown);
    }
}

TEST_F(LivesAndSummary, ShowsTheNamesOfTheCategoriesAndGroupsTheDigitsOfLongCounts) {
    practice.lives = 1;
    practice.scores.add("Fractii", CategoryScore(9'999, 12'345));
    fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
    practice.itemsPresented = 12'345;
    lives().loseLife();
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 12\u00A0345");
    EXPECT_THAT(rows(), ElementsAre("RowA Fracții: 9999/12\u00A0345 2"));
}

TEST_F(LivesAndSummary, ListsCategoriesWithItemsInTheMapsOrderOnAlternatingTemplates) {
    practice.scores.add("Numere", CategoryScore(3, 5));
    practice.scores.add("Ore", CategoryScore(0, 0));
    practice.scores.add("Bani", CategoryScore(2, 2));
    practice.scores.add("Date", CategoryScore(0, 4));
    startLevel(1);
    lives().loseLife();

    EXPECT_THAT(rows(), ElementsAre("RowA Numere: 3/5 1", "RowB Bani: 2/2 3", "RowA Date: 0/4 0"));
    for (const ObjectRef& row : fixture.object("Rows").children()) {
        EXPECT_TRUE(row.activeSelf());
        EXPECT_EQ(row.scale(), (Vec3{1, 1, 1}));
    }
    // The templates themselves keep their stars off.
    for (const char* name : {"RowA", "RowB"}) {
        const ObjectRef templ = fixture.engine().roots()[0].child(name);
        for (const ComponentRef<Toggle>& star : templ.getComponent<SummaryRow>()->toggles) {
            EXPECT_FALSE(star->isOn());
        }
    }
    const std::vector<std::string> log = fixture.logLines();
    EXPECT_THAT(std::vector<std::string>(log.end() - 4, log.end()),
                ElementsAre("You lost", "Numere", "Bani", "Date"));
}

TEST_F(LivesAndSummary, TheSwitchedOffAndOnCategoryComesAfterTheOneThatTookItsPlace) {
    practice.scores.add("Numere", CategoryScore(0, 0));
    practice.scores.remove("Numere");
    practice.scores.add("Ore", CategoryScore(0, 0));
    practice.scores.add("Numere", CategoryScore(0, 0));
    *practice.scores.find("Numere") = CategoryScore(1, 1);
    *practice.scores.find("Ore") = CategoryScore(1, 2);
    startLevel(1);
    lives().loseLife();
    EXPECT_THAT(rows(), ElementsAre("RowA Ore: 1/2 1", "RowB Numere: 1/1 3"));
}

struct StarCase {
    int32_t rightFirstTry;
    int32_t presented;
    int stars;
};

class SummaryStars : public LivesAndSummary, public ::testing::WithParamInterface<StarCase> {};

TEST_P(SummaryStars, RatesThePercentageRoundedHalfToEven) {
    practice.scores.add("Numere", CategoryScore(GetParam().rightFirstTry, GetParam().presented));
    startLevel(1);
    lives().loseLife();
    const std::string score =
        std::to_string(GetParam().rightFirstTry) + "/" + std::to_string(GetParam().presented);
    EXPECT_THAT(rows(), ElementsAre("RowA Numere: " + score + " " + std::to_string(GetParam().stars)));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SummaryStars,
                         ::testing::Values(StarCase{13, 40, 0},    // 32.5 -> 32
                                           StarCase{1, 3, 1},      // 33
                                           StarCase{2, 3, 2},      // 67
                                           StarCase{133, 200, 1},  // 66.5 -> 66
                                           StarCase{179, 200, 3},  // 89.5 -> 90
                                           StarCase{9, 10, 3}, StarCase{0, 5, 0}, StarCase{5, 5, 3}));

TEST_F(LivesAndSummary, SetTogglesSwitchesOnTheFirstStarsOnlyForOneToThree) {
    startLevel(1);
    SummaryRow& row = *fixture.engine()
                           .instantiate(fixture.engine().roots()[0].child("RowA"), fixture.object("Rows"))
                           .getComponent<SummaryRow>();
    auto starsOn = [&row] {
        std::vector<bool> on;
        for (const ComponentRef<Toggle>& star : row.toggles) on.push_back(star->isOn());
        return on;
    };
    row.fillStars(0);
    row.fillStars(4);
    row.fillStars(-1);
    EXPECT_THAT(starsOn(), ElementsAre(false, false, false));
    row.fillStars(2);
    EXPECT_THAT(starsOn(), ElementsAre(true, true, false));
    std::vector<std::string> names;
    for (const ComponentRef<Toggle>& star : row.toggles) names.push_back(star->accessibleName);
    EXPECT_THAT(names, ElementsAre("stea plină", "stea plină", "stea goală"));
    row.fillStars(1);
    EXPECT_THAT(starsOn(), ElementsAre(true, true, false));
    row.fillStars(3);
    EXPECT_THAT(starsOn(), ElementsAre(true, true, true));
}

TEST_F(LivesAndSummary, EachShownStarTellsScreenReadersWhetherItIsFull) {
    practice.scores.add("Numere", CategoryScore(2, 3));  // 67 %: two stars
    startLevel(1);
    lives().loseLife();
    fixture.step();
    std::vector<std::string> names;
    for (const SnapshotNode& node : fixture.engine().snapshot().nodes) {
        if (node.control == ControlKind::Toggle) names.push_back(node.accessibleName);
    }
    EXPECT_THAT(names, ElementsAre("stea plină", "stea plină", "stea goală"));
}

TEST_F(LivesAndSummary, RefreshRestartsTheScreenWithAFullRowAndTheCategoriesScoredAnew) {
    practice.scores.add("Ore", CategoryScore(3, 4));
    practice.scores.add("Numere", CategoryScore(1, 2));
    startLevel(2);
    lives().loseLife();
    lives().loseLife();
    fixture.object("Stats").getComponent<LevelSummary>()->restart();
    fixture.step();

    EXPECT_EQ(lives().hearts.size(), 2u);
    EXPECT_EQ(lives().lastFullHeart, 1);
    EXPECT_EQ(fixture.text("TimpTotal"), "Timp total: ");
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{0, 0, 0}));
    // The new level's summary covers that level alone: the same categories, in the same order, from 0/0.
    EXPECT_THAT(practice.scores.keys(), ElementsAre("Ore", "Numere"));
    EXPECT_EQ(practice.scores.find("Ore")->presented, 0);
    EXPECT_EQ(practice.scores.find("Ore")->rightFirstTry, 0);
    EXPECT_EQ(practice.scores.find("Numere")->presented, 0);
    EXPECT_LT(fixture.engine().timeSinceLevelLoad(), 0.1);
}

}  // namespace
}  // namespace numerale
