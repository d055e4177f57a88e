#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/layout/Geometry.h"

namespace numerale {

struct SceneTree;

// A shown object in drawing order: later objects are drawn over earlier ones. `siblingIndex` is its place
// among all its parent's children (shown or not), so a host can put it in place by its parent alone.
struct DrawnObject {
    ObjectId id;
    ObjectId parent;  // none for a root
    int32_t siblingIndex;
};

// Resolves the layout boxes of the object tree, top down: each object's box in its parent's box, then its
// layout controllers arrange its children, then the children follow.
class LayoutPass {
  public:
    // Every shown object's box-to-screen map, size and drawn opacity; `drawn` receives the shown objects in
    // drawing order.
    static void run(SceneTree& tree, Vec2 screen, std::vector<DrawnObject>& drawn);
    // The size of one object's box now, with the controllers above it applied, shown or not.
    static Vec2 resolveSize(SceneTree& tree, Vec2 screen, ObjectId id);

  private:
    static void visit(SceneTree& tree, const DrawnObject& place, const Affine& parentToScreen,
                      Vec2 parentSize, float parentOpacity, std::vector<DrawnObject>& drawn);
    static void arrangeChildrenOf(SceneTree& tree, ObjectId id, Vec2 boxSize);
};

}  // namespace numerale
