#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "content/LoadingData.h"
#include "platform/widgets/Label.h"
#include "shell/CategController.h"
#include "shell/DifficultyController.h"
#include "shell/ModeController.h"
#include "shell/ShellScreens.h"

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
        open("Alegere");  // the sound object
    }
    bool shown(std::string_view name) { return fixture.engine().find(name).alive(); }
    int clicks() { return static_cast<int>(audioCalls("play", clickSource()).size()); }
    ObjectRef row(std::string_view key) { return fixture.object("Row" + std::string(key)); }

    SelectorState difficultyOf(std::string_view key, Dificultate field) {
        const std::string name(key);
        return {fixture.text("Msg" + name), static_cast<int32_t>(field), shown("Down" + name),
                shown("Up" + name)};
    }
    SelectorState mode() {
        return {fixture.text("ModeMsg"), static_cast<int32_t>(LoadingData::mode), shown("ModeDown"),
                shown("ModeUp")};
    }
};

TEST_F(SetUpMenu, OpensWithListeningNumbersAtEasyAndTheCaptionsWithDiacritics) {
    LoadingData::mode = Mode::Both;
    LoadingData::dificultateInt = Dificultate::Hard;
    LoadingData::categorii.add("Romane", Categorie(1, 1));
    open("MainMenu");

    EXPECT_EQ(mode(), (SelectorState{"ASCULTAT", 0, false, true}));
    EXPECT_EQ(LoadingData::mode, Mode::Audio);
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_EQ(difficultyOf("Numere", LoadingData::dificultateInt), (SelectorState{"UȘOR", 0, false, true}));
    EXPECT_EQ(fixture.text("LivesCaption"), "NUM\u0102R VIE\u021AI:");
    EXPECT_EQ(fixture.text("CaptionFractii"), "Frac\u021Bii");
    EXPECT_EQ(row("Fractii").getComponent<CategController>()->categ, "Fractii");
    EXPECT_EQ(fixture.text("MsgNumere"), "U\u0218OR");
    EXPECT_FALSE(shown("MiddleRomane"));
}

