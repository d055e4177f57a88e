#include "shell/DifficultyController.h"

#include "content/CategoryKeys.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

DifficultyController::DifficultyController()
    : ComponentOf(label(Dificultate::Easy), label(Dificultate::Medium), label(Dificultate::Hard)) {}

Dificultate* DifficultyController::fieldOf(std::string_view key) {
    if (key == CategoryKeys::numere) return &LoadingData::dificultateInt;
    if (key == CategoryKeys::romane) return &LoadingData::dificultateRoman;
    if (key == CategoryKeys::ordinale) return &LoadingData::dificultateOrdinal;
    if (key == CategoryKeys::bani) return &LoadingData::dificultateMoney;
    if (key == CategoryKeys::fractii) return &LoadingData::dificultateFraction;
    return nullptr;
}

void DifficultyController::apply() {
    const CategController* row = controller.get();
    if (row == nullptr) return;
    if (Dificultate* field = fieldOf(row->categ)) *field = static_cast<Dificultate>(index);
}

void DifficultyController::remapReferences(ReferenceRemap& remap) {
    ThreeStepSelector::remapReferences(remap);
    remap(controller);
}

}  // namespace numerale
