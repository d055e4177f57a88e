#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/PageCursor.h"

namespace numerale {

// The set-up screen's category rows, a page at a time when the rows left for the activity do not all fit in
// the room under its settings: as many rows a page as fit above the pager, which shows only then. Counted as
// the screen starts, once the rows that do not apply to the activity are gone.
class CategoryPages : public ComponentOf<CategoryPages> {
  public:
    // Set by the screen's data.
    std::vector<ObjectRef> settingRows;   // above the categories, in the same column
    std::vector<ObjectRef> categoryRows;  // in their order
    float room = 0;                       // the column's height
    float rowPitch = 0;                   // a row's height and the space after it
    ObjectRef pager;                      // "Pages", at the bottom of the column
    ObjectRef previousPage;
    ObjectRef nextPage;
    ComponentRef<Label> pageNumber;

    void start() override;
    void showPreviousPage();
    void showNextPage();
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void show();

    std::vector<ObjectRef> shown_;  // the category rows the activity asks
    PageCursor pages_{1};
};

}  // namespace numerale
