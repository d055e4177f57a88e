#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "progress/LevelSummary.h"
#include "progress/LivesController.h"
#include "screens/MainMenuScreen.h"
#include "screens/Theme.h"
#include "support/ActivityScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

// Twelve categories: the table's rows and, after them, rows like its first, each of a key and name of its
// own (a key that no catalog names is shown as it is), so that the screens hold more categories than the
// table has.
const std::vector<Category>& twelveCategories() {
    static const std::array<std::string, 12 - Categories::kCount> kKeys = [] {
        std::array<std::string, 12 - Categories::kCount> keys;
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = "Categoria" + std::to_string(i + 1);
        return keys;
    }();
    static const std::vector<Category> kRows = [] {
        std::vector<Category> rows(Categories::all().begin(), Categories::all().end());
        for (const std::string& key : kKeys) {
            Category row = Categories::all()[0];
            row.key = key;  // no catalog names it: its key is its name
            rows.push_back(row);
        }
        return rows;
    }();
    return kRows;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
           b.y < a.y + a.height - 0.5f;
}

class ManyCategories : public ::testing::Test {
  protected:
    void SetUp() override { fixture.engine().setScreenSize(Theme::kStage); }

    // Where `object` was drawn in the last frame, until the next; none when it was not.
    const SnapshotNode* drawn(const ObjectRef& object) {
        return fixture.engine().snapshot().find(object.id());
    }

    // Each page in turn from the first, `onPage` called on each, through `nextPage` while it is drawn.
    template <typename OnPage>
    int turnPages(const ObjectRef& nextPage, OnPage onPage) {
        int pages = 1;
        for (onPage(); drawn(nextPage) != nullptr && pages < 20; ++pages) {
            fixture.click(nextPage);
            fixture.step();
            onPage();
        }
        return pages;
    }

    Practice practice;
    EngineFixture fixture;
};

// Every category's row is drawn on a page of its own list, on the screen and clear of the way to the other
// pages, at the phone's 360 × 640.
TEST_F(ManyCategories, TheSetUpShowsEveryRowOnAPageOfItsList) {
    fixture.show("MainMenu",
                 [this](Engine& engine) { buildMainMenuScreen(engine, practice, twelveCategories()); });
    fixture.step(2);
    const Rect stage{0, 0, Theme::kStage.x, Theme::kStage.y};
    std::set<std::string> seen;
    const int pages = turnPages(fixture.object("NextPage"), [&] {
        const SnapshotNode* pager = drawn(fixture.object("Pages"));
        ASSERT_NE(pager, nullptr) << "twelve rows do not fit on one page";
        for (const Category& category : twelveCategories()) {
            const SnapshotNode* row = drawn(fixture.engine().find(category.key));
            if (row == nullptr) continue;
            seen.insert(std::string(category.key));
            EXPECT_TRUE(inside(row->bounds, stage)) << category.key;
            EXPECT_FALSE(overlap(row->bounds, pager->bounds)) << category.key;
        }
    });
    EXPECT_GT(pages, 1);
    EXPECT_EQ(seen.size(), twelveCategories().size());
}

TEST_F(ManyCategories, TheSummaryShowsEveryRowOnAPageOfItsList) {
    for (const Category& category : twelveCategories())
        practice.scores.add(category.key, CategoryScore(1, 1));
    practice.itemsPresented = 12;
    practice.lives = 1;
    fixture.show("intelege", [this](Engine& engine) { buildLivesAndSummaryScreen(engine, practice); });
    fixture.step();
    fixture.object("Lives").getComponent<LivesController>()->loseLife();
    fixture.advance(LevelSummary::kGrowSeconds + 0.1);
    const LevelSummary& summary = *fixture.object("Stats").getComponent<LevelSummary>();
    std::set<std::string> seen;
    const int pages = turnPages(summary.nextPage, [&] {
        const SnapshotNode* card = drawn(fixture.object("SummaryCard"));
        ASSERT_NE(card, nullptr);
        const SnapshotNode* pager = drawn(summary.pager);
        ASSERT_NE(pager, nullptr) << "twelve rows do not fit on one page";
        EXPECT_TRUE(inside(pager->bounds, card->bounds));
        for (const ObjectRef& row : summary.rows.children()) {
            const SnapshotNode* shown = drawn(row);
            if (shown == nullptr) continue;
            seen.insert(row.child("RowTitle").getComponent<Label>()->text);
            EXPECT_TRUE(inside(shown->bounds, card->bounds)) << row.name();
            EXPECT_FALSE(overlap(shown->bounds, pager->bounds)) << row.name();
        }
    });
    EXPECT_GT(pages, 1);
    EXPECT_EQ(seen.size(), twelveCategories().size());
}

}  // namespace
}  // namespace numerale
