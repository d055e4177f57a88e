#include "platform/Snapshot.h"

#include <unordered_map>

#include "platform/Engine.h"
#include "platform/HorizontalLayout.h"

namespace numerale {
namespace {

// The map from a box of `size` laid out by `layout` in its parent's box to the parent's box (both y up,
// (0, 0) at the lower-left corner).
Affine boxToParent(const SceneNode& node, Vec2 parentSize, Vec2 size) {
    const RectLayout& layout = node.layout;
    const Vec2 anchorAtPivot = layout.anchorMin + scaled(layout.anchorMax - layout.anchorMin, layout.pivot);
    const Vec2 pivotInParent = scaled(parentSize, anchorAtPivot) + layout.anchoredPosition;
    return Affine::translation(pivotInParent)
        .then(Affine::rotation(node.rotation))
        .then(Affine::scaling(node.scale.x, node.scale.y))
        .then(Affine::translation(Vec2{} - scaled(size, layout.pivot)));
}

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
        if (node == nullptr || !node->activeInHierarchy) return;
        const Vec2 size = node->layout.size(parentSize);
        node->boxSize = size;
        node->boxToScreen = parentToScreen.then(boxToParent(*node, parentSize, size));
        node->drawnOpacity = parentOpacity * node->opacity;
        record(id, *node);

        const ObjectRef object(&engine_, id);
        if (HorizontalLayout* row = object.getComponent<HorizontalLayout>(); row && row->isActiveAndEnabled()) {
            row->arrange(size);
        }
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
            shown.takesInput = shown.takesInput || component->pointerRole() == PointerRole::Takes;
        }
        out_.nodes.push_back(std::move(shown));
    }

    Engine& engine_;
    Snapshot& out_;
};

uint64_t key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

}  // namespace

bool operator==(const SnapshotNode& a, const SnapshotNode& b) {
    return a.id == b.id && a.name == b.name && a.boxSize == b.boxSize && a.boxToScreen == b.boxToScreen &&
           a.opacity == b.opacity && a.hasText == b.hasText && a.text == b.text && a.fontSize == b.fontSize &&
           a.textColor == b.textColor && a.hasImage == b.hasImage && a.color == b.color && a.shape == b.shape &&
           a.takesInput == b.takesInput;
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

    std::unordered_map<uint64_t, const SnapshotNode*> before;
    before.reserve(previous.nodes.size());
    for (const SnapshotNode& node : previous.nodes) before.emplace(key(node.id), &node);
    for (const SnapshotNode& node : snapshot.nodes) {
        const auto found = before.find(key(node.id));
        if (found == before.end() || !(*found->second == node)) snapshot.changed.push_back(node.id);
        if (found != before.end()) before.erase(found);
    }
    // In the previous drawing order, so that the result does not depend on the hash map's order.
    for (const SnapshotNode& node : previous.nodes) {
        if (before.count(key(node.id)) != 0) snapshot.removed.push_back(node.id);
    }
    return snapshot;
}

}  // namespace numerale
