#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/RomanianNumberWords.h"

namespace numerale {
namespace {

constexpr std::size_t kValueCount = 4096;  // a power of two, so that the next value is a mask away

// splitmix64: a fixed sequence, the same on every run, without the cost of a distribution in the loop.
uint64_t nextSplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Values from lowest to highest, both included, drawn before the timing starts.
std::array<int32_t, kValueCount> randomValues(int32_t lowest, int32_t highest) {
    uint64_t state = 0x5EED;
    const uint64_t span = static_cast<uint64_t>(highest - lowest) + 1;
    std::array<int32_t, kValueCount> values{};
    for (int32_t& value : values) value = lowest + static_cast<int32_t>(nextSplitMix(state) % span);
    return values;
}

template <typename Convert>
void convertRandomValues(benchmark::State& state, int32_t lowest, int32_t highest, Convert convert) {
    const std::array<int32_t, kValueCount> values = randomValues(lowest, highest);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(values[next]));
        next = (next + 1) & (kValueCount - 1);
    }
}

void BM_CardinalMasculine(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxCardinal,
                        [](int32_t n) { return RomanianNumberWords::cardinal(n, Gender::Masculine); });
}
BENCHMARK(BM_CardinalMasculine);

void BM_CardinalFeminine(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxCardinal,
                        [](int32_t n) { return RomanianNumberWords::cardinal(n, Gender::Feminine); });
}
BENCHMARK(BM_CardinalFeminine);

void BM_OrdinalWords(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal, &RomanianNumberWords::ordinal);
}
BENCHMARK(BM_OrdinalWords);

void BM_OrdinalDigits(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal, &RomanianNumberWords::ordinalDigits);
}
BENCHMARK(BM_OrdinalDigits);

void BM_Roman(benchmark::State& state) {
    convertRandomValues(state, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman,
                        &RomanianNumberWords::roman);
}
BENCHMARK(BM_Roman);

}  // namespace
}  // namespace numerale
