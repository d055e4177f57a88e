#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "shell/CategoryPages.h"
#include "shell/CategorySwitch.h"
#include "shell/DifficultySelector.h"
#include "shell/ModeSelector.h"
#include "shell/ShellScreens.h"
#include "support/PracticeDifficulty.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

// What a selector shows after a step: its label, the value written, and which arrows are shown.
struct SelectorState {
    std::string label;
    int32_t value;
    bool lowerShown;
    bool raiseShown;

    friend bool operator==(const SelectorState& a, const SelectorState& b) {
        return a.label == b.label && a.value == b.value && a.lowerShown == b.lowerShown &&
               a.raiseShown == b.raiseShown;
    }
    friend std::ostream& operator<<(std::ostream& out, const SelectorState& s) {
        return out << s.label << " " << s.value << " down " << s.lowerShown << " up " << s.raiseShown;
    }
};

class SetUpMenu : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        open(AppScreens::kFirst);  // the sound object
    }
    bool shown(std::string_view name) { return fixture.engine().find(name).alive(); }
    int clicks() { return static_cast<int>(audioCalls("play", clickSource()).size()); }
    static SelectorState stateOf(const StepSelector& selector, int32_t value) {
        return {selector.valueLabel->text, value, lowering(selector).activeInHierarchy(),
                raising(selector).activeInHierarchy()};
    }

    SelectorState difficultyOf(std::string_view key, Difficulty field) {
        return stateOf(*difficulty(key), static_cast<int32_t>(field));
    }
    SelectorState mode() { return stateOf(modeSelector(), static_cast<int32_t>(practice.mode)); }
};

TEST_F(SetUpMenu, FirstOpensWithListeningNumbersAtEasyAndTheCaptionsWithDiacritics) {
    practice.scores.add("Romane", CategoryScore(1, 1));
    open("MainMenu");

    EXPECT_EQ(mode(), (SelectorState{"Auzit", 0, false, true}));
    EXPECT_EQ(practice.mode, Mode::Audio);
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_EQ(difficultyOf("Numere", difficultyIn(practice, "Numere")),
              (SelectorState{"UȘOR", 0, false, true}));
    EXPECT_EQ(fixture.object("ExercisesRow").child("Value").getComponent<Label>()->text, "10");
    EXPECT_EQ(fixture.object("LivesRow").child("RowCaption").getComponent<Label>()->text,
              "Num\u0103rul de vie\u021Bi");
    EXPECT_EQ(fixture.object("AnswerButtonsRow").child("RowCaption").getComponent<Label>()->text,
              "Variante de r\u0103spuns");
    // Each row says its category's name as a learner reads it; the key stays.
    EXPECT_EQ(category("Fractii").object().child("Caption").getComponent<Label>()->text, "Frac\u021Bii");
    EXPECT_EQ(category("Fractii").key, "Fractii");
    EXPECT_EQ(category("Romane").object().child("Caption").getComponent<Label>()->text, "Numere romane");
    EXPECT_EQ(category("Romane").key, "Romane");
    EXPECT_EQ(difficulty("Numere")->valueLabel->text, "U\u0218OR");
    EXPECT_FALSE(category("Romane").options.activeInHierarchy());
}

