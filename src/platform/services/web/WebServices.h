#pragma once

#include "platform/services/EngineServices.h"

namespace numerale {

// The browser's backend of every service; the debug log prints to the page's console.
EngineServices webServices();

}  // namespace numerale
