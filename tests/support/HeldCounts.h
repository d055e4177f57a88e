#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "platform/engine/Engine.h"

namespace numerale {

// What an engine holds that a long session must not pile up: live objects, scene-loaded subscriptions,
// click handlers of live buttons, running tweens and running sequences.
struct HeldCounts {
    int32_t liveObjects = 0;
    int32_t subscriptions = 0;
    size_t clickHandlers = 0;
    int32_t tweens = 0;
    int32_t sequences = 0;

    static HeldCounts of(Engine& engine);
    friend bool operator==(const HeldCounts& a, const HeldCounts& b);
    friend std::ostream& operator<<(std::ostream& out, const HeldCounts& counts);
};

}  // namespace numerale
