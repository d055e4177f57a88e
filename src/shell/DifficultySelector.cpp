#include "shell/DifficultySelector.h"

#include "content/Categories.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

DifficultySelector::DifficultySelector()
    : ComponentOf(label(Difficulty::Easy), label(Difficulty::Medium), label(Difficulty::Hard)) {}

Difficulty* DifficultySelector::fieldOf(std::string_view key) {
    const Category* category = Categories::find(key);
    return category == nullptr ? nullptr : category->difficulty;
}

void DifficultySelector::apply() {
    const CategorySwitch* row = controller.get();
    if (row == nullptr) return;
    if (Difficulty* field = fieldOf(row->key)) *field = static_cast<Difficulty>(index);
}

void DifficultySelector::remapReferences(ReferenceRemap& remap) {
    StepSelector::remapReferences(remap);
    remap(controller);
}

}  // namespace numerale
