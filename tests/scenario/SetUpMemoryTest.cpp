// The set-up screen as a learner meets it again: with the mode, categories, difficulties, lives, buttons and
// length chosen last, on the next level and on the next visit (the app started anew with the same device).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "content/Categories.h"
#include "content/Practice.h"
#include "content/SetUpChoice.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "scenario/AppSession.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class SetUpMemory : public ::testing::Test {
  protected:
    // What the set-up screen of `session` shows: the mode, the switched-on categories and their
    // difficulties, and the counts.
    // What the set-up shows: the mode, the categories chosen with their difficulties, page by page from the
    // first (the page shown before turned to again after), and the sliders' values.
    static std::string shownSetUp(AppSession& session) {
        Engine& engine = session.engine();
        std::string shown = session.fixture().text("ModeLabel");
        int32_t pagesTurned = 0;
        for (; session.drawn("PreviousPage"); --pagesTurned) session.tap("PreviousPage");
        for (;;) {
            for (const Category& category : Categories::all()) {
                const ObjectRef face = engine.find(category.key);
                if (!face || !face.getComponent<Toggle>()->isOn()) continue;
                shown += " " + std::string(category.key);
                const ObjectRef level = face.parent().child("Open/Difficulty/DifficultyLabel");
                if (level) shown += ":" + level.getComponent<Label>()->text;
            }
            if (!session.drawn("NextPage")) break;
            session.tap("NextPage");
            ++pagesTurned;
        }
        for (; pagesTurned > 0; --pagesTurned) session.tap("PreviousPage");
        for (; pagesTurned < 0; ++pagesTurned) session.tap("NextPage");
        for (const char* row : {"ExercisesRow", "AnswerButtonsRow", "LivesRow"}) {
            if (const ObjectRef found = engine.find(row))
                shown += " " + found.child("Value").getComponent<Label>()->text;
        }
        return shown;
    }
};

TEST_F(SetUpMemory, TheSetUpOpensWithTheChoicesMadeLastOnTheNextLevelAndTheNextVisit) {
    AppSession first(3);
    first.open();
    first.tapAndSettle("Intelege");
    EXPECT_EQ(shownSetUp(first), "Auzit Numere:UȘOR 10 5 5");
    first.tap(first.engine().find("ModeRow").child("Mode/Raise"));  // Scris
    first.tap("Numere");
    first.tap("Ore");
    first.tap("NextPage");  // the categories' second page
    first.tap("Bani");
    first.wait(0.5);
    first.tap(first.engine().find("BaniRow").child("Open/Difficulty/Raise"));
    first.slide(first.engine().find("ExercisesRow").child("Slider"), 3);  // 20
    first.slide(first.engine().find("AnswerButtonsRow").child("Slider"), 4);
    first.slide(first.engine().find("LivesRow").child("Slider"), 3);
    const std::string chosen = "Scris Ore:UȘOR Bani:MEDIU 20 4 3";
    EXPECT_EQ(shownSetUp(first), chosen);
    first.tapAndSettle("Start");
    EXPECT_EQ(first.practice.mode, Mode::Read);
    EXPECT_THAT(first.practice.scores.keys(), ElementsAre("Ore", "Bani"));
    first.tap("Finish");
    first.wait(0.6);
    first.tapAndSettle("Menu");
    EXPECT_EQ(shownSetUp(first), chosen) << "the next level";

    // The next visit: the app started anew on the same device, after whatever the process held went.
    const std::string kept = *first.fixture().preferenceStore().raw(SetUpChoice::kStoreKey);
    AppSession next(4);
    next.fixture().preferenceStore().setRaw(SetUpChoice::kStoreKey, kept);
    next.open();
    next.tapAndSettle("Intelege");
    EXPECT_EQ(shownSetUp(next), chosen) << "the next visit";

    // The writing activity, which asks no ordinals, keeps them for the others.
    next.tapAndSettle("Back");
    next.tapAndSettle("Intelege");
    next.tap("Ordinale");
    next.wait(0.5);
    next.tapAndSettle("Back");
    next.tapAndSettle("Scrie");
    EXPECT_EQ(shownSetUp(next), "Scris Ore:UȘOR Bani:MEDIU 20 3");
    next.tapAndSettle("Back");
    next.tapAndSettle("Intelege");
    EXPECT_EQ(shownSetUp(next), "Scris Ordinale:UȘOR Ore:UȘOR Bani:MEDIU 20 4 3");
}

}  // namespace
}  // namespace numerale
