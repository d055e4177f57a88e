#pragma once

#include "platform/services/EngineServices.h"

namespace numerale {

// The recording doubles of every service, for tests and the command line; the debug log prints to stderr.
EngineServices headlessServices();

}  // namespace numerale
