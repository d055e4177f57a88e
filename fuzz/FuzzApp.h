#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "platform/services/EngineServices.h"
#include "platform/services/headless/HeadlessServices.h"

namespace numerale {

// What the targets that run the real screens share.

// The categories of the level, at least one, each at a difficulty, as the set-up screen would leave them.
inline void chooseLevel(Practice& practice, FuzzedDataProvider& input) {
    static_assert(Categories::kCount <= 32, "a bit of the choice for each category");
    const auto chosen = input.ConsumeIntegral<uint32_t>();
    for (size_t i = 0; i < Categories::kCount; ++i) {
        if ((chosen >> i) & 1u) practice.scores.add(Categories::all()[i].key, CategoryScore(0, 0));
    }
    if (practice.scores.count() == 0) practice.scores.add(CategoryKeys::numere, CategoryScore(0, 0));
    auto difficulty = [&input] {
        return static_cast<Difficulty>(input.ConsumeIntegralInRange<int32_t>(0, 2));
    };
    for (const Category& category : Categories::all()) {
        if (category.difficulty) practice.difficulties[Categories::indexOf(category)] = difficulty();
    }
}

// The headless services with the log printed nowhere: the checks read the log, and printing it would slow
// every run.
inline EngineServices quietServices() {
    EngineServices services = headlessServices();
    services.logPrinter = {};
    return services;
}

}  // namespace numerale
