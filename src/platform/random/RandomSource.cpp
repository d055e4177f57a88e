#include "platform/random/RandomSource.h"

namespace numerale {
namespace {

uint64_t rotateLeft(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

// One step of splitmix64: spreads the seed's bits over the generator's state, so that nearby seeds start far
// apart and no seed gives the all-zero state.
uint64_t splitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15u;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace

RandomSource::RandomSource(uint64_t seed) : state_{} { reseed(seed); }

void RandomSource::reseed(uint64_t seed) {
    for (uint64_t& word : state_) word = splitMix64(seed);
}

uint64_t RandomSource::nextU64() {
    const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

int32_t RandomSource::range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
    // 2^64 mod span: the draws below it are the part of the 64-bit range that does not divide evenly into
    // span buckets, and would make the low values slightly more likely.
    const uint64_t threshold = (0 - span) % span;
    uint64_t draw = nextU64();
    while (draw < threshold) draw = nextU64();
    return static_cast<int32_t>(int64_t{minInclusive} + static_cast<int64_t>(draw % span));
}

float RandomSource::unitFloat() {
    constexpr float kOneOver2To24 = 0x1.0p-24f;
    return static_cast<float>(nextU64() >> 40) * kOneOver2To24;
}

}  // namespace numerale
