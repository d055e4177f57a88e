#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Practice.h"
#include "content/SetUpChoice.h"
#include "support/PracticeDifficulty.h"

namespace numerale {
namespace {

bool same(const SetUpChoice& a, const SetUpChoice& b) {
    return a.mode == b.mode && a.categories == b.categories && a.difficulties == b.difficulties &&
           a.lives == b.lives && a.answerButtons == b.answerButtons && a.exercises == b.exercises;
}

SetUpChoice someChoice() {
    SetUpChoice choice;
    choice.mode = Mode::Read;
    choice.categories = {"Ore", "Bani"};
    choice.difficulties[Categories::indexOf(*Categories::find("Bani"))] = Difficulty::Hard;
    choice.difficulties[Categories::indexOf(*Categories::find("Numere"))] = Difficulty::Medium;
    choice.lives = 3;
    choice.answerButtons = 8;
    choice.exercises = kWithoutEnd;
    return choice;
}

TEST(SetUpChoice, ReadsBackWhatItWroteAndGoesThroughThePractice) {
    const SetUpChoice choice = someChoice();
    EXPECT_TRUE(same(SetUpChoice::parse(choice.serialize()), choice));
    Practice practice;
    choice.applyTo(practice);
    EXPECT_EQ(practice.mode, Mode::Read);
    EXPECT_EQ(difficultyIn(practice, "Bani"), Difficulty::Hard);
    EXPECT_EQ(difficultyIn(practice, "Numere"), Difficulty::Medium);
    EXPECT_EQ(practice.setUpCategories, (std::vector<std::string>{"Ore", "Bani"}));
    EXPECT_TRUE(same(SetUpChoice::of(practice), choice));
}

// A damaged text costs only the fields it lost: each one missing, unknown or out of its range keeps its
// default, as does a text that is no choice at all.
TEST(SetUpChoice, AFieldThatCannotBeReadKeepsItsDefault) {
    const SetUpChoice defaults;
    EXPECT_TRUE(same(SetUpChoice::parse(""), defaults));
    EXPECT_TRUE(same(SetUpChoice::parse("\xFF\xFE garbage\n\n~~~"), defaults));
    const SetUpChoice read = SetUpChoice::parse(
        "mode 7\ncategories Zile Fracții\ndifficulty Date 2\ndifficulty Bani 3\ndifficulty Romane x\n"
        "lives -2\nbuttons 12x\nexercises 99999999999\nculoare albastru\n");
    EXPECT_TRUE(same(read, defaults));
    const SetUpChoice some = SetUpChoice::parse("exercises 20\ncategories Date Nimic Romane\nmode 2");
    EXPECT_EQ(some.exercises, 20);
    EXPECT_EQ(some.categories, (std::vector<std::string>{"Date", "Romane"}));
    EXPECT_EQ(some.mode, Mode::Both);
    EXPECT_EQ(some.lives, defaults.lives);
}

}  // namespace
}  // namespace numerale
