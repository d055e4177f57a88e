#include "progress/PageCursor.h"

#include <algorithm>

namespace numerale {

void PageCursor::reset(size_t itemCount) {
    itemCount_ = itemCount;
    page_ = 0;
}

void PageCursor::next() { page_ = std::min(page_ + 1, pageCount() - 1); }

void PageCursor::previous() { page_ = std::max(page_ - 1, 0); }

int32_t PageCursor::pageCount() const {
    const auto perPage = static_cast<size_t>(perPage_);
    return std::max(1, static_cast<int32_t>((itemCount_ + perPage - 1) / perPage));
}

void PageCursor::showOn(const ObjectRef& previousPage, const ObjectRef& nextPage, Label* pageNumber) const {
    previousPage.setActive(page_ > 0);
    nextPage.setActive(page_ + 1 < pageCount());
    if (pageNumber != nullptr) {
        pageNumber->text = "Pagina " + std::to_string(page_ + 1) + " din " + std::to_string(pageCount());
    }
}

}  // namespace numerale
