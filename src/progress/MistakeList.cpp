#include "progress/MistakeList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

// Shows `text` on the label of `object`, which becomes as high as its lines, up to `most`; gives that height.
float showInLines(const ObjectRef& object, std::string text, float most) {
    Label* label = object.getComponent<Label>();
    if (label == nullptr) return 0;
    label->text = std::move(text);
    const float height = std::min(most, std::ceil(label->preferredSize().height));
    object.setSize({object.layout().sizeDelta.x, height});
    return height;
}

// What a row says the learner gave.
std::string givenText(const MissedItem& missed) {
    if (missed.given.empty()) return std::string(MistakeList::kNothingGiven);
    return std::string(MistakeList::kGivenCaption) + NumberFormat::groupDigits(missed.given);
}

}  // namespace

void MistakeList::show(std::span<const MissedItem> missed) {
    missed_.assign(missed.begin(), missed.end());
    const auto rowCount = std::min(missed_.size(), static_cast<size_t>(kRowsPerPage));
    while (made_.size() < rowCount) made_.push_back(engine().instantiate(rowTemplate, rows));
    rows.setActive(!missed_.empty());
    none.setActive(missed_.empty());
    pager.setActive(pageCount() > 1);
    showPage(0);
}

void MistakeList::NextPage() { showPage(std::min(page_ + 1, pageCount() - 1)); }

void MistakeList::PreviousPage() { showPage(std::max(page_ - 1, 0)); }

int32_t MistakeList::pageCount() const {
    return std::max(1, static_cast<int32_t>((missed_.size() + kRowsPerPage - 1) / kRowsPerPage));
}

void MistakeList::showPage(int32_t page) {
    page_ = page;
    const auto first = static_cast<size_t>(page) * kRowsPerPage;
    for (size_t i = 0; i < made_.size(); ++i) {
        const bool filled = first + i < missed_.size();
        made_[i].setActive(filled);
        if (filled) fillRow(made_[i], missed_[first + i]);
    }
    previousPage.setActive(page > 0);
    nextPage.setActive(page + 1 < pageCount());
    if (Label* number = pageNumber.get()) {
        number->text = "Pagina " + std::to_string(page + 1) + " din " + std::to_string(pageCount());
    }
}

void MistakeList::fillRow(const ObjectRef& row, const MissedItem& missed) {
    if (Label* written = row.child("Written").getComponent<Label>())
        written->text = missed.item.writtenShown();
    const float words =
        showInLines(row.child("Words"), NumberFormat::groupDigits(missed.item.words), kMostWordsHeight);
    const float given = showInLines(row.child("Given"), givenText(missed), kMostGivenHeight);
    row.setSize(
        {row.layout().sizeDelta.x, kHighestRow - kMostWordsHeight - kMostGivenHeight + words + given});
}

void MistakeList::remapReferences(ReferenceRemap& remap) {
    remap(rowTemplate);
    remap(rows);
    remap(none);
    remap(pager);
    remap(previousPage);
    remap(nextPage);
    remap(pageNumber);
    remap(made_);
}

}  // namespace numerale
