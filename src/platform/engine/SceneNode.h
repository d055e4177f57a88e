#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/layout/Geometry.h"
#include "platform/engine/layout/RectLayout.h"

namespace numerale {

// One object of the engine's tree, as the engine stores it.
struct SceneNode {
    uint32_t generation = 0;
    bool inUse = false;

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool keepAlive = false;
    ObjectId parent{};
    std::vector<ObjectId> children;
    std::vector<ComponentId> components;

    RectLayout layout;
    Vec3 scale{1, 1, 1};
    float rotation = 0.0f;
    float opacity = 1.0f;

    // Resolved by the frame's layout pass: the map from the object's box (y up, (0, 0) its lower-left corner)
    // to the screen (y down), its box size and its drawn opacity.
    Affine boxToScreen{};
    Vec2 boxSize{};
    float drawnOpacity = 1.0f;
};

}  // namespace numerale
