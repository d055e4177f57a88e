#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The page shown of a list of `perPage` items a page, or of pages that each begin where they are told. Even
// an empty list has its one page, so that a caption never reads "Pagina 1 din 0".
class PageCursor {
  public:
    explicit PageCursor(int32_t perPage) : perPage_(perPage) {}

    // A list of `itemCount` items, at its first page.
    void reset(size_t itemCount);
    // A list whose pages begin at `pageStarts` (the first at 0, in order), at its first page.
    void resetToPages(std::vector<size_t> pageStarts);
    // A list of `itemCount` rows, each `pitch` high with the space after it, in `room`, at its first page:
    // one page when they all fit, else as many rows a page (at least one) as fit beside the `pagerHeight`
    // that the way to the other pages takes.
    void fitRows(size_t itemCount, float room, float pitch, float pagerHeight);
    void next();
    void previous();

    int32_t page() const { return page_; }  // from 0
    int32_t pageCount() const { return static_cast<int32_t>(starts_.size()); }

    // The rows of the page shown, one for each of its `items` through `fill(row, item)`; the rows past the
    // page's end are hidden.
    template <typename Item, typename Fill>
    void fillRows(const std::vector<ObjectRef>& rows, const std::vector<Item>& items, Fill fill) const {
        const size_t first = firstIndex();
        const size_t end = endIndex(items.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool filled = first + i < std::min(end, items.size());
            rows[i].setActive(filled);
            if (filled) fill(rows[i], items[first + i]);
        }
    }

    // Whether the item at `index` of a list of `itemCount` is on the page shown.
    bool shows(size_t index, size_t itemCount) const {
        return index >= firstIndex() && index < endIndex(itemCount);
    }

    // The ways to the pages before and after, each shown only where there is one, and "Pagina 1 din 2".
    void showOn(const ObjectRef& previousPage, const ObjectRef& nextPage, Label* pageNumber) const;

  private:
    // The place in the list of the page's first item.
    size_t firstIndex() const { return starts_[static_cast<size_t>(page_)]; }
    // Past the place of the page's last item, in a list of `itemCount`.
    size_t endIndex(size_t itemCount) const {
        return page_ + 1 < pageCount() ? starts_[static_cast<size_t>(page_) + 1] : itemCount;
    }
    int32_t perPage_;
    std::vector<size_t> starts_{0};
    int32_t page_ = 0;
};

}  // namespace numerale
