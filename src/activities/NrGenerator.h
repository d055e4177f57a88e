#pragma once

#include <string>
#include <vector>

#include "content/ExerciseItem.h"
#include "platform/engine/Component.h"

namespace numerale {

// The screen's source of exercise items: it draws them (`drawItem`) from the engine's random source, over the
// keys it copied when the screen started, each category at its difficulty in LoadingData at the draw.
class NrGenerator : public ComponentOf<NrGenerator> {
  public:
    // When the screen starts, before the activity's own start (the screen makes the generator first): counts
    // no item yet and copies the selected keys. Later changes to the selection do not reach `functions`.
    void start() override;

    // Draws one of `functions`, every key equally likely, and builds its item; sets `categorieCurenta`. A key
    // that names no category (or no key at all) gives the "Eroare" item and leaves `categorieCurenta` alone.
    ExerciseItem generateElement();

    std::vector<std::string> functions;
    std::string categorieCurenta;
};

}  // namespace numerale
