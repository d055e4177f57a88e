#include "progress/PageCursor.h"

#include <algorithm>
#include <utility>

namespace numerale {

void PageCursor::reset(size_t itemCount) {
    std::vector<size_t> starts{0};
    for (size_t start = static_cast<size_t>(perPage_); start < itemCount;
         start += static_cast<size_t>(perPage_))
        starts.push_back(start);
    resetToPages(std::move(starts));
}

void PageCursor::resetToPages(std::vector<size_t> pageStarts) {
    starts_ = pageStarts.empty() ? std::vector<size_t>{0} : std::move(pageStarts);
    page_ = 0;
}

void PageCursor::next() { page_ = std::min(page_ + 1, pageCount() - 1); }

void PageCursor::previous() { page_ = std::max(page_ - 1, 0); }

void PageCursor::showOn(const ObjectRef& previousPage, const ObjectRef& nextPage, Label* pageNumber) const {
    previousPage.setActive(page_ > 0);
    nextPage.setActive(page_ + 1 < pageCount());
    if (pageNumber != nullptr) {
        pageNumber->text = pageNumber->engine().texts().format(
            "pages.number", {std::to_string(page_ + 1), std::to_string(pageCount())});
    }
}

}  // namespace numerale
