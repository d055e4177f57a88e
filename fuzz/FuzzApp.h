#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "platform/services/EngineServices.h"
#include "platform/services/headless/HeadlessServices.h"

namespace numerale {

// What the targets that run the real screens share.

// The categories of the level, at least one, each at a difficulty, as the set-up screen would leave them.
inline void chooseLevel(FuzzedDataProvider& input) {
    LoadingData::resetToInitialValues();
    const auto chosen = input.ConsumeIntegral<uint8_t>();
    for (size_t i = 0; i < Categories::kCount; ++i) {
        if ((chosen >> i) & 1u) LoadingData::categorii.add(Categories::all()[i].key, CategoryScore(0, 0));
    }
    if (LoadingData::categorii.count() == 0)
        LoadingData::categorii.add(CategoryKeys::numere, CategoryScore(0, 0));
    auto difficulty = [&input] {
        return static_cast<Difficulty>(input.ConsumeIntegralInRange<int32_t>(0, 2));
    };
    LoadingData::dificultateInt = difficulty();
    LoadingData::dificultateRoman = difficulty();
    LoadingData::dificultateOrdinal = difficulty();
    LoadingData::dificultateMoney = difficulty();
    LoadingData::dificultateFraction = difficulty();
}

// The headless services with the log printed nowhere: the checks read the log, and printing it would slow
// every run.
inline EngineServices quietServices() {
    EngineServices services = headlessServices();
    services.logPrinter = {};
    return services;
}

}  // namespace numerale
