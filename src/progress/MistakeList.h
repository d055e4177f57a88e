#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/MissedItems.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/PageCursor.h"

namespace numerale {

// The summary's list of the items missed in the level, a page at a time, each page as many rows as its list
// holds: each row the item's written form, its words and what the learner gave, the row as high as its
// texts (at least kRowsPerPage of the highest rows fit). "Înapoi" and "Înainte" turn the pages, each shown
// only where there is a page on its side; with a single page there is no way to turn. The rows are made once
// and refilled for each page, so that a long list costs the screen no more objects than its fullest page.
// With no missed item the list is hidden and a line says so instead.
class MistakeList : public ComponentOf<MistakeList> {
  public:
    static constexpr int32_t kRowsPerPage = 3;
    // A row, in its own units: its padding above and below, the space between its texts, the height of the
    // written form's line, and the most that the words (three lines) and what was given (two) may take;
    // below that, each is as high as its lines.
    static constexpr float kRowPadding = 6;
    static constexpr float kRowSpacing = 4;
    static constexpr float kWrittenHeight = 24;
    static constexpr float kMostWordsHeight = 54;
    static constexpr float kMostGivenHeight = 36;
    static constexpr float kHighestRow =
        2 * kRowPadding + 2 * kRowSpacing + kWrittenHeight + kMostWordsHeight + kMostGivenHeight;
    // Texts' keys in the interface's catalog.
    static constexpr std::string_view kGivenCaption = "mistakes.given";
    static constexpr std::string_view kNothingGiven = "mistakes.nothingGiven";

    // Set by the screen's data.
    ObjectRef rowTemplate;  // with the texts "Written", "Words" and "Given"
    ObjectRef rows;         // the list the rows are made in, a vertical layout
    ObjectRef none;         // says that nothing was missed
    ObjectRef pager;        // the way to the other pages
    ObjectRef previousPage;
    ObjectRef nextPage;
    ComponentRef<Label> pageNumber;

    // Once, when the level ends: the list of `missed` at its first page.
    void show(std::span<const MissedItem> missed);
    void showNextPage();
    void showPreviousPage();
    int32_t page() const { return pages_.page(); }  // from 0
    int32_t pageCount() const { return pages_.pageCount(); }

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void showPage();
    // Fills the row and gives its height.
    float fillRow(const ObjectRef& row, const MissedItem& missed);
    // Where each page begins, as many rows a page as the list's height holds.
    std::vector<size_t> pageStarts(const ObjectRef& measuring);

    std::vector<MissedItem> missed_;
    std::vector<ObjectRef> made_;
    PageCursor pages_{kRowsPerPage};
};

}  // namespace numerale
