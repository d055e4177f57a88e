/*
 * Stores the chosen step in the shared Practice, in the slot of the row's category.
 */
#include "shell/DifficultySelector.h"

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

// The labels must follow the order of Difficulty's values, because apply casts the step's index
// straight to it.
DifficultySelector::DifficultySelector(Practice& practice)
    : ComponentOf(label(Difficulty::Easy), label(Difficulty::Medium), label(Difficulty::Hard)),
      practice_(&practice) {}

void DifficultySelector::apply() {
    const CategorySwitch* row = controller.get();
    if (row == nullptr) return;
    const Category* category = Categories::find(row->key);
    // A category without a difficulty is skipped, leaving its slot untouched.
    if (category != nullptr && category->difficulty)
        practice_->difficulties[Categories::indexOf(*category)] = static_cast<Difficulty>(index);
}

void DifficultySelector::remapReferences(ReferenceRemap& remap) {
    StepSelector::remapReferences(remap);
    remap(controller);
}

}  // namespace numerale
