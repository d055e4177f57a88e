#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/Practice.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Label.h"
#include "progress/BarChart.h"
#include "progress/HistoryFiles.h"
#include "progress/ProgressView.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

constexpr int32_t kToday = HeadlessDeviceState::kDefaultToday;  // 25 December 2026

// The progress screen of the real app, opened from the first screen over a history stored on the device.
class ProgressScreen : public ::testing::Test {
  protected:
    // `answers` in `category`, the first `right` of them right at the first try, on `day`.
    void practise(std::string_view category, int32_t day, int32_t answers, int32_t right) {
        for (int32_t i = 0; i < answers; ++i) {
            const std::string value = std::to_string(day * 100 + i);
            ASSERT_TRUE(stored.recordAnswer(category, {value, "Numărul " + value, value}, i < right, day));
        }
    }
    void openProgress() {
        app.fixture().preferenceStore().setRaw(LearningHistory::kStoreKey, stored.serialize());
        app.open();
        app.tapAndSettle("Progres");
        ASSERT_EQ(app.screen(), ScreenNames::progress);
    }

    std::string text(std::string_view name) { return app.fixture().text(name); }
    const BarChart& chart() { return *app.engine().find("Chart").getComponent<BarChart>(); }
    // The rows shown in the list of days: each row's columns, and what screen readers say of it.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (const ObjectRef& row : app.engine().find("Days").children()) {
            if (!row.activeSelf()) continue;
            std::string columns;
            for (const char* column : {"Date", "Answered", "FirstTry"})
                columns += row.child(column).getComponent<Label>()->text + "|";
            shown.push_back(columns);
        }
        return shown;
    }
    std::string spokenRow(size_t index) {
        return app.engine().find("Days").children().at(index).getComponent<Accessible>()->name;
    }

    LearningHistory stored;
    AppSession app{11};
    Practice& practice = app.practice;
};

TEST_F(ProgressScreen, ShowsEachCategoryPractisedDayByDayAndTheItemsDueToday) {
    practise("Numere", kToday - 3, 2, 1);  // its item missed is due two days ago, still due
    practise("Numere", kToday - 1, 20, 20);
    practise("Ore", kToday, 1, 0);  // due tomorrow
    openProgress();

    EXPECT_EQ(text("DueLine"), "De recapitulat azi: 1 exercițiu");
    EXPECT_EQ(text("CategoryName"), "Numere");
    EXPECT_THAT(chart().values, ElementsAre(50, 100));
    EXPECT_EQ(chart().labelOfValue(0), "22.12");
    EXPECT_THAT(rows(), ElementsAre("24 decembrie 2026|20|100%|", "22 decembrie 2026|2|50%|"));
    EXPECT_EQ(spokenRow(0), "24 decembrie 2026: 20 de răspunsuri, 100% corecte din prima încercare");
    EXPECT_FALSE(app.drawn("Pages")) << "a single page of days";

    app.tap("NextCategory");
    EXPECT_EQ(text("CategoryName"), "Ore");
    EXPECT_THAT(chart().values, ElementsAre(0));
    EXPECT_THAT(rows(), ElementsAre("25 decembrie 2026|1|0%|"));
    app.tap("NextCategory");
    EXPECT_EQ(text("CategoryName"), "Numere") << "round the categories practised";
    app.tap("PreviousCategory");
    EXPECT_EQ(text("CategoryName"), "Ore");

    app.tapAndSettle("Back");
    EXPECT_EQ(app.screen(), AppScreens::kFirst);
    EXPECT_EQ(app.engine().log().errorCount(), 0u);
}

TEST_F(ProgressScreen, FourteenDaysFillTwoPagesOfTheListNewestFirstAndOneChart) {
    for (int32_t day = kToday - 13; day <= kToday; ++day)
        practise("Fractii", day, 1 + (day - kToday + 13), 1);
    openProgress();

    EXPECT_EQ(text("CategoryName"), "Fracții");
    EXPECT_FALSE(app.drawn("NextCategory")) << "one category practised: nowhere to go round";
    EXPECT_EQ(chart().values.size(), 14u);
    EXPECT_EQ(chart().values.back(), 7) << "1 of 14 right at the first try";
    ASSERT_EQ(rows().size(), 7u);
    EXPECT_EQ(rows().front(), "25 decembrie 2026|14|7%|");
    EXPECT_EQ(rows().back(), "19 decembrie 2026|8|12%|") << "12,5 rounded half to even";
    EXPECT_EQ(text("PageNumber"), "Pagina 1 din 2");
    EXPECT_FALSE(app.drawn("PreviousPage"));

    app.tap("NextPage");
    ASSERT_EQ(rows().size(), 7u);
    EXPECT_EQ(rows().front(), "18 decembrie 2026|7|14%|");
    EXPECT_EQ(rows().back(), "12 decembrie 2026|1|100%|");
    EXPECT_EQ(text("PageNumber"), "Pagina 2 din 2");
    EXPECT_FALSE(app.drawn("NextPage"));
    app.tap("PreviousPage");
    EXPECT_EQ(rows().front(), "25 decembrie 2026|14|7%|");
}

