#include "shell/Spinner.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace numerale {

// Within one turn, so that a decoration left turning for hours keeps the precision of its steps.
void Spinner::update() {
    const float turned = object().rotation() + speed * engine().deltaTime();
    object().setRotation(std::fmod(turned, 360.0f));
}

}  // namespace numerale
