// The written activity's answer check, for anything the learner may type against the written form of a
// real item or any other text: it never fails, and it accepts exactly what its rules accept, the typed text
// itself first.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "activities/WrittenManager.h"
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
                                         Dificultate::Hard)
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

std::vector<std::string_view> partsBetweenSlashes(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t slash; (slash = text.find('/', from)) != std::string_view::npos; from = slash + 1)
        parts.push_back(text.substr(from, slash - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The rules, read off the written activity's: a time may leave out the hour's leading zero; a whole sum
// may be the lei alone, or the lei, a space and anything; a date may have a zero before a one-digit day or
// month; everything else is compared exactly. Digits grouped in the shape of groups count as the number
// they group (the grouping itself has tests of its own).
bool acceptedByTheRules(std::string_view category, std::string_view typedText, std::string_view written) {
    if (typedText == written) return true;
    const std::string plain = NumberFormat::ungroupDigits(typedText);
    const std::string_view typed = plain;
    if (typed == written) return true;
    if (category == CategoryKeys::ore) return "0" + std::string(typed) == written;
    if (category == CategoryKeys::bani) {
        return std::string(typed.substr(0, typed.find(' '))) + ",00 RON" == written;
    }
    if (category == CategoryKeys::date) {
        const std::vector<std::string_view> parts = partsBetweenSlashes(typed);
        if (parts.size() != 3) return false;
        auto withoutZero = [](std::string_view part) {
            return std::string(part.size() == 2 && part[0] == '0' ? part.substr(1) : part);
        };
        return withoutZero(parts[0]) + "/" + withoutZero(parts[1]) + "/" + std::string(parts[2]) == written;
    }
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
    require(WrittenManager::isRightAnswer(category, typed, written) ==
                acceptedByTheRules(category, typed, written),
            "the check accepts exactly what its rules accept");
    require(WrittenManager::isRightAnswer(category, written, written), "the written form itself is right");
    return 0;
}