TEST_F(SetUpMenu, ARowOpensClosesAndReopensWithTheDifficultyItHad) {
    open("MainMenu");
    LoadingData::dificultateRoman = Dificultate::Hard;
    const ObjectRef panel = fixture.object("PanelRomane");
    const ObjectRef middle = row("Romane").child("MiddleRomane");

    fixture.click("ToggleRomane");
    EXPECT_EQ(clicks(), 1);
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Romane"));
    EXPECT_EQ(LoadingData::categorii.find("Romane")->maxim, 0);
    EXPECT_TRUE(middle.activeSelf());
    std::vector<SelectorState> states{difficultyOf("Romane", LoadingData::dificultateRoman)};
    // Both tweens at once: the closed face linearly, the options with ease-in-back.
    fixture.step(2, 0.1f);
    EXPECT_NEAR(panel.scale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(middle.scale().x, Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    fixture.step(3, 0.1f);
    EXPECT_EQ(panel.scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(middle.scale(), (Vec3{1, 1, 1}));

    for (int press = 0; press < 2; ++press) {
        fixture.click("UpRomane");
        states.push_back(difficultyOf("Romane", LoadingData::dificultateRoman));
    }
    EXPECT_THAT(states,
                ElementsAre(SelectorState{"UȘOR", 0, false, true}, SelectorState{"MEDIU", 1, true, true},
                            SelectorState{"GREU", 2, true, false}));
    EXPECT_EQ(clicks(), 3) << "the arrows click though they were hidden when the screen loaded";

    fixture.click("ToggleRomane");
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_TRUE(middle.activeSelf()) << "until the options have shrunk";
    fixture.step(2, 0.1f);
    EXPECT_NEAR(panel.scale().x, Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    EXPECT_NEAR(middle.scale().x, 1.0f - Easing::apply(Ease::InBack, 0.5f), 1e-4f);
    fixture.step(3, 0.1f);
    EXPECT_EQ(panel.scale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(middle.activeSelf());
    EXPECT_EQ(clicks(), 4);

    LoadingData::dificultateRoman = Dificultate::Easy;
    clickAndSettle("ToggleRomane");
    EXPECT_EQ(difficultyOf("Romane", LoadingData::dificultateRoman), (SelectorState{"GREU", 2, true, false}));
    EXPECT_EQ(LoadingData::categorii.find("Romane")->curent, 0);
}

struct FieldCase {
    const char* key;
    Dificultate* field;  // none: the selector writes nothing

    friend std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.key; }
};

class DifficultyField : public SetUpMenu, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DifficultyField, IsTheOneOfTheRowsCategory) {
    const std::string key = GetParam().key;
    open("MainMenu");
    const std::array<Dificultate*, 5> fields{&LoadingData::dificultateInt, &LoadingData::dificultateRoman,
                                             &LoadingData::dificultateOrdinal, &LoadingData::dificultateMoney,
                                             &LoadingData::dificultateFraction};
    for (Dificultate* field : fields) *field = Dificultate::Hard;
    if (key != "Numere") clickAndSettle("Toggle" + key);
    fixture.click("Up" + key);

    EXPECT_EQ(fixture.text("Msg" + key), "MEDIU");
    EXPECT_EQ(DifficultyController::fieldOf(key), GetParam().field);
    for (Dificultate* field : fields) {
        EXPECT_EQ(*field, field == GetParam().field ? Dificultate::Medium : Dificultate::Hard);
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, DifficultyField,
                         ::testing::Values(FieldCase{"Numere", &LoadingData::dificultateInt},
                                           FieldCase{"Romane", &LoadingData::dificultateRoman},
                                           FieldCase{"Ordinale", &LoadingData::dificultateOrdinal},
                                           FieldCase{"Ore", nullptr}, FieldCase{"Date", nullptr},
                                           FieldCase{"Bani", &LoadingData::dificultateMoney},
                                           FieldCase{"Fractii", &LoadingData::dificultateFraction}),
                         [](const ::testing::TestParamInfo<FieldCase>& param) { return param.param.key; });

TEST_F(SetUpMenu, TheFractionsRowStartsTheFractionsAtEasy) {
    open("MainMenu");
    ASSERT_EQ(LoadingData::dificultateFraction, Dificultate::Hard);
    clickAndSettle("ToggleFractii");
    EXPECT_EQ(LoadingData::dificultateFraction, Dificultate::Easy);
    EXPECT_EQ(DifficultyController::fieldOf("Fracții"), nullptr) << "the caption is no key";
}

TEST_F(SetUpMenu, TheModeSelectorStepsThroughTheThreeModes) {
    open("MainMenu");
    std::vector<SelectorState> states;
    for (const char* arrow : {"ModeUp", "ModeUp", "ModeDown", "ModeDown"}) {
        fixture.click(arrow);
        states.push_back(mode());
    }
    EXPECT_THAT(
        states,
        ElementsAre(SelectorState{"CITIT", 1, true, true}, SelectorState{"AMBELE", 2, true, false},
                    SelectorState{"CITIT", 1, true, true}, SelectorState{"ASCULTAT", 0, false, true}));
}

TEST_F(SetUpMenu, AStepPastEitherEndIsIgnored) {
    open("MainMenu");
    ModeController& selector = *fixture.object("Mode").getComponent<ModeController>();
    selector.DownDif();
    EXPECT_EQ(mode(), (SelectorState{"ASCULTAT", 0, false, true}));
    selector.UpDif();
    selector.UpDif();
    selector.UpDif();
    EXPECT_EQ(selector.index, 2);
    EXPECT_EQ(mode(), (SelectorState{"AMBELE", 2, true, false}));
}

TEST_F(SetUpMenu, ACategorySwitchedOffAndOnComesBackWithANewScoreAfterTheOneThatTookItsPlace) {
    open("MainMenu");
    LoadingData::categorii.find("Numere")->maxim = 4;
    clickAndSettle("ToggleNumere");
    clickAndSettle("ToggleOre");
    clickAndSettle("ToggleNumere");
    EXPECT_THAT(categoryKeys(), ElementsAre("Ore", "Numere"));
    EXPECT_EQ(LoadingData::categorii.find("Numere")->maxim, 0);
}

TEST_F(SetUpMenu, SwitchedBackOnBeforeItHasClosedTheRowStaysOpen) {
    open("MainMenu");
    clickAndSettle("ToggleBani");
    fixture.click("ToggleBani");
    fixture.advance(0.1);
    fixture.click("ToggleBani");
    fixture.advance(kTransitionSeconds);
    EXPECT_TRUE(shown("MiddleBani"));
    EXPECT_EQ(fixture.scale("MiddleBani"), (Vec3{1, 1, 1}));
    EXPECT_EQ(fixture.scale("PanelBani"), (Vec3{0, 0, 0}));
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Bani"));
}

TEST_F(SetUpMenu, TheNoticeSetsItsTextsEachTimeItIsShown) {
    open("MainMenu");
    clickAndSettle("ToggleNumere");
    clickAndSettle("Start");
    fixture.object("ProblemMsg").getComponent<Label>()->text = "";
    clickAndSettle("ProblemClose");
    ASSERT_FALSE(shown("Problem"));
    clickAndSettle("Start");
    EXPECT_EQ(fixture.text("ProblemMsg"), "Trebuie s\u0103 selectezi cel pu\u021Bin o categorie.");
    EXPECT_EQ(fixture.text("ProblemBtn"), "Am \u00EEn\u021Beles");
}

}  // namespace
}  // namespace numerale
