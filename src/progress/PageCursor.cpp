#include "progress/PageCursor.h"

#include <algorithm>
#include <cmath>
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

namespace {

size_t rowsIn(float height, float pitch) {
    return pitch > 0 && height > 0 ? static_cast<size_t>(std::floor((height + 0.5f) / pitch)) : 0;
}

}  // namespace

void PageCursor::fitRows(size_t itemCount, float room, float pitch, float pagerHeight) {
    size_t perPage = rowsIn(room, pitch);
    if (itemCount > perPage) perPage = std::max<size_t>(1, rowsIn(room - pagerHeight, pitch));
    std::vector<size_t> starts;
    for (size_t start = 0; start < itemCount; start += perPage) starts.push_back(start);
    resetToPages(std::move(starts));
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
