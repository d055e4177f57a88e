#include "progress/MistakeList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/VerticalLayout.h"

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
std::string givenText(const Catalog& texts, const MissedItem& missed) {
    if (missed.given.empty()) return std::string(texts.text(MistakeList::kNothingGiven));
    return texts.format(MistakeList::kGivenCaption, {NumberFormat::groupDigits(missed.given)});
}

}  // namespace

void MistakeList::show(std::span<const MissedItem> missed) {
    missed_.assign(missed.begin(), missed.end());
    rows.setActive(!missed_.empty());
    none.setActive(missed_.empty());
    if (!missed_.empty() && made_.empty()) made_.push_back(engine().instantiate(rowTemplate, rows));
    std::vector<size_t> starts = missed_.empty() ? std::vector<size_t>{0} : pageStarts(made_.front());
    size_t fullest = 0;
    for (size_t page = 0; page < starts.size(); ++page)
        fullest =
            std::max(fullest, (page + 1 < starts.size() ? starts[page + 1] : missed_.size()) - starts[page]);
    while (made_.size() < fullest) made_.push_back(engine().instantiate(rowTemplate, rows));
    pages_.resetToPages(std::move(starts));
    pager.setActive(pageCount() > 1);
    showPage();
}

std::vector<size_t> MistakeList::pageStarts(const ObjectRef& measuring) {
    const VerticalLayout* layout = rows.getComponent<VerticalLayout>();
    const float spacing = layout != nullptr ? layout->spacing : 0.0f;
    const float room = rows.resolvedSize().y;
    std::vector<size_t> starts{0};
    float used = 0;
    for (size_t i = 0; i < missed_.size(); ++i) {
        const float height = fillRow(measuring, missed_[i]);
        const bool fits = i == starts.back() || used + spacing + height <= room;
        if (!fits) {
            starts.push_back(i);
            used = 0;
        }
        used += (used > 0 ? spacing : 0.0f) + height;
    }
    return starts;
}

void MistakeList::showNextPage() {
    pages_.next();
    showPage();
}

void MistakeList::showPreviousPage() {
    pages_.previous();
    showPage();
}

void MistakeList::showPage() {
    pages_.fillRows(made_, missed_,
                    [this](const ObjectRef& row, const MissedItem& item) { fillRow(row, item); });
    pages_.showOn(previousPage, nextPage, pageNumber.get());
}

float MistakeList::fillRow(const ObjectRef& row, const MissedItem& missed) {
    if (Label* written = row.child("Written").getComponent<Label>())
        written->text = missed.item.writtenShown();
    const float words =
        showInLines(row.child("Words"), NumberFormat::groupDigits(missed.item.words), kMostWordsHeight);
    const float given =
        showInLines(row.child("Given"), givenText(engine().texts(), missed), kMostGivenHeight);
    const float height = kHighestRow - kMostWordsHeight - kMostGivenHeight + words + given;
    row.setSize({row.layout().sizeDelta.x, height});
    return height;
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
