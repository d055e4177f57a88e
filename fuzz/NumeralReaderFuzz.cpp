// The reader of recognised alternatives, for any bytes in any category (the first byte picks it, an unknown
// key among them): it never fails; what it reads is a well-formed written form of the category, which reads
// back as itself; neither words around the text nor, where no Roman numeral is read, capital ASCII letters
// change what it reads; and a text made to name another quantity (a decimal, another currency, an evening
// hour for a morning one) never reads as the value, so that the activity never judges it right.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "RomanValue.h"
#include "content/Categories.h"
#include "content/CategoryReader.h"
#include "content/NumeralReader.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"

namespace numerale {
namespace {

constexpr std::array<std::string_view, 8> kCategories = {
    CategoryKeys::numere, CategoryKeys::romane, CategoryKeys::ordinale, CategoryKeys::ore,
    CategoryKeys::date,   CategoryKeys::bani,   CategoryKeys::fractii,  "Necunoscut"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes from the front of `text` a decimal number without a leading zero ("0" itself is one).
std::optional<int64_t> takeNumber(std::string_view& text) {
    constexpr size_t kMostDigits = 15;  // the reader says nothing past 15 digits
    size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits])) ++digits;
    if (digits == 0 || digits > kMostDigits || (digits > 1 && text.front() == '0')) return std::nullopt;
    int64_t value = 0;
    for (size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(digits);
    return value;
}

// Takes exactly two digits, as clocks and bani are written.
std::optional<int64_t> takeTwoDigits(std::string_view& text) {
    if (text.size() < 2 || !isDigit(text[0]) || !isDigit(text[1])) return std::nullopt;
    const int64_t value = (text[0] - '0') * 10 + (text[1] - '0');
    text.remove_prefix(2);
    return value;
}

bool take(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

bool within(std::optional<int64_t> value, int64_t lowest, int64_t highest) {
    return value && *value >= lowest && *value <= highest;
}

bool isWholeNumber(std::string_view text) { return takeNumber(text) && text.empty(); }

bool isRomanNumeral(std::string_view text) {
    const std::optional<int32_t> value = romanValue(text);
    return value && RomanianNumberWords::roman(*value) == text;
}

bool isOrdinal(std::string_view text) {
    if (text == "primul" || text == "prima") return true;
    const bool feminine = take(text, "a ");
    const bool article = feminine || take(text, "al ");
    const std::optional<int64_t> n = takeNumber(text);
    return article && take(text, feminine ? "-a" : "-lea") && text.empty() &&
           within(n, 2, std::numeric_limits<int64_t>::max());
}

bool isTime(std::string_view text) {
    const std::optional<int64_t> hour = takeTwoDigits(text);
    const bool colon = take(text, ":");
    const std::optional<int64_t> minute = takeTwoDigits(text);
    return colon && text.empty() && within(hour, 0, 23) && within(minute, 0, 59);
}

bool isDate(std::string_view text) {
    const std::optional<int64_t> day = takeTwoDigits(text);
    const bool dot = take(text, ".");
    const std::optional<int64_t> month = takeTwoDigits(text);
    const bool secondDot = take(text, ".");
    const std::optional<int64_t> year = takeNumber(text);
    return dot && secondDot && text.empty() && within(day, 1, 31) && within(month, 1, 12) &&
           within(year, 1, 9999);
}

bool isSum(std::string_view text) {
    const std::optional<int64_t> lei = takeNumber(text);
    const bool comma = take(text, ",");
    const std::optional<int64_t> bani = takeTwoDigits(text);
    return lei && comma && bani && take(text, " lei") && text.empty();
}

bool isFraction(std::string_view text) {
    const std::optional<int64_t> numerator = takeNumber(text);
    const bool bar = take(text, "/");
    const std::optional<int64_t> denominator = takeNumber(text);
    return numerator && bar && text.empty() && within(denominator, 1, std::numeric_limits<int64_t>::max());
}

bool isWrittenForm(std::string_view category, std::string_view written) {
    if (category == CategoryKeys::numere) return isWholeNumber(written);
    if (category == CategoryKeys::romane) return isRomanNumeral(written);
    if (category == CategoryKeys::ordinale) return isOrdinal(written);
    if (category == CategoryKeys::ore) return isTime(written);
    if (category == CategoryKeys::date) return isDate(written);
    if (category == CategoryKeys::bani) return isSum(written);
    return isFraction(written);
}

bool isAscii(std::string_view text) {
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80u) return false;
    }
    return true;
}

// Words that make a text of the category name another quantity than its items: a decimal, another
// currency; and for a morning's clock time, the evening.
std::vector<std::string_view> anotherQuantity(std::string_view category, std::string_view written) {
    if (category == CategoryKeys::bani) return {" euro", " dolari", " $"};
    if (category == CategoryKeys::ore && written < "12") return {" virgulă cinci", " seara"};
    return {" virgulă cinci", " virgula 5"};
}

void checkReading(std::string_view category, std::string_view text) {
    const std::optional<std::string> heard = CategoryReader::heard(category, text);
    if (Categories::find(category) == nullptr) {
        require(!heard, "an unknown category reads nothing");
        return;
    }
    const std::string surrounded = "cred ca e " + std::string(text) + " bine";
    require(CategoryReader::heard(category, surrounded) == heard, "words around the text change nothing");
    // Roman numerals, which ordinals may be written with too, are written in capitals: there, capitals may
    // make a numeral of a word.
    if (isAscii(text) && category != CategoryKeys::romane && category != CategoryKeys::ordinale) {
        require(CategoryReader::heard(category, TextCase::toUpper(text)) == heard, "capitals change nothing");
    }
    if (!heard) return;
    require(isWrittenForm(category, *heard), "a reading is a written form of its category");
    require(CategoryReader::heard(category, *heard) == heard, "a written form reads as itself");
    for (const std::string_view other : anotherQuantity(category, *heard)) {
        require(CategoryReader::heard(category, std::string(text) + std::string(other)) != heard,
                "a text that names another quantity is never read as the value");
    }
}

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view category = numerale::kCategories[data[0] % numerale::kCategories.size()];
    numerale::checkReading(category, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
