#include "progress/ProgressView.h"

#include <algorithm>
#include <utility>

#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/widgets/Accessible.h"
#include "progress/HistoryKeeper.h"

namespace numerale {
namespace {

std::string dueText(const Catalog& texts, int32_t due) {
    if (due <= 0) return std::string(texts.text(ProgressView::kNothingDue));
    return texts.counted("progress.due", due);
}

// Each column is labelled with its day, oldest first as the chart draws them.
BarChart::AxisLabelX dayLabels(const Catalog& texts, std::vector<int32_t> days) {
    return [&texts, days = std::move(days)](int32_t listIndex) {
        return listIndex >= 0 && static_cast<size_t>(listIndex) < days.size()
                   ? CalendarDay::dayAndMonth(days[static_cast<size_t>(listIndex)], texts)
                   : std::string();
    };
}

void setText(const ObjectRef& object, std::string text) {
    if (Label* label = object.getComponent<Label>()) label->text = std::move(text);
}

}  // namespace

void ProgressView::start() {
    while (made_.size() < static_cast<size_t>(kDaysPerPage))
        made_.push_back(engine().instantiate(dayRowTemplate, dayRows));
    show();
}

// The day is the device's, as on the first screen, so that both count the same items due.
void ProgressView::show() {
    if (Label* shown = dueLine.get())
        shown->text = dueText(engine().texts(), practice_->history.reviews().dueCount(
                                                    HistoryKeeper::reviewDay(practice_->history, engine())));
    categories_.clear();
    for (const Category& category : Categories::all()) {
        if (!practice_->history.practice().figuresOf(category.key).empty())
            categories_.emplace_back(category.key);
    }
    practised.setActive(!categories_.empty());
    none.setActive(categories_.empty());
    previousCategory.setActive(categories_.size() > 1);
    nextCategory.setActive(categories_.size() > 1);
    if (!categories_.empty()) showCategory(0);
}

void ProgressView::showNextCategory() {
    if (!categories_.empty()) showCategory((shown_ + 1) % categories_.size());
}

void ProgressView::showPreviousCategory() {
    if (!categories_.empty()) showCategory((shown_ + categories_.size() - 1) % categories_.size());
}

void ProgressView::showNextPage() {
    pages_.next();
    showPage();
}

void ProgressView::showPreviousPage() {
    pages_.previous();
    showPage();
}

std::string ProgressView::shownCategory() const {
    return categories_.empty() ? std::string() : categories_[shown_];
}

void ProgressView::showCategory(size_t index) {
    shown_ = index;
    const std::string& key = categories_[index];
    if (Label* name = categoryName.get())
        name->text = std::string(Categories::shownName(key, engine().texts()));

    const std::vector<DayFigure> figures = practice_->history.practice().figuresOf(key);
    std::vector<int32_t> shares;
    std::vector<int32_t> days;
    for (const DayFigure& figure : figures) {
        shares.push_back(figure.firstTryPercent);
        days.push_back(figure.day);
    }
    if (BarChart* chart = graph.get()) {
        chart->draw(std::move(shares), nullptr, -1, dayLabels(engine().texts(), std::move(days)),
                    BarChart::percentLabels(engine().numberFormat()));
    }

    newestFirst_.assign(figures.rbegin(), figures.rend());
    pages_.reset(newestFirst_.size());
    pager.setActive(pages_.pageCount() > 1);
    showPage();
}

void ProgressView::showPage() {
    pages_.fillRows(made_, newestFirst_,
                    [this](const ObjectRef& row, const DayFigure& item) { fillRow(row, item); });
    pages_.showOn(previousPage, nextPage, pageNumber.get());
}

// The row's columns are short; screen readers read the day whole.
void ProgressView::fillRow(const ObjectRef& row, const DayFigure& figure) {
    const Catalog& texts = engine().texts();
    const std::string date = CalendarDay::written(figure.day, texts);
    const std::string share = std::to_string(figure.firstTryPercent) + "%";
    setText(row.child("Date"), date);
    setText(row.child("Answered"), NumberFormat::groupDigits(std::to_string(figure.answered)));
    setText(row.child("FirstTry"), share);
    if (Accessible* named = row.getComponent<Accessible>()) {
        named->name = texts.counted("progress.dayRow", figure.answered, {date, share});
    }
}

void ProgressView::remapReferences(ReferenceRemap& remap) {
    remap(dueLine);
    remap(practised);
    remap(none);
    remap(categoryName);
    remap(previousCategory);
    remap(nextCategory);
    remap(graph);
    remap(dayRowTemplate);
    remap(dayRows);
    remap(pager);
    remap(previousPage);
    remap(nextPage);
    remap(pageNumber);
    remap(made_);
}

}  // namespace numerale
