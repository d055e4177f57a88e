/*
 * Routes enabling through the engine for a live attached component; otherwise just stores the
 * flag.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace numerale {

void Component::setEnabled(bool enabled) {
    if (engine_ != nullptr && alive_) {
        engine_->setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

}  // namespace numerale
