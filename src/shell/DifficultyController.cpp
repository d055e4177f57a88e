#include "shell/DifficultyController.h"

#include "content/Categories.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

DifficultyController::DifficultyController()
    : ComponentOf(label(Difficulty::Easy), label(Difficulty::Medium), label(Difficulty::Hard)) {}

Difficulty* DifficultyController::fieldOf(std::string_view key) {
    const Category* category = Categories::find(key);
    return category == nullptr ? nullptr : category->difficulty;
}

void DifficultyController::apply() {
    const CategController* row = controller.get();
    if (row == nullptr) return;
    if (Difficulty* field = fieldOf(row->categ)) *field = static_cast<Difficulty>(index);
}

void DifficultyController::remapReferences(ReferenceRemap& remap) {
    ThreeStepSelector::remapReferences(remap);
    remap(controller);
}

}  // namespace numerale
