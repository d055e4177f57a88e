#include "platform/Component.h"

#include "platform/Engine.h"

namespace numerale {

void Component::setEnabled(bool enabled) {
    if (engine_ != nullptr && alive_) {
        engine_->setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

}  // namespace numerale
