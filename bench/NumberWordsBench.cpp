#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/random/RandomSource.h"
#include "platform/text/RomanianNumberWords.h"

namespace numerale {
namespace {

constexpr std::size_t kValueCount = 4096;  // a power of two, so that the next value is a mask away

// Values from lowest to highest, both included, drawn before the timing starts from a fixed seed.
std::array<int32_t, kValueCount> randomValues(int32_t lowest, int32_t highest) {
    RandomSource random(0x5EED);
    std::array<int32_t, kValueCount> values{};
    for (int32_t& value : values) value = random.range(lowest, highest + 1);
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

// The string form, which allocates the text it gives when it is longer than a string holds in itself.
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
    convertRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal,
                        [](int32_t n) { return RomanianNumberWords::ordinal(n); });
}
BENCHMARK(BM_OrdinalWords);

void BM_OrdinalWordsFeminine(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal,
                        [](int32_t n) { return RomanianNumberWords::ordinal(n, Gender::Feminine); });
}
BENCHMARK(BM_OrdinalWordsFeminine);

void BM_OrdinalDigits(benchmark::State& state) {
    convertRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal,
                        [](int32_t n) { return RomanianNumberWords::ordinalDigits(n); });
}
BENCHMARK(BM_OrdinalDigits);

void BM_Roman(benchmark::State& state) {
    convertRandomValues(state, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman,
                        &RomanianNumberWords::roman);
}
BENCHMARK(BM_Roman);

// The buffer form, into one buffer on the stack: no allocation at all.
template <typename Write>
void writeRandomValues(benchmark::State& state, int32_t lowest, int32_t highest, Write write) {
    RomanianNumberWords::TextBuffer buffer;
    convertRandomValues(state, lowest, highest, [&](int32_t n) {
        const WrittenText written = write(buffer, n);
        benchmark::DoNotOptimize(buffer.data());
        return written.length;
    });
}

void BM_CardinalMasculineInBuffer(benchmark::State& state) {
    writeRandomValues(state, 0, RomanianNumberWords::kMaxCardinal, [](std::span<char> out, int32_t n) {
        return RomanianNumberWords::writeCardinal(out, n, Gender::Masculine);
    });
}
BENCHMARK(BM_CardinalMasculineInBuffer);

void BM_CardinalFeminineInBuffer(benchmark::State& state) {
    writeRandomValues(state, 0, RomanianNumberWords::kMaxCardinal, [](std::span<char> out, int32_t n) {
        return RomanianNumberWords::writeCardinal(out, n, Gender::Feminine);
    });
}
BENCHMARK(BM_CardinalFeminineInBuffer);

void BM_OrdinalWordsInBuffer(benchmark::State& state) {
    writeRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal, [](std::span<char> out, int32_t n) {
        return RomanianNumberWords::writeOrdinal(out, n);
    });
}
BENCHMARK(BM_OrdinalWordsInBuffer);

void BM_OrdinalWordsFeminineInBuffer(benchmark::State& state) {
    writeRandomValues(state, 0, RomanianNumberWords::kMaxOrdinal, [](std::span<char> out, int32_t n) {
        return RomanianNumberWords::writeOrdinal(out, n, Gender::Feminine);
    });
}
BENCHMARK(BM_OrdinalWordsFeminineInBuffer);

void BM_RomanInBuffer(benchmark::State& state) {
    writeRandomValues(state, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman,
                      &RomanianNumberWords::writeRoman);
}
BENCHMARK(BM_RomanInBuffer);

}  // namespace
}  // namespace numerale
