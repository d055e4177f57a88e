#pragma once

#include <cstdint>
#include <limits>

namespace numerale {

// A slot in one of the engine's tables and the generation of its occupant: a slot reused by a new occupant
// has a new generation, so an old id can tell that its own occupant is gone.
struct SlotId {
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    uint32_t index = kNone;
    uint32_t generation = 0;

    bool isNone() const { return index == kNone; }
    friend bool operator==(SlotId a, SlotId b) { return a.index == b.index && a.generation == b.generation; }
    friend bool operator<(SlotId a, SlotId b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

struct ObjectId : SlotId {};
struct ComponentId : SlotId {};

}  // namespace numerale
