/*
 * Walks the active objects from the roots down, resolving each box against its parent's and
 * flattening the tree into a list in drawing order, then compares that list with the previous one.
 * Size, transform and composed opacity are written back to each SceneNode on the way, and its
 * children are laid out from them. Enabled components add what they show while their object is
 * recorded. The comparison matches objects by slot and generation.
 */
#include "platform/Snapshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace numerale {
namespace {

// The map from a box of `size` laid out by `layout` in its parent's box to the parent's box (both y up,
// (0, 0) at the lower-left corner).
Affine boxToParent(const SceneNode& node, Vec2 parentSize, Vec2 size) {
    const RectLayout& layout = node.layout;
    // With split anchors the pivot picks a point between them: anchors 0 and 1 with pivot 0.5 give
    // 0.5, so in a parent 200 wide the pivot lands at 100 plus the anchored position.
    const Vec2 anchorAtPivot = layout.anchorMin + scaled(layout.anchorMax - layout.anchorMin, layout.pivot);
    const Vec2 pivotInParent = scaled(parentSize, anchorAtPivot) + layout.anchoredPosition;
    const Affine placed = Affine::translation(pivotInParent);
    // The last map applies first: the pivot moves to the origin, so that scaling and rotation act
    // about it, and only then goes to its place in the parent.
    return (node.rotation == 0.0f ? placed : placed.then(Affine::rotation(node.rotation)))
        .then(Affine::scaling(node.scale.x, node.scale.y))
        .then(Affine::translation(Vec2{} - scaled(size, layout.pivot)));
}

Rect boundsOf(const Affine& map, Vec2 size) {
    const Vec2 corners[4] = {map.apply({0, 0}), map.apply({size.x, 0}), map.apply({0, size.y}),
                             map.apply({size.x, size.y})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    // Rotation or a negative scale can make any corner the extreme one, so all four count.
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class Capture {
  public:
    Capture(Engine& engine, Snapshot& out) : engine_(engine), out_(out) {}

    void visitRoots() {
        const Vec2 screen = engine_.screenSize();
        // The screen: y down, its box y up.
        const Affine screenFlip{1, 0, 0, -1, 0, screen.y};
        for (const ObjectRef& root : engine_.roots()) visit(root.id(), screenFlip, screen, 1.0f);
    }

  private:
    void visit(ObjectId id, const Affine& parentToScreen, Vec2 parentSize, float parentOpacity) {
        SceneNode* node = engine_.node(id);
        // An inactive object ends the walk here, so its whole subtree stays out of the snapshot.
        if (node == nullptr || !node->activeInHierarchy) return;
        const Vec2 size = node->layout.size(parentSize);
        node->boxSize = size;
        node->boxToScreen = parentToScreen.then(boxToParent(*node, parentSize, size));
        node->drawnOpacity = parentOpacity * node->opacity;
        // Recording comes before the children, so they are drawn over their parent and
        // layoutChildren() has run before their boxes are resolved.
        record(id, *node);
        for (const ObjectId child : node->children) visit(child, node->boxToScreen, size, node->drawnOpacity);
    }

    void record(ObjectId id, const SceneNode& node) {
        SnapshotNode shown;
        shown.id = id;
        shown.name = node.name;
        shown.boxSize = node.boxSize;
        // The box drawn y down from its top-left corner.
        shown.boxToScreen = node.boxToScreen.then(Affine{1, 0, 0, -1, 0, node.boxSize.y});
        shown.bounds = boundsOf(node.boxToScreen, node.boxSize);
        shown.opacity = node.drawnOpacity;
        for (const ComponentId componentId : node.components) {
            const Component* component = engine_.component(componentId);
            if (component == nullptr || !component->enabled()) continue;
            component->describe(shown);
            component->layoutChildren(node.boxSize);
            shown.takesInput = shown.takesInput || component->pointerRole() == PointerRole::Takes;
        }
        out_.nodes.push_back(std::move(shown));
    }

    Engine& engine_;
    Snapshot& out_;
};

}  // namespace

// Leaves out bounds, which is computed from boxSize and boxToScreen, both compared here.
bool operator==(const SnapshotNode& a, const SnapshotNode& b) {
    return a.id == b.id && a.name == b.name && a.boxSize == b.boxSize && a.boxToScreen == b.boxToScreen &&
           a.opacity == b.opacity && a.hasText == b.hasText && a.text == b.text && a.fontSize == b.fontSize &&
           a.textColor == b.textColor && a.hasImage == b.hasImage && a.color == b.color &&
           a.shape == b.shape && a.takesInput == b.takesInput;
}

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

Snapshot Snapshot::capture(Engine& engine, const Snapshot& previous) {
    Snapshot snapshot;
    snapshot.frame = engine.frameCount();
    snapshot.nodes.reserve(previous.nodes.size());
    Capture(engine, snapshot).visitRoots();

    // Where each object stood in the previous snapshot, by its slot; a slot's new occupant differs by
    // generation.
    constexpr uint32_t kAbsent = UINT32_MAX;
    // One more than the highest slot index, so that the table can be indexed by slot; an empty
    // previous snapshot gives 0, and every node then counts as changed.
    uint32_t slots = 0;
    for (const SnapshotNode& node : previous.nodes) slots = std::max(slots, node.id.index + 1);
    std::vector<uint32_t> before(slots, kAbsent);
    for (size_t i = 0; i < previous.nodes.size(); ++i)
        before[previous.nodes[i].id.index] = static_cast<uint32_t>(i);
    std::vector<bool> stillShown(previous.nodes.size(), false);
    for (const SnapshotNode& node : snapshot.nodes) {
        const uint32_t at = node.id.index < slots ? before[node.id.index] : kAbsent;
        // If slot 3 passes from generation 1 to 2, the table finds the old node but the ids
        // differ: the new object is listed as changed, and the old one, left unmarked, as removed.
        const bool known = at != kAbsent && previous.nodes[at].id == node.id;
        if (known) stillShown[at] = true;
        if (!known || !(previous.nodes[at] == node)) snapshot.changed.push_back(node.id);
    }
    for (size_t i = 0; i < previous.nodes.size(); ++i) {
        if (!stillShown[i]) snapshot.removed.push_back(previous.nodes[i].id);
    }
    return snapshot;
}

}  // namespace numerale
