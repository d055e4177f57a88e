#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The page shown of a list of `perPage` items a page. Even an empty list has its one page, so that a caption
// never reads "Pagina 1 din 0".
class PageCursor {
  public:
    explicit PageCursor(int32_t perPage) : perPage_(perPage) {}

    // A list of `itemCount` items, at its first page.
    void reset(size_t itemCount);
    void next();
    void previous();

    int32_t page() const { return page_; }  // from 0
    int32_t pageCount() const;
    size_t firstIndex() const { return static_cast<size_t>(page_) * static_cast<size_t>(perPage_); }

    // The ways to the pages before and after, each shown only where there is one, and "Pagina 1 din 2".
    void showOn(const ObjectRef& previousPage, const ObjectRef& nextPage, Label* pageNumber) const;

  private:
    int32_t perPage_;
    size_t itemCount_ = 0;
    int32_t page_ = 0;
};

}  // namespace numerale