TEST_F(SetUpMenu, ARowOpensClosesAndReopensWithTheDifficultyItHad) {
    open("MainMenu");
    difficultyIn(practice, "Romane") = Difficulty::Hard;
    const ObjectRef panel = category("Romane").closedFace;
    const ObjectRef middle = category("Romane").options;

    fixture.click(category("Romane").object());
    EXPECT_EQ(clicks(), 1);
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Romane"));
    EXPECT_EQ(practice.scores.find("Romane")->presented, 0);
    EXPECT_TRUE(middle.activeSelf());
    std::vector<SelectorState> states{difficultyOf("Romane", difficultyIn(practice, "Romane"))};
    // Both tweens at once: the closed face linearly, the options with ease-in-back.
    fixture.step(2, 0.1f);
    EXPECT_NEAR(panel.scale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(middle.scale().x, Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    fixture.step(3, 0.1f);
    EXPECT_EQ(panel.scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(middle.scale(), (Vec3{1, 1, 1}));

    for (int press = 0; press < 2; ++press) {
        fixture.click(raising(*difficulty("Romane")));
        states.push_back(difficultyOf("Romane", difficultyIn(practice, "Romane")));
    }
    EXPECT_THAT(states,
                ElementsAre(SelectorState{"UȘOR", 0, false, true}, SelectorState{"MEDIU", 1, true, true},
                            SelectorState{"GREU", 2, true, false}));
    EXPECT_EQ(clicks(), 3) << "the arrows click though they were hidden when the screen loaded";

    fixture.click(category("Romane").object());
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_TRUE(middle.activeSelf()) << "until the options have shrunk";
    fixture.step(2, 0.1f);
    EXPECT_NEAR(panel.scale().x, Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    EXPECT_NEAR(middle.scale().x, 1.0f - Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    fixture.step(3, 0.1f);
    EXPECT_EQ(panel.scale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(middle.activeSelf());
    EXPECT_EQ(clicks(), 4);

    difficultyIn(practice, "Romane") = Difficulty::Easy;
    clickAndSettle(category("Romane").object());
    EXPECT_EQ(difficultyOf("Romane", difficultyIn(practice, "Romane")),
              (SelectorState{"GREU", 2, true, false}));
    EXPECT_EQ(practice.scores.find("Romane")->rightFirstTry, 0);
}

class DifficultyField : public SetUpMenu, public ::testing::WithParamInterface<size_t> {};

// Each row's selector sets its own category's difficulty and no other; a category without one has none.
TEST_P(DifficultyField, IsTheOneOfTheRowsCategory) {
    const Category& row = Categories::all()[GetParam()];
    const std::string key(row.key);
    open("MainMenu");
    practice.difficulties.fill(Difficulty::Hard);
    turnToCategory(key);
    if (key != "Numere") clickAndSettle(category(key).object());
    if (row.difficulty) {
        fixture.click(raising(*difficulty(key)));
        EXPECT_EQ(difficulty(key)->valueLabel->text, "MEDIU");
    } else {
        EXPECT_EQ(difficulty(key), nullptr) << "a row with no difficulty to choose";
    }
    for (const Category& other : Categories::all()) {
        const bool changed = &other == &row && row.difficulty;
        EXPECT_EQ(practice.difficultyOf(other), changed ? Difficulty::Medium : Difficulty::Hard) << other.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, DifficultyField, ::testing::Range<size_t>(0, Categories::kCount),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return std::string(Categories::all()[param.param].key);
                         });

TEST_F(SetUpMenu, OpensWithTheChoicesItHadWhenItWasLastLeft) {
    practice.mode = Mode::Both;
    difficultyIn(practice, "Numere") = Difficulty::Hard;
    difficultyIn(practice, "Fractii") = Difficulty::Medium;
    practice.lives = 3;
    practice.answerButtons = 6;
    practice.levelLength = kWithoutEnd;
    practice.setUpCategories = {"Fractii", "Ore", "Numere", "Nimic"};
    open("MainMenu");

    EXPECT_EQ(mode(), (SelectorState{"Amândouă", 2, true, false}));
    EXPECT_THAT(categoryKeys(), ElementsAre("Fractii", "Ore", "Numere"));
    const std::vector<std::string> chosenKeys = categoryKeys();
    for (const Category& row : Categories::all()) {
        const bool chosen = std::find(chosenKeys.begin(), chosenKeys.end(), row.key) != chosenKeys.end();
        EXPECT_EQ(category(row.key).object().getComponent<Toggle>()->isOn(), chosen) << row.key;
    }
    EXPECT_EQ(difficultyOf("Numere", difficultyIn(practice, "Numere")),
              (SelectorState{"GREU", 2, true, false}));
    turnToCategory("Fractii");
    EXPECT_EQ(difficultyOf("Fractii", difficultyIn(practice, "Fractii")),
              (SelectorState{"MEDIU", 1, true, true}));
    const auto value = [this](const char* row) {
        return fixture.object(row).child("Value").getComponent<Label>()->text;
    };
    EXPECT_EQ(value("LivesRow"), "3");
    EXPECT_EQ(value("AnswerButtonsRow"), "6");
    EXPECT_EQ(value("ExercisesRow"), "∞");
    const Slider& length = *fixture.object("ExercisesRow").child("Slider").getComponent<Slider>();
    EXPECT_EQ(length.spell(Languages::romanian(), length.value()), "fără sfârșit");
    EXPECT_EQ(length.spell(Languages::romanian(), 1), "10 exerciții");
    EXPECT_EQ(length.spell(Languages::romanian(), 3), "20 de exerciții");
}

// The categories on the set-up's pages, in the table's order, each page shown in turn from the first.
struct CategoryPagesCase {
    std::string_view activity;
    std::vector<std::vector<std::string>> pages;
};

class CategoryPagesOf : public SetUpMenu, public ::testing::WithParamInterface<CategoryPagesCase> {};

// Categories that do not all fit under the settings the activity keeps are shown a page at a time, with the
// way to the other pages; where they fit, all at once with none.
TEST_P(CategoryPagesOf, ShowEveryCategoryTheActivityAsksOnOnePage) {
    practice.activityScreen = std::string(GetParam().activity);
    open("MainMenu");
    const CategoryPages& paging = *fixture.object("SetUp").getComponent<CategoryPages>();
    std::vector<std::vector<std::string>> pages;
    for (size_t page = 0; page < 4; ++page) {
        std::vector<std::string>& shown = pages.emplace_back();
        for (const Category& row : Categories::all()) {
            if (fixture.engine().find(row.key).activeInHierarchy()) shown.emplace_back(row.key);
        }
        if (!paging.nextPage.activeInHierarchy()) break;
        fixture.click(paging.nextPage);
    }
    EXPECT_EQ(pages, GetParam().pages);
    EXPECT_EQ(paging.pager.activeInHierarchy(), GetParam().pages.size() > 1);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, CategoryPagesOf,
    ::testing::Values(CategoryPagesCase{"intelege",
                                        {{"Numere", "Romane", "Ordinale", "Ore", "Date"},
                                         {"Bani", "Fractii", "Numarare", "Telefon", "Zecimale"}}},
                      CategoryPagesCase{"vorbeste",
                                        {{"Numere", "Romane", "Ordinale", "Ore", "Date", "Bani", "Fractii"},
                                         {"Numarare", "Telefon", "Zecimale"}}}),
    [](const ::testing::TestParamInfo<CategoryPagesCase>& param) {
        return std::string(param.param.activity);
    });

TEST_F(SetUpMenu, TheModeSelectorStepsThroughTheThreeModes) {
    open("MainMenu");
    std::vector<SelectorState> states;
    const ModeSelector& selector = modeSelector();
    for (const ObjectRef& arrow :
         {raising(selector), raising(selector), lowering(selector), lowering(selector)}) {
        fixture.click(arrow);
        states.push_back(mode());
    }
    EXPECT_THAT(states,
                ElementsAre(SelectorState{"Scris", 1, true, true}, SelectorState{"Amândouă", 2, true, false},
                            SelectorState{"Scris", 1, true, true}, SelectorState{"Auzit", 0, false, true}));
}

TEST_F(SetUpMenu, AStepPastEitherEndIsIgnored) {
    open("MainMenu");
    ModeSelector& selector = modeSelector();
    selector.lower();
    EXPECT_EQ(mode(), (SelectorState{"Auzit", 0, false, true}));
    selector.raise();
    selector.raise();
    selector.raise();
    EXPECT_EQ(selector.index, 2);
    EXPECT_EQ(mode(), (SelectorState{"Amândouă", 2, true, false}));
}

TEST_F(SetUpMenu, ACategorySwitchedOffAndOnComesBackWithANewScoreAfterTheOneThatTookItsPlace) {
    open("MainMenu");
    practice.scores.find("Numere")->presented = 4;
    clickAndSettle(category("Numere").object());
    clickAndSettle(category("Ore").object());
    clickAndSettle(category("Numere").object());
    EXPECT_THAT(categoryKeys(), ElementsAre("Ore", "Numere"));
    EXPECT_EQ(practice.scores.find("Numere")->presented, 0);
}

TEST_F(SetUpMenu, SwitchedBackOnBeforeItHasClosedTheRowStaysOpen) {
    open("MainMenu");
    turnToCategory("Bani");
    const ObjectRef bani = category("Bani").object();
    clickAndSettle(bani);
    fixture.click(bani);
    fixture.advance(0.1);
    fixture.click(bani);
    fixture.advance(kTransitionSeconds);
    EXPECT_TRUE(category("Bani").options.activeInHierarchy());
    EXPECT_EQ(category("Bani").options.scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(category("Bani").closedFace.scale(), (Vec3{0, 0, 0}));
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Bani"));
}

TEST_F(SetUpMenu, TheNoticeSetsItsTextsEachTimeItIsShown) {
    open("MainMenu");
    clickAndSettle(category("Numere").object());
    clickAndSettle("Start");
    fixture.object("NoticeText").getComponent<Label>()->text = "";
    clickAndSettle("NoticeClose");
    ASSERT_FALSE(shown("Notice"));
    clickAndSettle("Start");
    EXPECT_EQ(fixture.text("NoticeText"), "Trebuie s\u0103 selectezi cel pu\u021Bin o categorie.");
    EXPECT_EQ(captionOf("NoticeClose"), "Am \u00EEn\u021Beles");
}

}  // namespace
}  // namespace numerale
