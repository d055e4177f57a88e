#include "platform/engine/layout/SnapshotMoves.h"

#include <cmath>

namespace numerale {
namespace {

float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void SnapshotMoves::take(const Snapshot& snapshot) {
    placements_.clear();
    snapshot.forEachListed(snapshot.moved, [this](const SnapshotNode& node) {
        const Affine& m = node.boxToScreen;
        MovedPlacement& placement = placements_.emplace_back();
        placement.slot = node.id.index;
        placement.generation = node.id.generation;
        const float map[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
        for (int i = 0; i < 6; ++i) placement.boxToScreen[i] = finiteOrZero(map[i]);
        placement.opacity = finiteOrZero(node.opacity);
    });
}

}  // namespace numerale
