#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/MistakeList.h"
#include "progress/PageCursor.h"

namespace numerale {

struct Practice;

// The end-of-level summary: total time, item count, average time per item, a row of stars per category
// that had items, and the items missed, which the learner can practise at once in a level of their own. Its
// labels and rows are appended to, so it is built once per level: a second call changes nothing.
class LevelSummary : public ComponentOf<LevelSummary> {
  public:
    explicit LevelSummary(Practice& practice) : practice_(&practice) {}
    static constexpr float kGrowSeconds = 0.5f;

    ObjectRef panel;
    std::vector<ObjectRef> rowTemplates;  // category rows alternate between the first two
    ObjectRef rows;
    ComponentRef<Label> totalTime;
    ComponentRef<Label> itemCount;
    ComponentRef<Label> averageTime;
    ComponentRef<MistakeList> mistakes;
    ObjectRef drillButton;  // shown only when an item was missed
    // The room of `rows` and a row's height with the space after it: rows that do not all fit are shown a
    // page at a time, with the way to the other pages ("Pages", `pagerHeight` high, at the room's bottom).
    float rowsRoom = 0;
    float rowPitch = 0;
    float pagerHeight = 0;
    ObjectRef pager;
    ObjectRef previousPage;
    ObjectRef nextPage;
    ComponentRef<Label> pageNumber;

    void show();
    // Restarts the level: the current screen again, by its index, without covering it first, with every
    // category's score back to 0/0. A drill is drilled again.
    void restart();
    // A level of the items missed in this one and of nothing else, in a new order, restarted as `restart`
    // does: the same activity, categories and lives. With nothing missed there is nothing to practise.
    void drillMistakes();
    void showPreviousPage();
    void showNextPage();

    // Stars for a percentage: none up to 32, one up to 66, two up to 89, three from 90.
    static int32_t starsFor(int32_t percentage);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void appendTimes();
    void appendCategoryRows();
    void showMistakes();
    void showRowsPage();

    bool built_ = false;
    std::vector<ObjectRef> categoryRows_;
    PageCursor rowPages_{1};
    Practice* practice_;
};

}  // namespace numerale
