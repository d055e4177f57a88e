#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ids.h"
#include "platform/engine/layout/Alignment.h"
#include "platform/engine/layout/Geometry.h"
#include "platform/engine/layout/LayoutPass.h"

namespace numerale {

struct SceneTree;

// What kind of control a node is, for a host that draws it as the matching element.
enum class ControlKind { None, Button, Toggle, Slider };

// What a shown object looks like, in plain values (its texts are in SnapshotNode).
struct SnapshotLook {
    Vec2 boxSize{};
    Affine boxToScreen{};  // from the box (y down, (0, 0) its top-left corner) to the screen (y down)
    Rect bounds{};         // the screen rectangle around the transformed box
    float opacity = 1.0f;  // composed along the hierarchy

    // A label.
    bool hasText = false;
    float fontSize = 0.0f;
    Color textColor{};
    HorizontalAlignment textAlignment = HorizontalAlignment::Centre;
    VerticalAlignment textVerticalAlignment = VerticalAlignment::Middle;
    bool wrap = false;
    bool bold = false;
    bool shrinkToFit = true;
    bool romanianText = false;  // Romanian whatever language the interface speaks

    // An image.
    bool hasImage = false;
    Color color{};

    // A control.
    ControlKind control = ControlKind::None;
    bool interactable = false;
    bool isOn = false;   // a toggle
    float value = 0.0f;  // a slider, with its range
    float minValue = 0.0f;
    float maxValue = 0.0f;
    bool wholeNumbers = false;
    float thumbRadius = 0.0f;  // a slider's, which its track is inset by

    bool takesInput = false;      // receives the pointer
    bool blocksPointer = false;   // covers what lies beneath
    bool announced = false;       // a text that screen readers announce when it is shown or changes
    int32_t accessibleLevel = 0;  // a heading's level to screen readers, 0 for none

    // Member by member, so that a field added later counts as a change without a word more.
    friend bool operator==(const SnapshotLook& a, const SnapshotLook& b) = default;
};

// One shown object as the learner sees it: everything a host needs to draw it.
struct SnapshotNode : SnapshotLook {
    ObjectId id;
    ObjectId parent;           // none for a root
    int32_t siblingIndex = 0;  // among all the parent's children: its drawing order among its siblings
    std::string name;
    std::string text;            // a label's
    std::string shape;           // an image's
    std::string accessibleName;  // a control's name for screen readers, when its texts do not say it
    std::string accessibleRole;  // what it is to screen readers ("list", "listitem", "dialog"), when it says
    std::string shortcut;        // a key of the keyboard that taps it ("Enter", "7")
    std::string valueText;       // a slider's value in words for screen readers ("30 %"), when it says

    friend bool operator==(const SnapshotNode& a, const SnapshotNode& b) = default;
};

// What is visible after a frame, in drawing order (later nodes are drawn over earlier ones; a node comes
// after its parent), with what changed since the snapshot before: a node is changed when anything of it
// differs, its place among its siblings included.
struct Snapshot {
    uint64_t frame = 0;
    std::vector<SnapshotNode> nodes;
    std::vector<ObjectId> changed;  // new or different, in drawing order
    // Those of `changed` that differ only in where they are drawn and how opaque (their box-to-screen map,
    // bounds and opacity), in drawing order: a host places them anew without reading the rest again.
    std::vector<ObjectId> moved;
    std::vector<ObjectId> removed;  // no longer shown

    const SnapshotNode* find(std::string_view name) const;
    const SnapshotNode* find(ObjectId id) const;

    // Calls `visit` with the node of each id of `listed` (`changed` or `moved`), which follows the drawing
    // order: one walk through the nodes, with no lookup.
    template <typename Visit>
    void forEachListed(const std::vector<ObjectId>& listed, Visit visit) const {
        size_t next = 0;
        for (const SnapshotNode& node : nodes) {
            if (next == listed.size()) return;
            if (listed[next] == node.id) {
                visit(node);
                ++next;
            }
        }
    }

    // Describes anew the objects that a layout pass found shown, in its drawing order; `previous` gives the
    // changes. The nodes' memory is reused, so an engine keeps two snapshots and retakes the older one.
    void retake(const SceneTree& tree, uint64_t frameNumber, const std::vector<DrawnObject>& drawn,
                const Snapshot& previous);

    // Member by member (a member added later goes here too): what each holds changes hands in place, at a
    // fraction of the code of the three moves that std::swap makes.
    friend void swap(Snapshot& a, Snapshot& b) noexcept {
        std::swap(a.frame, b.frame);
        a.nodes.swap(b.nodes);
        a.changed.swap(b.changed);
        a.moved.swap(b.moved);
        a.removed.swap(b.removed);
        a.previousPlaces_.swap(b.previousPlaces_);
    }

  private:
    static void describe(const SceneTree& tree, const DrawnObject& place, SnapshotNode& shown);
    void listChangesSince(const Snapshot& previous);

    std::vector<uint32_t> previousPlaces_;  // by object slot: where it stood in the previous snapshot
};

}  // namespace numerale
