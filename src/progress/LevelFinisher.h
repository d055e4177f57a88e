#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/MistakeList.h"

namespace numerale {

// The end-of-level summary: total time, item count, average time per item, a row of stars per category
// that had items, and the items missed, which the learner can practise at once in a level of their own. Its
// labels and rows are appended to, so it is built once per level: a second call changes nothing.
class LevelFinisher : public ComponentOf<LevelFinisher> {
  public:
    static constexpr float kGrowSeconds = 0.5f;

    ObjectRef stats;
    std::vector<ObjectRef> templates;  // category rows alternate between the first two
    ObjectRef container;
    ComponentRef<Label> timpTotal;
    ComponentRef<Label> nrItemi;
    ComponentRef<Label> timpMediu;
    ComponentRef<MistakeList> mistakes;
    ObjectRef drillButton;  // shown only when an item was missed

    void LevelFinished();
    // Restarts the level: the current screen again, by its index, without covering it first, with every
    // category's score back to 0/0. A drill is drilled again.
    void Refresh();
    // A level of the items missed in this one and of nothing else, in a new order, restarted as `Refresh`
    // does: the same activity, categories and lives. With nothing missed there is nothing to practise.
    void DrillMistakes();

    // The last two characters of "0" followed by the digits of a: 7 gives "07", 123 gives "23".
    static std::string twoDigits(int32_t a);
    // Stars for a percentage: none up to 32, one up to 66, two up to 89, three from 90.
    static int32_t starsFor(int32_t percentage);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void appendTimes();
    void appendCategoryRows();
    void showMistakes();

    bool built_ = false;
};

}  // namespace numerale
