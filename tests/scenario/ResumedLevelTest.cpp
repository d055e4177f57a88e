// A reload in the middle of a level: the app goes (its page hidden, then gone), the process forgets all it
// held, and the app started anew on the same device comes back to the level: its activity, the item it was
// asking with its chance to score, its lives, its scores, its missed items and its time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "activities/UnderstandingActivity.h"
#include "activities/WritingActivity.h"
#include "content/Practice.h"
#include "content/SavedLevel.h"
#include "platform/widgets/Label.h"
#include "progress/LivesController.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class ResumedLevel : public ::testing::Test {
  protected:
    // The app goes as a reload makes it go, and comes back on the same device: a new session with what the
    // device kept.
    void reload() {
        first.engine().notifyPause(true);
        first.engine().notifyQuit();
        first.frame();
        for (const std::string_view key : {SavedLevel::kStoreKey, LearningHistory::kStoreKey}) {
            if (const std::optional<std::string> kept = first.fixture().preferenceStore().raw(key))
                next.fixture().preferenceStore().setRaw(key, *kept);
        }
        next.open();
    }
    int32_t livesLeft(AppSession& app) {
        return app.engine().find("Lives").getComponent<LivesController>()->lastFullHeart + 1;
    }

    AppSession first{21};
    AppSession next{22};
};

TEST_F(ResumedLevel, AReloadInTheMiddleOfALevelComesBackToItsItemLivesAndScores) {
    first.open();
    first.tapAndSettle("Intelege");
    first.tapAndSettle("Start");
    UnderstandingActivity& before =
        *first.engine().find("UnderstandingActivity").getComponent<UnderstandingActivity>();
    first.tap(before.buttons[static_cast<size_t>(before.rightButton)]);
    first.wait(1.0);
    const ExerciseItem missed = before.turn.item;
    for (const ObjectRef& button : before.buttons) {
        if (button.activeSelf() && !(button == before.buttons[static_cast<size_t>(before.rightButton)])) {
            first.tap(button);  // a life, and the point
            break;
        }
    }
    first.wait(3.0);

    reload();
    ASSERT_EQ(next.screen(), "intelege");
    UnderstandingActivity& after =
        *next.engine().find("UnderstandingActivity").getComponent<UnderstandingActivity>();
    EXPECT_EQ(after.turn.item.written, missed.written) << "the item it was asking";
    EXPECT_EQ(after.turn.number, 2);
    EXPECT_FALSE(after.turn.scoring) << "it was missed: it no longer scores";
    EXPECT_EQ(livesLeft(next), 4);
    EXPECT_EQ(next.practice.itemsPresented, 2);
    EXPECT_EQ(next.practice.scores.find("Numere")->rightFirstTry, 1);
    EXPECT_EQ(next.practice.scores.find("Numere")->presented, 2);
    EXPECT_EQ(next.practice.missed.items().size(), 1u);
    EXPECT_EQ(next.fixture().text("Title"), missed.words);
    EXPECT_GT(next.practice.levelSecondsBefore, 4.0) << "the time played before";

    next.tap("Finish");
    next.wait(1.0);
    EXPECT_EQ(next.fixture().text("NrItemi"), "Exerciții: 2");
    EXPECT_EQ(next.fixture().text("TimpTotal"), "Timp total: 00:05") << "the time played before counts too";
    next.engine().notifyPause(true);
    next.frame();
    EXPECT_EQ(next.fixture().preferenceStore().raw(SavedLevel::kStoreKey), "") << "a level over is not kept";
}

// The writing and speaking activities come back to their item too; a level ended, or left for the menu, is
// not resumed: the app opens on its first screen.
TEST_F(ResumedLevel, EveryActivityComesBackToItsItemAndALevelLeftIsNotResumed) {
    struct Case {
        const char* card;
        const char* screen;
        std::function<const ExerciseTurn&(AppSession&)> turn;
    };
    const std::vector<Case> cases = {
        {"Scrie", "scrie",
         [](AppSession& app) -> const ExerciseTurn& {
             return app.engine().find("WritingActivity").getComponent<WritingActivity>()->turn;
         }},
        {"Vorbeste", "vorbeste", [](AppSession& app) -> const ExerciseTurn& {
             return app.engine().find("SpeakingActivity").getComponent<SpeakingActivity>()->turn;
         }}};
    for (const Case& c : cases) {
        AppSession before(31);
        before.open();
        before.tapAndSettle(c.card);
        before.tapAndSettle("Start");
        const std::string asked = c.turn(before).item.written;
        before.engine().notifyQuit();
        before.frame();
        const std::string kept = *before.fixture().preferenceStore().raw(SavedLevel::kStoreKey);

        AppSession after(32);
        after.fixture().preferenceStore().setRaw(SavedLevel::kStoreKey, kept);
        after.open();
        ASSERT_EQ(after.screen(), c.screen) << c.card;
        EXPECT_EQ(c.turn(after).item.written, asked) << c.card;
        EXPECT_TRUE(c.turn(after).scoring) << c.card;

        after.tap("Back");  // the summary, then the menu
        after.wait(1.0);
        after.tapAndSettle("Menu");
        after.engine().notifyQuit();
        after.frame();
        AppSession again(33);
        again.fixture().preferenceStore().setRaw(
            SavedLevel::kStoreKey, after.fixture().preferenceStore().raw(SavedLevel::kStoreKey).value_or(""));
        again.open();
        EXPECT_EQ(again.screen(), AppScreens::kFirst) << c.card;
    }
}

TEST(SavedLevelText, ReadsBackWhatItWroteAndRefusesAnyDamage) {
    SavedLevel level;
    level.scene = "scrie";
    level.mode = Mode::Read;
    level.answerButtons = 4;
    level.lives = 3;
    level.exercises = 20;
    level.scores = {{"Bani", CategoryScore(1, 2)}, {"Ore", CategoryScore(0, 1)}};
    level.missed = {{"Bani", {"12,05 RON", "doisprezece lei\tși cinci bani", "x"}, "12\n"}};
    level.itemsBefore = 3;
    level.drawnBefore = 3;
    level.livesLeft = 2;
    level.milliseconds = 61'500;
    level.number = 4;
    level.asked = MissedItem{"Ore", {"07:05", "șapte și cinci", "7:05"}, {}};
    level.scoring = false;
    const std::string text = level.serialize();
    const std::optional<SavedLevel> read = SavedLevel::parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->serialize(), text);
    EXPECT_EQ(read->missed.front().item.words, "doisprezece lei\tși cinci bani");
    for (const std::string& damaged : {std::string(), text.substr(0, text.size() - 1), text.substr(0, 20),
                                       "numerale-level 2" + text.substr(16), text + "cuvânt\n",
                                       text + "score\tZile\t0\t0\n", text + "score\tOre\t3\t2\n"}) {
        EXPECT_FALSE(SavedLevel::parse(damaged)) << damaged;
    }
}

}  // namespace
}  // namespace numerale
