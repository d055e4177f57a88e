// Our number words beside ICU's rule-based spellout for "ro" (Debian's libicu-dev), timed in turn over the
// same 22 000 values in every iteration, so that both meet the machine in the same state. ICU's words are not
// ours ("una sută", "douăzeci mii", "şi" with a cedilla; no ordinal words for "ro"): only the time is
// compared. The counters are per value: `ours_ns` the buffer form (RomanianNumberWords::write...),
// `ours_string_ns` the string form, `icu_ns` ICU's format into one UnicodeString emptied before each value
// (its cheapest call), and `icu_over_ours`, `icu_over_ours_string` how many times as long ICU takes.
#include <benchmark/benchmark.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/random/RandomSource.h"
#include "platform/text/RomanianNumberWords.h"

namespace numerale {
namespace {

constexpr std::size_t kComparedValueCount = 22'000;
constexpr uint64_t kComparedSeed = 0x5EED;

int32_t powerOfTen(int32_t exponent) {
    int32_t power = 1;
    for (int32_t i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// As the app draws a whole number: its number of digits, 1 to 7, each as likely, then a value of that many
// digits (0 to 9 for one digit).
std::vector<int32_t> drawnByLength() {
    RandomSource random(kComparedSeed);
    std::vector<int32_t> values(kComparedValueCount);
    for (int32_t& value : values) {
        const int32_t length = random.range(1, 8);
        value = random.range(length == 1 ? 0 : powerOfTen(length - 1), powerOfTen(length));
    }
    return values;
}

// Each value of lowest to highest as likely as another (of 0 to 9,999,999, nine in ten have seven digits).
std::vector<int32_t> drawnUniformly(int32_t lowest, int32_t highest) {
    RandomSource random(kComparedSeed);
    std::vector<int32_t> values(kComparedValueCount);
    for (int32_t& value : values) value = random.range(lowest, highest + 1);
    return values;
}

// ICU's formatter of "ro" from `rules` with `ruleSet` as its default, or none when ICU cannot make it.
std::unique_ptr<icu::RuleBasedNumberFormat> icuFormatter(icu::URBNFRuleSetTag rules, const char* ruleSet) {
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::RuleBasedNumberFormat>(rules, icu::Locale("ro"), status);
    if (U_SUCCESS(status)) formatter->setDefaultRuleSet(icu::UnicodeString::fromUTF8(ruleSet), status);
    if (U_FAILURE(status)) return nullptr;
    return formatter;
}

double secondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Times the three conversions of `values` in turn, iteration after iteration; each iteration's time is the
// buffer form's over all the values.
template <typename Write, typename AsString>
void besideIcu(benchmark::State& state, const std::vector<int32_t>& values,
               const icu::RuleBasedNumberFormat* icu, Write write, AsString asString) {
    if (icu == nullptr) {
        state.SkipWithError("ICU cannot make its spellout for \"ro\"");
        return;
    }
    RomanianNumberWords::TextBuffer buffer;
    icu::UnicodeString icuText;
    icu::FieldPosition position;
    double ours = 0;
    double oursString = 0;
    double icuSeconds = 0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        for (int32_t n : values) {
            benchmark::DoNotOptimize(write(std::span<char>(buffer), n));
            benchmark::DoNotOptimize(buffer.data());
        }
        const double iteration = secondsSince(began);
        ours += iteration;
        began = std::chrono::steady_clock::now();
        for (int32_t n : values) benchmark::DoNotOptimize(asString(n));
        oursString += secondsSince(began);
        began = std::chrono::steady_clock::now();
        for (int32_t n : values) {
            icuText.remove();
            icu->format(n, icuText, position);
            benchmark::DoNotOptimize(icuText.getBuffer());
        }
        icuSeconds += secondsSince(began);
        state.SetIterationTime(iteration);
    }
    const double conversions = static_cast<double>(state.iterations()) * static_cast<double>(values.size());
    state.counters["ours_ns"] = ours / conversions * 1e9;
    state.counters["ours_string_ns"] = oursString / conversions * 1e9;
    state.counters["icu_ns"] = icuSeconds / conversions * 1e9;
    state.counters["icu_over_ours"] = icuSeconds / ours;
    state.counters["icu_over_ours_string"] = icuSeconds / oursString;
}

void cardinalsBesideIcu(benchmark::State& state, const std::vector<int32_t>& values, Gender gender) {
    const auto icu =
        icuFormatter(icu::URBNF_SPELLOUT, gender == Gender::Feminine ? "%spellout-cardinal-feminine"
                                                                     : "%spellout-cardinal-masculine");
    besideIcu(
        state, values, icu.get(),
        [gender](std::span<char> out, int32_t n) {
            return RomanianNumberWords::writeCardinal(out, n, gender);
        },
        [gender](int32_t n) { return RomanianNumberWords::cardinal(n, gender); });
}

void BM_CardinalBesideIcu_AsDrawn(benchmark::State& state) {
    cardinalsBesideIcu(state, drawnByLength(), static_cast<Gender>(state.range(0)));
}
BENCHMARK(BM_CardinalBesideIcu_AsDrawn)
    ->ArgName("feminine")
    ->Arg(static_cast<int>(Gender::Masculine))
    ->Arg(static_cast<int>(Gender::Feminine))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CardinalBesideIcu_WholeRange(benchmark::State& state) {
    cardinalsBesideIcu(state, drawnUniformly(0, RomanianNumberWords::kMaxCardinal), Gender::Masculine);
}
BENCHMARK(BM_CardinalBesideIcu_WholeRange)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RomanBesideIcu(benchmark::State& state) {
    const auto icu = icuFormatter(icu::URBNF_NUMBERING_SYSTEM, "%roman-upper");
    besideIcu(
        state, drawnUniformly(RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman), icu.get(),
        [](std::span<char> out, int32_t n) { return RomanianNumberWords::writeRoman(out, n); },
        [](int32_t n) { return RomanianNumberWords::roman(n); });
}
BENCHMARK(BM_RomanBesideIcu)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numerale
