/*
 * Takes a count of what an engine holds at one moment, so that a test can compare two moments and
 * see whether anything piled up.
 */
#include "support/HeldCounts.h"

#include "platform/widgets/Button.h"

namespace numerale {

HeldCounts HeldCounts::of(Engine& engine) {
    HeldCounts counts;
    counts.liveObjects = engine.liveObjectCount();
    counts.subscriptions = engine.sceneLoadedSubscriptionCount();
    for (const ObjectRef& root : engine.roots()) {
        // Adds both kinds of handler, since either could grow while the other stays level.
        for (const Button* button : root.componentsInChildren<Button>(true))
            counts.clickHandlers += button->onClick.listenerCount() + button->onClick.bindingCount();
    }
    counts.tweens = engine.tweens().running();
    counts.sequences = engine.sequences().running();
    return counts;
}

// A count added to the struct must be added here and to the printed text, or its growth would go
// unnoticed.
bool operator==(const HeldCounts& a, const HeldCounts& b) {
    return a.liveObjects == b.liveObjects && a.subscriptions == b.subscriptions &&
           a.clickHandlers == b.clickHandlers && a.tweens == b.tweens && a.sequences == b.sequences;
}

std::ostream& operator<<(std::ostream& out, const HeldCounts& counts) {
    return out << counts.liveObjects << " objects, " << counts.subscriptions << " subscriptions, "
               << counts.clickHandlers << " click handlers, " << counts.tweens << " tweens, "
               << counts.sequences << " sequences";
}

}  // namespace numerale
