#include "platform/engine/layout/LayoutPass.h"

#include "platform/engine/SceneTree.h"

namespace numerale {
namespace {

// The map from a box of `size` laid out by `node`'s layout in its parent's box to the parent's box (both y
// up, (0, 0) at the lower-left corner).
Affine boxToParent(const SceneNode& node, Vec2 parentSize, Vec2 size) {
    const RectLayout& layout = node.layout;
    const Vec2 anchorAtPivot = layout.anchorMin + scaled(layout.anchorMax - layout.anchorMin, layout.pivot);
    const Vec2 pivotInParent = scaled(parentSize, anchorAtPivot) + layout.anchoredPosition;
    const Affine placed = Affine::translation(pivotInParent);
    return (node.rotation == 0.0f ? placed : placed.then(Affine::rotation(node.rotation)))
        .then(Affine::scaling(node.scale.x, node.scale.y))
        .then(Affine::translation(Vec2{} - scaled(size, layout.pivot)));
}

}  // namespace

void LayoutPass::run(SceneTree& tree, Vec2 screen, std::vector<DrawnObject>& drawn) {
    drawn.clear();
    // The screen is y down; boxes are y up.
    const Affine screenFlip{1, 0, 0, -1, 0, screen.y};
    for (size_t i = 0; i < tree.roots.size(); ++i) {
        visit(tree, {tree.roots[i], ObjectId{}, static_cast<int32_t>(i)}, screenFlip, screen, 1.0f, drawn);
    }
}

void LayoutPass::visit(SceneTree& tree, const DrawnObject& place, const Affine& parentToScreen,
                       Vec2 parentSize, float parentOpacity, std::vector<DrawnObject>& drawn) {
    SceneNode* node = tree.node(place.id);
    if (node == nullptr || !node->activeInHierarchy) return;
    const Vec2 size = node->layout.size(parentSize);
    node->boxSize = size;
    node->boxToScreen = parentToScreen.then(boxToParent(*node, parentSize, size));
    node->drawnOpacity = parentOpacity * node->opacity;
    drawn.push_back(place);
    arrangeChildrenOf(tree, place.id, size);

    const SceneNode& laidOut = *tree.node(place.id);
    const Affine toScreen = laidOut.boxToScreen;
    const float opacity = laidOut.drawnOpacity;
    for (size_t i = 0; i < laidOut.children.size(); ++i) {
        visit(tree, {laidOut.children[i], place.id, static_cast<int32_t>(i)}, toScreen, size, opacity, drawn);
    }
}

void LayoutPass::arrangeChildrenOf(SceneTree& tree, ObjectId id, Vec2 boxSize) {
    const SceneNode* node = tree.node(id);
    for (size_t i = 0; node != nullptr && i < node->components.size(); ++i) {
        Component* component = tree.component(node->components[i]);
        if (component != nullptr && component->enabled()) component->arrangeChildren(boxSize);
        node = tree.node(id);
    }
}

Vec2 LayoutPass::resolveSize(SceneTree& tree, Vec2 screen, ObjectId id) {
    std::vector<ObjectId> path;  // the object, then its ancestors
    for (ObjectId at = id; const SceneNode* node = tree.node(at); at = node->parent) path.push_back(at);
    Vec2 size = screen;
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        size = tree.node(*at)->layout.size(size);
        if (!(*at == id)) arrangeChildrenOf(tree, *at, size);
    }
    return path.empty() ? Vec2{} : size;
}

}  // namespace numerale
