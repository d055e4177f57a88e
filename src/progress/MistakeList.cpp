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
    pages_.reset(missed_.size());
    pager.setActive(pageCount() > 1);
    showPage();
}

void MistakeList::NextPage() {
    pages_.next();
    showPage();
}

void MistakeList::PreviousPage() {
    pages_.previous();
    showPage();
}

void MistakeList::showPage() {
    pages_.fillRows(made_, missed_,
                    [this](const ObjectRef& row, const MissedItem& item) { fillRow(row, item); });
    pages_.showOn(previousPage, nextPage, pageNumber.get());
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
