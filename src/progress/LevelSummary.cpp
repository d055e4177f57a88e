/*
 * Fills the end-of-level panel from the shared Practice: times, a row per practised category, the
 * missed items, and then a request to store the answers. The rows are kept in categoryRows_, and
 * rowPages_ decides which of them are visible; the page buttons move that cursor and redraw.
 * Restarting or drilling changes the Practice first and then loads the current screen again.
 */
#include "progress/LevelSummary.h"

#include "content/Categories.h"
#include "content/FirstTryPercentage.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "progress/HistoryKeeper.h"
#include "progress/SummaryRow.h"

namespace numerale {
namespace {

// Adds to the text a label already has, so its caption stays in front; a label that is not set is
// skipped.
void append(const ComponentRef<Label>& label, const std::string& text) {
    if (Label* shown = label.get()) shown->text += text;
}

// Minutes in full, with two digits at least: 6125 s reads 102:05, not 02:05.
std::string minutesOf(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    // Two digits would lose the hundreds, so from 100 minutes on the number is written in full.
    return minutes < 100 ? NumberFormat::lastTwoDigits(minutes) : std::to_string(minutes);
}

}  // namespace

void LevelSummary::show() {
    if (built_) return;
    // Raised before any text is appended, since a second pass would double the labels and rows.
    built_ = true;
    engine().log().log("You lost");
    appendTimes();
    engine().tweens().scale(*this, panel, {1.25f, 1.25f, 1.0f}, kGrowSeconds);
    appendCategoryRows();
    showMistakes();
    // This save tells the learner of a failure, unlike the ones made on pause and quit. A screen
    // without a keeper stores nothing from here.
    if (HistoryKeeper* keeper = HistoryKeeper::of(engine())) keeper->saveLevel();
}

void LevelSummary::appendTimes() {
    // A level resumed after a reload counts the time it was played before.
    const int32_t seconds =
        NumberFormat::roundHalfEven(engine().timeSinceLevelLoad() + practice_->levelSecondsBefore);
    // For 125 seconds this adds "02:05": 125 / 60 is 2 and 125 % 60 is 5.
    append(totalTime, minutesOf(seconds) + ":" + NumberFormat::lastTwoDigits(seconds % 60));
    append(itemCount, NumberFormat::groupDigits(std::to_string(practice_->itemsPresented)));
    // With no item there is no time per item to speak of: 0 rather than an infinite or undefined average.
    const float average = practice_->itemsPresented > 0
                              ? static_cast<float>(seconds) / static_cast<float>(practice_->itemsPresented)
                              : 0.0f;
    // Written with the decimal separator of the interface's language ("8,50", "8.50").
    NumberFormat inLanguage = engine().numberFormat();
    // Changed on a local copy, so the engine's own number format keeps its separator.
    inLanguage.decimalSeparator = engine().texts().text("number.decimalSeparator");
    append(averageTime, engine().texts().format("summary.seconds", {inLanguage.fixed2(average)}));
}

void LevelSummary::appendCategoryRows() {
    // Without a template there are no rows, and the pager is left as the screen set it.
    if (rowTemplates.empty()) return;
    size_t count = 0;
    for (const std::string& key : practice_->scores.keys()) {
        const CategoryScore* score = practice_->scores.find(key);
        if (score == nullptr || score->presented <= 0) continue;
        // Rows alternate between templates 0 and 1. The second remainder keeps the index at 0 when
        // there is a single template, and a third template would not be used.
        const ObjectRef row = engine().instantiate(rowTemplates[count % 2 % rowTemplates.size()], rows);
        row.setScale({1, 1, 1});
        if (SummaryRow* stars = row.getComponent<SummaryRow>()) {
            stars->appendText(std::string(Categories::briefName(key, engine().texts())) + ": ");
            stars->appendText(NumberFormat::groupDigits(std::to_string(score->rightFirstTry) + "/" +
                                                        std::to_string(score->presented)));
            const int32_t starCount = starsFor(firstTryPercentage(*score));
            // With no star earned the row keeps its stars as the template has them.
            if (starCount > 0) stars->fillStars(starCount);
        }
        ++count;
        // Kept in the order shown, because paging picks rows by their index here.
        categoryRows_.push_back(row);
        engine().log().log(key);
    }
    // Paging is worked out once all rows exist, as it depends on their number. The pager's height
    // goes in too, since the pager takes its space from the same room.
    rowPages_.fitRows(categoryRows_.size(), rowsRoom, rowPitch, pagerHeight);
    pager.setActive(rowPages_.pageCount() > 1);
    showRowsPage();
}

void LevelSummary::showPreviousPage() {
    rowPages_.previous();
    showRowsPage();
}

void LevelSummary::showNextPage() {
    rowPages_.next();
    showRowsPage();
}

void LevelSummary::showRowsPage() {
    // Every row is set, not just the new page's, so those of the page before are hidden.
    for (size_t i = 0; i < categoryRows_.size(); ++i)
        categoryRows_[i].setActive(rowPages_.shows(i, categoryRows_.size()));
    // The buttons and the page number follow the same cursor as the rows, so they are updated
    // together.
    rowPages_.showOn(previousPage, nextPage, pageNumber.get());
}

void LevelSummary::showMistakes() {
    // Set either way, so a button left visible in the scene is hidden when nothing was missed.
    drillButton.setActive(!practice_->missed.empty());
    if (MistakeList* list = mistakes.get()) list->show(practice_->missed.items());
}

// A new level of the same categories: its summary covers that level, like its time and item count.
void LevelSummary::restart() {
    practice_->startLevel();
    engine().loadScreen(engine().currentScreenIndex());
}

void LevelSummary::drillMistakes() {
    if (practice_->missed.empty()) return;
    // The missed items are taken before restart begins a new level on the same Practice. The drill
    // is set before the screen loads.
    practice_->drill = inNewOrder(engine().random(), practice_->missed.items());
    restart();
}

int32_t LevelSummary::starsFor(int32_t percentage) {
    if (percentage <= 32) return 0;
    // The limits belong to the lower step: 66 gives one star, 67 gives two.
    if (percentage <= 66) return 1;
    if (percentage <= 89) return 2;
    return 3;
}

void LevelSummary::remapReferences(ReferenceRemap& remap) {
    remap(panel);
    remap(rowTemplates);
    remap(rows);
    remap(totalTime);
    remap(itemCount);
    remap(averageTime);
    remap(mistakes);
    remap(drillButton);
    remap(pager);
    remap(previousPage);
    remap(nextPage);
    remap(pageNumber);
    // The rows made while the summary was built are references too, and paging goes on using them.
    remap(categoryRows_);
}

}  // namespace numerale
