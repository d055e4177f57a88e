#include "progress/MistakeList.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

void setText(const ObjectRef& row, std::string_view name, std::string text) {
    if (Label* label = row.child(name).getComponent<Label>()) label->text = std::move(text);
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

std::string MistakeList::givenText(const MissedItem& missed) {
    if (missed.given.empty()) return std::string(kNothingGiven);
    return std::string(kGivenCaption) + NumberFormat::groupDigits(missed.given);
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
    setText(row, "Written", missed.item.writtenShown());
    setText(row, "Words", NumberFormat::groupDigits(missed.item.words));
    setText(row, "Given", givenText(missed));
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
