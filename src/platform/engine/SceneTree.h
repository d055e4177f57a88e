#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ids.h"
#include "platform/engine/SceneNode.h"

namespace numerale {

class Engine;

// The engine's tables of objects and components, behind its public header: the passes over the tree (the
// layout, the snapshot, the pointer's hit tests) read them without the engine. An id finds its occupant only
// while the slot holds the generation it names.
struct SceneTree {
    struct ComponentSlot {
        uint32_t generation = 0;
        std::unique_ptr<Component> component;  // null while the slot is free
    };

    std::vector<SceneNode> nodes;
    std::vector<uint32_t> freeNodes;
    std::vector<uint32_t> nodesToFree;  // destroyed during this frame; their slots are reused after it
    std::vector<ObjectId> roots;
    std::vector<ComponentSlot> componentSlots;
    std::vector<uint32_t> freeComponentSlots;

    SceneNode* node(ObjectId id) {
        if (id.index >= nodes.size()) return nullptr;
        SceneNode& found = nodes[id.index];
        return found.inUse && found.generation == id.generation ? &found : nullptr;
    }
    const SceneNode* node(ObjectId id) const { return const_cast<SceneTree*>(this)->node(id); }
    // Null once destroyed.
    Component* component(ComponentId id) const {
        if (id.index >= componentSlots.size()) return nullptr;
        const ComponentSlot& slot = componentSlots[id.index];
        return slot.generation == id.generation ? slot.component.get() : nullptr;
    }
};

// The tree of `engine`, for code that runs one of its passes alone (a benchmark of the layout pass).
SceneTree& sceneTreeOf(Engine& engine);

}  // namespace numerale
