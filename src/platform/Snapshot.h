#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Ids.h"

namespace numerale {

class Engine;

// One shown object as the learner sees it.
struct SnapshotNode {
    ObjectId id;
    std::string name;
    Vec2 boxSize{};
    Affine boxToScreen{};  // from the box (y down, (0, 0) its top-left corner) to the screen (y down)
    Rect bounds{};         // the screen rectangle around the transformed box
    float opacity = 1.0f;  // composed along the hierarchy
    bool hasText = false;
    std::string text;
    float fontSize = 0.0f;
    Color textColor{};
    bool hasImage = false;
    Color color{};
    std::string shape;
    bool takesInput = false;

    friend bool operator==(const SnapshotNode& a, const SnapshotNode& b);
};

// What is visible after a frame, in drawing order (later nodes are drawn over earlier ones), with what
// changed since the snapshot before.
struct Snapshot {
    uint64_t frame = 0;
    std::vector<SnapshotNode> nodes;
    std::vector<ObjectId> changed;  // new or different
    std::vector<ObjectId> removed;  // no longer shown

    const SnapshotNode* find(std::string_view name) const;
    const SnapshotNode* find(ObjectId id) const;

    // Resolves the layout of every shown object of `engine` and describes it; `previous` gives the changes.
    static Snapshot capture(Engine& engine, const Snapshot& previous);
};

}  // namespace numerale
