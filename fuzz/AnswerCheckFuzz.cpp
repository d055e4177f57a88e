// The written activity's answer check, for anything the learner may type against the written form of a
// real item or any other text: it never fails, and it accepts exactly what its rules accept, the typed text
// itself first.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "activities/WritingActivity.h"
#include "content/CategoryKeys.h"
#include "content/ItemBuilders.h"
#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

constexpr std::array<std::string_view, 8> kCategories = {
    CategoryKeys::numere, CategoryKeys::romane, CategoryKeys::ordinale, CategoryKeys::ore,
    CategoryKeys::date,   CategoryKeys::bani,   CategoryKeys::fractii,  "Necunoscut"};

// The written form of an item the category could draw, from any values, or any text at all.
std::string writtenForm(std::string_view category, FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRandomLengthString(64);
    if (category == CategoryKeys::ore) {
        const auto hour = input.ConsumeIntegralInRange<int32_t>(0, 23);
        return ItemBuilders::hourItem(hour, input.ConsumeIntegralInRange<int32_t>(0, 59)).written;
    }
    if (category == CategoryKeys::date) {
        const auto day = input.ConsumeIntegralInRange<int32_t>(1, 31);
        const auto month = input.ConsumeIntegralInRange<int32_t>(1, 12);
        return ItemBuilders::dateItem(day, month, input.ConsumeIntegralInRange<int32_t>(0, 9999)).written;
    }
    if (category == CategoryKeys::bani) {
        const auto lei = input.ConsumeIntegralInRange<int32_t>(0, 999);
        return ItemBuilders::moneyItem(lei, input.ConsumeIntegralInRange<int32_t>(0, 99)).written;
    }
    if (category == CategoryKeys::romane) {
        return ItemBuilders::romanItem(input.ConsumeIntegralInRange<int32_t>(1, 3999)).written;
    }
    if (category == CategoryKeys::fractii) {
        const auto index = input.ConsumeIntegralInRange<int32_t>(0, 9);
        const int32_t denominator = ItemBuilders::fractionDenominator(index);
        return ItemBuilders::fractionItem(index, input.ConsumeIntegralInRange<int32_t>(1, denominator - 1))
            .written;
    }
    return ItemBuilders::wholeNumberItem(input.ConsumeIntegralInRange<int32_t>(0, 9'999'999),
                                         Difficulty::Hard)
        .written;
}

// What a learner may type for `written`: it exactly, with its long numbers grouped as they are shown, a near
// miss of either (a character left out, put in or changed), or anything.
std::string typedText(const std::string& written, FuzzedDataProvider& input) {
    std::string typed = input.ConsumeBool() ? written : NumberFormat::groupDigits(written);
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return typed;
        case 1:
            if (!typed.empty()) typed.erase(input.ConsumeIntegralInRange<size_t>(0, typed.size() - 1), 1);
            return typed;
        case 2:
            typed.insert(input.ConsumeIntegralInRange<size_t>(0, typed.size()), 1,
                         input.ConsumeIntegral<char>());
            return typed;
        default:
            return input.ConsumeRandomLengthString(64);
    }
}

// Every other way a sum may be typed: with "RON" or no unit for "lei", and a whole sum without its ",00",
// "1 leu" for one.
std::vector<std::string> sumsTypedOtherwise(std::string_view written) {
    const std::string sum(written.substr(0, written.size() - std::min(written.size(), size_t{4})));
    // A sum is a single word before its unit.
    if (!written.ends_with(" lei") || sum.empty() || sum.find(' ') != std::string::npos) return {};
    std::vector<std::string> ways = {sum, sum + " RON"};
    if (sum.size() > 3 && sum.ends_with(",00")) {
        const std::string lei = sum.substr(0, sum.size() - 3);
        ways.insert(ways.end(), {lei, lei + " lei", lei + " RON"});
        if (lei == "1") ways.emplace_back("1 leu");
    }
    return ways;
}

// Every other way a date may be typed: with dots or slashes, a one-digit day or month with or without its
// zero.
std::vector<std::string> datesTypedOtherwise(std::string_view written) {
    if (written.size() < 6 || written[2] != '.' || written[5] != '.') return {};
    const auto forms = [](std::string_view part) {
        std::vector<std::string> both = {std::string(part)};
        if (part.front() == '0') both.emplace_back(part.substr(1));
        return both;
    };
    std::vector<std::string> ways;
    for (const char separator : {'.', '/'}) {
        for (const std::string& day : forms(written.substr(0, 2))) {
            for (const std::string& month : forms(written.substr(3, 2))) {
                std::string way = day;
                way.append(1, separator).append(month).append(1, separator).append(written.substr(6));
                // Its parts are what lies between its two separators.
                if (std::count(way.begin(), way.end(), separator) == 2) ways.push_back(std::move(way));
            }
        }
    }
    return ways;
}

bool isOneOf(std::string_view typed, const std::vector<std::string>& ways) {
    return std::find(ways.begin(), ways.end(), typed) != ways.end();
}

// The rules, read off the written activity's: a time may leave out the hour's leading zero; a sum may say
// "RON" or no unit, and a whole one may leave out its ",00"; a date may have slashes, and a one-digit day or
// month without its zero; everything else is compared exactly. Digits grouped in the shape of groups count
// as the number they group (the grouping itself has tests of its own).
bool acceptedByTheRules(std::string_view category, std::string_view typedText, std::string_view written) {
    if (typedText == written) return true;
    const std::string plain = NumberFormat::ungroupDigits(typedText);
    const std::string_view typed = plain;
    if (typed == written) return true;
    if (category == CategoryKeys::ore) return "0" + std::string(typed) == written;
    if (category == CategoryKeys::bani) return isOneOf(typed, sumsTypedOtherwise(written));
    if (category == CategoryKeys::date) return isOneOf(typed, datesTypedOtherwise(written));
    return false;
}

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace numerale;
    FuzzedDataProvider input(data, size);
    const std::string_view category = input.PickValueInArray(kCategories);
    const std::string written = writtenForm(category, input);
    const std::string typed = typedText(written, input);
    require(WritingActivity::isRightAnswer(category, typed, written) ==
                acceptedByTheRules(category, typed, written),
            "the check accepts exactly what its rules accept");
    require(WritingActivity::isRightAnswer(category, written, written), "the written form itself is right");
    return 0;
}
