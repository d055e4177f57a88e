#include "shell/CategoryPages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {
namespace {

size_t rowsIn(float height, float pitch) {
    return pitch > 0 && height > 0 ? static_cast<size_t>(std::floor((height + 0.5f) / pitch)) : 0;
}

}  // namespace

void CategoryPages::start() {
    shown_.clear();
    std::copy_if(categoryRows.begin(), categoryRows.end(), std::back_inserter(shown_),
                 [](const ObjectRef& row) { return row.activeInHierarchy() && row.childCount() > 0; });
    const auto settings =
        static_cast<float>(std::count_if(settingRows.begin(), settingRows.end(),
                                         [](const ObjectRef& row) { return row.activeInHierarchy(); }));
    const float left = room - settings * rowPitch;
    size_t perPage = rowsIn(left, rowPitch);
    if (shown_.size() > perPage) perPage = std::max<size_t>(1, rowsIn(left - rowPitch, rowPitch));
    std::vector<size_t> starts;
    for (size_t start = 0; start < shown_.size(); start += perPage) starts.push_back(start);
    pages_.resetToPages(std::move(starts));
    pager.setActive(pages_.pageCount() > 1);
    show();
}

void CategoryPages::showPreviousPage() {
    pages_.previous();
    show();
}

void CategoryPages::showNextPage() {
    pages_.next();
    show();
}

void CategoryPages::show() {
    for (size_t i = 0; i < shown_.size(); ++i) shown_[i].setActive(pages_.shows(i, shown_.size()));
    pages_.showOn(previousPage, nextPage, pageNumber.get());
}

void CategoryPages::remapReferences(ReferenceRemap& remap) {
    remap(settingRows);
    remap(categoryRows);
    remap(pager);
    remap(previousPage);
    remap(nextPage);
    remap(pageNumber);
}

}  // namespace numerale