TEST_F(ProgressScreen, WithNothingPractisedSaysSoInPlaceOfTheChart) {
    openProgress();
    EXPECT_TRUE(app.drawn("NothingPractised"));
    EXPECT_FALSE(app.drawn("Chart"));
    EXPECT_EQ(text("DueLine"), Languages::romanian().text(ProgressView::kNothingDue));
    EXPECT_EQ(app.engine().log().errorCount(), 0u);
}

// The history saved as a file is the text the app stores, unstored answers and all; a file of another device
// is taken in (its days beside these, each counted once), shown at once and stored; a file that is no history
// of this version changes nothing and says why.
TEST_F(ProgressScreen, SavesTheHistoryAsAFileAndTakesInOneOfAnotherDevice) {
    practise("Numere", kToday - 1, 4, 3);
    openProgress();
    app.tap("OpenHistoryFiles");
    app.tap("SaveHistory");
    HeadlessDeviceState& device = app.fixture().device();
    ASSERT_EQ(device.offeredFiles().size(), 1u);
    EXPECT_EQ(device.offeredFiles()[0].name, "numerale-istoric-2026-12-25.txt");
    EXPECT_EQ(device.offeredFiles()[0].text, stored.serialize());
    EXPECT_EQ(text("HistoryFilesStatus"),
              "Istoricul este salvat în fișierul „numerale-istoric-2026-12-25.txt”.");

    app.tap("LoadHistory");
    ASSERT_EQ(device.fileRequests().size(), 1u);
    EXPECT_EQ(device.fileRequests()[0].receiver, HistoryFiles::kObjectName);
    EXPECT_EQ(device.fileRequests()[0].mostBytes, LearningHistory::kLongestSavedBytes);
    const std::string stale = *app.fixture().preferenceStore().raw(LearningHistory::kStoreKey);
    for (const auto& [method, given, said] :
         std::vector<std::tuple<std::string, std::string, std::string_view>>{
             {"FileRefused", "too long", Languages::romanian().text(HistoryFiles::kTooLong)},
             {"FileRefused", "not text", Languages::romanian().text(HistoryFiles::kNotAHistory)},
             {"FileChosen", "lista de cumpărături\n", Languages::romanian().text(HistoryFiles::kNotAHistory)},
             {"FileChosen", "numerale-history 2\nzi\t1\n", Languages::romanian().text(HistoryFiles::kNewer)},
         }) {
        app.send(HistoryFiles::kObjectName, method, given);
        app.frame();
        EXPECT_EQ(text("HistoryFilesStatus"), said) << given;
    }
    EXPECT_EQ(*app.fixture().preferenceStore().raw(LearningHistory::kStoreKey), stale) << "nothing changed";

    LearningHistory other;
    for (int32_t i = 0; i < 3; ++i)
        other.recordAnswer("Ore", {"08:00", "Ora opt", "ora 8"}, i > 0, kToday - 2);
    const std::string otherFile = "\xEF\xBB\xBF" + other.serialize();  // as an editor may save it
    for (int times = 0; times < 2; ++times) {
        app.send(HistoryFiles::kObjectName, "FileChosen", otherFile);
        app.frame();
        EXPECT_EQ(text("HistoryFilesStatus"), Languages::romanian().text(HistoryFiles::kTakenIn));
    }
    EXPECT_EQ(app.engine().find("Progress").getComponent<ProgressView>()->categories(),
              (std::vector<std::string>{"Numere", "Ore"}))
        << "shown at once";
    LearningHistory both = stored;
    both.takeIn(other);
    EXPECT_EQ(*app.fixture().preferenceStore().raw(LearningHistory::kStoreKey), both.serialize())
        << "stored, each day once however often it is taken in";
}

}  // namespace
}  // namespace numerale
