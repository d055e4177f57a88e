/*
 * Pages the category rows: start picks the rows that count and sizes the pages, and each page
 * change then goes through show, which activates the current page's rows alone.
 */
#include "shell/CategoryPages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void CategoryPages::start() {
    shown_.clear();
    // Collected once, since show deactivates the rows of other pages and a later count would miss
    // them.
    std::copy_if(categoryRows.begin(), categoryRows.end(), std::back_inserter(shown_),
                 [](const ObjectRef& row) { return row.activeInHierarchy() && row.childCount() > 0; });
    const auto settings =
        static_cast<float>(std::count_if(settingRows.begin(), settingRows.end(),
                                         [](const ObjectRef& row) { return row.activeInHierarchy(); }));
    // With a room of 500, a pitch of 60 and two active settings, 500 - 120 = 380 is left for
    // categories.
    pages_.fitRows(shown_.size(), room - settings * rowPitch, rowPitch, rowPitch);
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
