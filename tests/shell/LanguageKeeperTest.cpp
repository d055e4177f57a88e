#include <gtest/gtest.h>

#include <string>

#include "activities/WritingActivity.h"
#include "content/CategoryKeys.h"
#include "platform/text/Catalog.h"
#include "progress/LivesController.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/LanguageKeeper.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

class LanguageKeeping : public ::testing::Test {
  protected:
    WritingActivity& writing() {
        return *app.engine().find("WritingActivity").getComponent<WritingActivity>();
    }
    void type(const std::string& text) {
        for (const char c : text) app.tap("Key " + std::string(1, c));
    }

    AppSession app{11};
};

// Without a choice the browser's languages decide: Romanian for a reader of any Romanian, else English;
// a choice made on the device holds whatever the browser reads.
TEST_F(LanguageKeeping, TheAppOpensInTheLanguageChosenElseInTheOneTheBrowserReads) {
    const struct {
        std::vector<std::string> browser;
        std::string chosen;
        std::string_view subtitle;
    } cases[] = {
        {{"en-GB", "ro"}, "", "Exersează numeralele în limba română"},
        {{"de-DE", "en-US"}, "", "Practise Romanian numerals"},
        {{"ro-RO"}, "en", "Practise Romanian numerals"},
    };
    for (const auto& each : cases) {
        AppSession session{3};
        session.fixture().device().setPreferredLanguages(each.browser);
        if (!each.chosen.empty())
            session.fixture().preferenceStore().setRaw(LanguageKeeper::kStoreKey, each.chosen);
        session.open();
        EXPECT_EQ(session.fixture().text("Subtitle"), each.subtitle) << each.chosen;
        EXPECT_EQ(session.fixture().device().shownLanguage(), session.engine().texts().code());
    }
}

// Settings' "Limba / Language" turns the interface to English at once, kept on the device, the panel still
// open; again, and it is Romanian once more.
TEST_F(LanguageKeeping, TheSettingsTurnTheFirstScreenToTheNextLanguageAndStayOpen) {
    app.open();
    app.tapAndSettle("Settings");
    app.tap("Language");
    app.wait(1.0);
    EXPECT_EQ(app.screen(), AppScreens::kFirst);
    EXPECT_EQ(app.fixture().text("Subtitle"), "Practise Romanian numerals");
    EXPECT_EQ(app.fixture().text("SettingsTitle"), "Settings");
    EXPECT_EQ(app.fixture().text("LanguageCaption"), "Limba / Language");
    EXPECT_EQ(app.engine().find("Canvas").child("SettingsPanel").scale().x, 1.0f) << "the settings stay open";
    EXPECT_EQ(app.fixture().preferenceStore().read(LanguageKeeper::kStoreKey), "en");
    EXPECT_EQ(app.fixture().device().shownLanguage(), "en");

    app.tap("Language");
    app.wait(1.0);
    EXPECT_EQ(app.fixture().text("Subtitle"), "Exersează numeralele în limba română");
    EXPECT_EQ(app.fixture().preferenceStore().read(LanguageKeeper::kStoreKey), "ro");
}

// In the middle of a level the top bar's language button redraws the activity in English: the same item is
// asked, with the lives and the score it had, and the level goes on.
TEST_F(LanguageKeeping, ALevelInTheMiddleGoesOnInTheNewLanguageWithItsItemLivesAndScore) {
    app.open();
    app.tapAndSettle("Scrie");
    app.slide(app.engine().find("LivesRow").child("Slider"), 3);
    app.slide(app.engine().find("ExercisesRow").child("Slider"),
              static_cast<float>(ScreenLoader::placeOfLevelLength(kWithoutEnd)));
    app.tapAndSettle("Start");
    type(writing().turn.item.written);
    app.tap("Check");
    app.wait(1.0);
    type(writing().turn.item.written + "9");  // wrong: a life goes, and the item no longer scores
    app.tap("Check");
    app.wait(1.0);
    const std::string asked = writing().turn.item.written;
    const CategoryScore before = *app.practice.scores.find(CategoryKeys::numere);
    ASSERT_EQ(app.engine().find("Lives").getComponent<LivesController>()->lastFullHeart, 1);

    app.tap("Language");
    app.wait(1.0);
    EXPECT_EQ(app.screen(), ScreenNames::writing);
    EXPECT_EQ(app.fixture().text("ScreenTitle"), "Write the answer");
    EXPECT_EQ(writing().turn.item.written, asked);
    EXPECT_EQ(app.engine().find("Lives").getComponent<LivesController>()->lastFullHeart, 1);
    const CategoryScore after = *app.practice.scores.find(CategoryKeys::numere);
    EXPECT_EQ(after.rightFirstTry, before.rightFirstTry);
    EXPECT_EQ(after.presented, before.presented);

    type(asked);
    app.tap("Check");
    app.wait(1.0);
    EXPECT_EQ(app.practice.scores.find(CategoryKeys::numere)->rightFirstTry, before.rightFirstTry)
        << "the item asked again scores as it did: not at all";
    EXPECT_EQ(app.practice.scores.find(CategoryKeys::numere)->presented, before.presented + 1);
}

}  // namespace
}  // namespace numerale
