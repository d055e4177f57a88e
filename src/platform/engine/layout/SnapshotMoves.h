#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

// A node that only moved, turned or faded, by its id and placement (as SnapshotNode has them), in plain
// 32-bit numbers that a host reads straight from the program's memory.
struct MovedPlacement {
    uint32_t slot = 0;
    uint32_t generation = 0;
    float boxToScreen[6] = {};  // a, b, c, d, e, f
    float opacity = 0.0f;
};
static_assert(sizeof(MovedPlacement) == 9 * sizeof(uint32_t), "read by the host as nine 32-bit words");

// The placements of a snapshot's moved nodes, in drawing order: most frames change nothing else, and a host
// reads these numbers at a fraction of the cost of parsing them as text. Numbers that are not finite are
// given as 0, as SnapshotJson writes them.
class SnapshotMoves {
  public:
    // Refilled from `snapshot` (its memory reused from frame to frame).
    void take(const Snapshot& snapshot);
    const std::vector<MovedPlacement>& placements() const { return placements_; }

  private:
    std::vector<MovedPlacement> placements_;
};

}  // namespace numerale
