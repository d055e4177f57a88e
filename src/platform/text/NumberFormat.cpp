#include "platform/text/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

namespace numerale {
namespace {

constexpr int32_t kGeneralDigits = 7;
// The general form writes out in full the values whose rounded decimal exponent lies in this range.
constexpr int32_t kLowestPlainExponent = -4;
constexpr int32_t kHighestPlainExponent = kGeneralDigits - 1;

std::optional<std::string> specialValueText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// The significant digits of a positive value and the decimal exponent of the first: 0.0125 is {"125", -2}.
struct DecimalDigits {
    std::string digits;
    int32_t exponent;
};

// The exact decimal expansion of a positive float. Every float is a multiple of 2^-149 and below 2^128, so
// 151 significant digits hold all of its digits; printf is exact at any precision on both C libraries.
DecimalDigits exactDigits(float value) {
    char text[192];
    const int length = std::snprintf(text, sizeof text, "%.150e", static_cast<double>(value));
    const std::string_view printed(text, static_cast<size_t>(length));  // "d.ddd...de+XX"
    const size_t exponentMark = printed.find('e');
    DecimalDigits result{std::string(1, printed[0]), 0};
    result.digits += printed.substr(2, exponentMark - 2);
    const bool negativeExponent = printed[exponentMark + 1] == '-';
    for (char digit : printed.substr(exponentMark + 2))
        result.exponent = result.exponent * 10 + (digit - '0');
    if (negativeExponent) result.exponent = -result.exponent;
    return result;
}

// Keeps `count` significant digits, a dropped part of half or more rounding the last kept digit up.
void roundToSignificant(DecimalDigits& decimal, size_t count) {
    const bool roundUp = decimal.digits[count] >= '5';
    decimal.digits.resize(count);
    if (!roundUp) return;
    for (size_t i = count; i-- > 0;) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return;
        }
        decimal.digits[i] = '0';
    }
    decimal.digits.insert(decimal.digits.begin(), '1');  // 9999999 became 10000000
    decimal.digits.pop_back();
    ++decimal.exponent;
}

// The digits of a positive value start with a non-zero one, so at least that one stays.
void dropTrailingZeros(std::string& digits) { digits.erase(digits.find_last_not_of('0') + 1); }

// "E+07", "E-05": the sign and at least two digits.
std::string exponentText(int32_t exponent) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+',
                                     static_cast<int>(exponent < 0 ? -exponent : exponent));
    return std::string(text, static_cast<size_t>(length));
}

constexpr size_t kGroupSize = 3;
constexpr size_t kShortestGrouped = 5;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t digitRunEnd(std::string_view text, size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The length of the group separator at `at`, or 0 when there is none.
size_t separatorLength(std::string_view text, size_t at) {
    const std::string_view rest = text.substr(at);
    for (std::string_view separator : {" ", ".", "\u00A0", "\u202F"}) {
        if (rest.starts_with(separator)) return separator.size();
    }
    return 0;
}

// Whether the text just before `at` is a digit and a group separator.
bool followsDigitAndSeparator(std::string_view text, size_t at) {
    for (size_t gap = 1; gap <= 3 && gap < at; ++gap) {
        if (separatorLength(text, at - gap) == gap && isDigit(text[at - gap - 1])) return true;
    }
    return false;
}

// A run of exactly three digits at `at`.
bool isGroupAt(std::string_view text, size_t at) {
    return digitRunEnd(text, at) == at + kGroupSize && at + kGroupSize <= text.size();
}

}  // namespace

std::string NumberFormat::groupDigits(std::string_view text) {
    std::string grouped;
    grouped.reserve(text.size() + text.size() / 2);
    for (size_t at = 0; at < text.size();) {
        const size_t end = digitRunEnd(text, at);
        if (end == at) {
            grouped += text[at++];
            continue;
        }
        const size_t length = end - at;
        for (size_t i = 0; i < length; ++i) {
            const size_t left = length - i;
            if (i > 0 && length >= kShortestGrouped && left % kGroupSize == 0) grouped += kGroupSeparator;
            grouped += text[at + i];
        }
        at = end;
    }
    return grouped;
}

std::string NumberFormat::ungroupDigits(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t end = digitRunEnd(text, at);
        if (end == at) {
            plain += text[at++];
            continue;
        }
        plain.append(text.substr(at, end - at));
        // Groups follow a first run of one to three digits, which is not itself part of a number before it
        // ("9 74 443" is three numbers).
        if (end - at <= kGroupSize && !followsDigitAndSeparator(text, at)) {
            for (size_t gap = separatorLength(text, end); gap > 0 && isGroupAt(text, end + gap);
                 gap = separatorLength(text, end)) {
                plain.append(text.substr(end + gap, kGroupSize));
                end += gap + kGroupSize;
            }
        }
        at = end;
    }
    return plain;
}

int32_t NumberFormat::roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // nearbyint rounds in the current mode, which by default sends an exact half to the even neighbour.
    const double rounded = std::nearbyint(value);
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    if (rounded >= static_cast<double>(kHighest)) return kHighest;
    if (rounded <= static_cast<double>(kLowest)) return kLowest;
    return static_cast<int32_t>(rounded);
}

std::string NumberFormat::lastTwoDigits(int32_t value) {
    std::string padded(1, '0');
    padded += std::to_string(value);
    return padded.substr(padded.size() - 2);
}

std::string NumberFormat::fixed2(float value) const {
    if (std::optional<std::string> special = specialValueText(value)) return *special;
    // A float has 24 significant bits and 100 needs 7, so the product is exact in a double, and so is
    // std::round's half-away-from-zero on it.
    const double hundredths = std::round(static_cast<double>(value) * 100.0);
    char text[64];  // the largest float has 39 digits, and two more after the scaling
    const int length = std::snprintf(text, sizeof text, "%03.0f", std::fabs(hundredths));
    std::string digits(text, static_cast<size_t>(length));
    const size_t wholeLength = digits.size() - 2;
    const std::string sign = hundredths < 0 ? "-" : "";
    return sign + digits.substr(0, wholeLength) + decimalSeparator + digits.substr(wholeLength);
}

std::string NumberFormat::general(float value) const {
    if (std::optional<std::string> special = specialValueText(value)) return *special;
    if (value == 0) return "0";
    DecimalDigits decimal = exactDigits(std::fabs(value));
    roundToSignificant(decimal, kGeneralDigits);
    dropTrailingZeros(decimal.digits);
    const std::string sign = value < 0 ? "-" : "";
    const std::string& digits = decimal.digits;
    const int32_t exponent = decimal.exponent;

    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
        const std::string fraction = digits.substr(1);
        return sign + digits[0] + (fraction.empty() ? "" : decimalSeparator + fraction) +
               exponentText(exponent);
    }
    if (exponent < 0) {
        return sign + "0" + decimalSeparator + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    const size_t wholeLength = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= wholeLength) return sign + digits + std::string(wholeLength - digits.size(), '0');
    return sign + digits.substr(0, wholeLength) + decimalSeparator + digits.substr(wholeLength);
}

}  // namespace numerale
