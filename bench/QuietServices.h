#pragma once

#include "platform/services/EngineServices.h"
#include "platform/services/headless/HeadlessServices.h"

namespace numerale {

// The headless services with no printer for the debug log: a benchmark prints its figures and nothing else
// (a screen change alone logs thousands of lines).
inline EngineServices quietServices() {
    EngineServices services = headlessServices();
    services.logPrinter = nullptr;
    return services;
}

}  // namespace numerale
