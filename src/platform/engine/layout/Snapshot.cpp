#include "platform/engine/layout/Snapshot.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneTree.h"

namespace numerale {
namespace {

Rect boundsOf(const Affine& map, Vec2 size) {
    const Vec2 corners[4] = {map.apply({0, 0}), map.apply({size.x, 0}), map.apply({0, size.y}),
                             map.apply({size.x, size.y})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

enum class Difference { None, Placement, Description };

// How a node shown before and now differs: it is compared whole as if placed where it was, then by where
// it is placed.
Difference differenceOf(const SnapshotNode& before, SnapshotNode& now) {
    const Affine map = now.boxToScreen;
    const Rect bounds = now.bounds;
    const float opacity = now.opacity;
    now.boxToScreen = before.boxToScreen;
    now.bounds = before.bounds;
    now.opacity = before.opacity;
    const bool describedAlike = now == before;
    now.boxToScreen = map;
    now.bounds = bounds;
    now.opacity = opacity;
    if (!describedAlike) return Difference::Description;
    const bool placedAlike =
        map == before.boxToScreen && bounds == before.bounds && opacity == before.opacity;
    return placedAlike ? Difference::None : Difference::Placement;
}

}  // namespace

const SnapshotNode* Snapshot::find(std::string_view name) const {
    for (const SnapshotNode& node : nodes) {
        if (node.name == name) return &node;
    }
    return nullptr;
}

const SnapshotNode* Snapshot::find(ObjectId id) const {
    for (const SnapshotNode& node : nodes) {
        if (node.id == id) return &node;
    }
    return nullptr;
}

void Snapshot::retake(const SceneTree& tree, uint64_t frameNumber, const std::vector<DrawnObject>& drawn,
                      const Snapshot& previous) {
    frame = frameNumber;
    nodes.resize(drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) describe(tree, drawn[i], nodes[i]);
    changed.clear();
    moved.clear();
    removed.clear();
    listChangesSince(previous);
}

void Snapshot::describe(const SceneTree& tree, const DrawnObject& place, SnapshotNode& shown) {
    const SceneNode& node = *tree.node(place.id);
    // A reused node keeps nothing of what it showed before but the memory of its texts.
    static_cast<SnapshotLook&>(shown) = SnapshotLook{};
    shown.text.clear();
    shown.shape.clear();
    shown.accessibleName.clear();
    shown.accessibleRole.clear();
    shown.shortcut.clear();
    shown.valueText.clear();
    shown.id = place.id;
    shown.parent = place.parent;
    shown.siblingIndex = place.siblingIndex;
    shown.name = node.name;
    shown.boxSize = node.boxSize;
    // The box drawn y down from its top-left corner.
    shown.boxToScreen = node.boxToScreen.then(Affine{1, 0, 0, -1, 0, node.boxSize.y});
    shown.bounds = boundsOf(node.boxToScreen, node.boxSize);
    shown.opacity = node.drawnOpacity;
    for (const ComponentId componentId : node.components) {
        const Component* component = tree.component(componentId);
        if (component == nullptr || !component->enabled()) continue;
        component->describe(shown);
        shown.takesInput = shown.takesInput || component->pointerRole() == PointerRole::Receives;
        shown.blocksPointer = shown.blocksPointer || component->pointerRole() == PointerRole::Blocks;
    }
}

// Where each object stood in the previous snapshot, by its slot; a slot's new occupant differs by
// generation. An object found shown again is struck out, so the places left are those no longer shown.
void Snapshot::listChangesSince(const Snapshot& previous) {
    constexpr uint32_t kAbsent = UINT32_MAX;
    uint32_t slots = 0;
    for (const SnapshotNode& node : previous.nodes) slots = std::max(slots, node.id.index + 1);
    std::vector<uint32_t>& before = previousPlaces_;
    before.assign(slots, kAbsent);
    for (size_t i = 0; i < previous.nodes.size(); ++i)
        before[previous.nodes[i].id.index] = static_cast<uint32_t>(i);
    for (SnapshotNode& node : nodes) {
        const uint32_t at = node.id.index < slots ? before[node.id.index] : kAbsent;
        const bool known = at != kAbsent && previous.nodes[at].id == node.id;
        if (!known) {
            changed.push_back(node.id);
            continue;
        }
        before[node.id.index] = kAbsent;
        const Difference difference = differenceOf(previous.nodes[at], node);
        if (difference != Difference::None) changed.push_back(node.id);
        if (difference == Difference::Placement) moved.push_back(node.id);
    }
    for (size_t i = 0; i < previous.nodes.size(); ++i) {
        if (before[previous.nodes[i].id.index] == i) removed.push_back(previous.nodes[i].id);
    }
}

}  // namespace numerale
