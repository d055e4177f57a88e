#pragma once

#include <cstdint>

namespace numerale {

// The one seedable source of every random draw in the app. It uses only 64-bit integer arithmetic
// (xoshiro256** seeded through splitmix64), so a seed gives the same sequence on the native and the
// WebAssembly builds.
class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 0);
    void reseed(uint64_t seed);

    uint64_t nextU64();
    // A uniform whole number from minInclusive up to, not including, maxExclusive. A bound not above the
    // minimum gives the minimum.
    int32_t range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform in [0, 1), from the top 24 bits of one draw.
    float unitFloat();

  private:
    uint64_t state_[4];
};

}  // namespace numerale
