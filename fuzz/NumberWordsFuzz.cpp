// The number-words converter over every whole number a caller could pass: within each range the words are
// well-formed (valid UTF-8, lower case, single spaces) and read back to their value; outside it there are no
// words at all, and appending leaves the text as it was. Written into a buffer of any size, the text is the
// string form's when it fits, and otherwise refused, nothing written past the buffer.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "RomanValue.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"
#include "support/WordsReader.h"

namespace numerale {
namespace {

bool inRange(int32_t n, int32_t lowest, int32_t highest) { return n >= lowest && n <= highest; }

// The buffer form into a buffer of `room` bytes, allocated to that size, against the string form's text.
template <typename Write>
void checkBufferForm(std::size_t room, const std::optional<std::string>& text, Write write) {
    std::vector<char> buffer(room);
    const WrittenText written = write(std::span<char>(buffer));
    if (!text) {
        require(written.outcome == WrittenText::Outcome::OutsideRange,
                "a buffer form refuses what is out of range");
    } else if (text->size() > room) {
        require(written.outcome == WrittenText::Outcome::DoesNotFit,
                "a text longer than its buffer does not fit");
    } else {
        require(written && written.in(buffer) == *text, "a buffer form writes the string form's text");
    }
}

// Words as the app shows and compares them: lower case, one space between two words, no control character.
bool isWellFormed(std::string_view words) {
    if (words.empty() || words.front() == ' ' || words.back() == ' ') return false;
    if (words.find("  ") != std::string_view::npos) return false;
    for (const char byte : words) {
        if (static_cast<unsigned char>(byte) < 0x20u) return false;
    }
    return Utf8::isValid(words) && TextCase::toLower(words) == words;
}

void checkCardinal(int32_t n, Gender gender, std::size_t room) {
    const std::optional<std::string> words = RomanianNumberWords::cardinal(n, gender);
    checkBufferForm(room, words,
                    [&](std::span<char> out) { return RomanianNumberWords::writeCardinal(out, n, gender); });
    const bool expected = inRange(n, 0, RomanianNumberWords::kMaxCardinal);
    require(words.has_value() == expected, "cardinal words exactly within 0 to kMaxCardinal");

    std::string appended = "x";
    require(RomanianNumberWords::appendCardinal(appended, n, gender) == expected,
            "appendCardinal succeeds exactly within the range");
    if (!words) {
        require(appended == "x", "a refused append leaves the text as it was");
        return;
    }
    require(appended == "x" + *words, "appendCardinal appends the cardinal words");
    require(isWellFormed(*words), "cardinal words are well-formed");
    require(WordsReader::readCardinal(*words, gender) == n, "cardinal words read back to their value");
}

void checkOrdinals(int32_t n, std::size_t room) {
    const bool expected = inRange(n, RomanianNumberWords::kMinOrdinal, RomanianNumberWords::kMaxOrdinal);
    const std::optional<std::string> words = RomanianNumberWords::ordinal(n);
    const std::optional<std::string> digits = RomanianNumberWords::ordinalDigits(n);
    checkBufferForm(room, words,
                    [&](std::span<char> out) { return RomanianNumberWords::writeOrdinal(out, n); });
    checkBufferForm(room, RomanianNumberWords::ordinal(n, Gender::Feminine), [&](std::span<char> out) {
        return RomanianNumberWords::writeOrdinal(out, n, Gender::Feminine);
    });
    checkBufferForm(room, digits,
                    [&](std::span<char> out) { return RomanianNumberWords::writeOrdinalDigits(out, n); });
    require(words.has_value() == expected, "ordinal words exactly within kMinOrdinal to kMaxOrdinal");
    require(digits.has_value() == expected, "ordinals with digits exactly within kMinOrdinal to kMaxOrdinal");
    if (!expected) return;
    require(isWellFormed(*words) && isWellFormed(*digits), "ordinals are well-formed");
    require(WordsReader::readOrdinal(*words) == n, "ordinal words read back to their value");
    require(WordsReader::readOrdinalDigits(*digits) == n, "ordinals with digits read back to their value");
}

void checkRoman(int32_t n, std::size_t room) {
    const std::optional<std::string> numeral = RomanianNumberWords::roman(n);
    checkBufferForm(room, numeral,
                    [&](std::span<char> out) { return RomanianNumberWords::writeRoman(out, n); });
    require(numeral.has_value() == inRange(n, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman),
            "Roman numerals exactly within kMinRoman to kMaxRoman");
    if (numeral) require(romanValue(*numeral) == n, "a Roman numeral reads back to its value");
}

void checkEveryForm(int32_t n, std::size_t room) {
    checkCardinal(n, Gender::Masculine, room);
    checkCardinal(n, Gender::Feminine, room);
    checkOrdinals(n, room);
    checkRoman(n, room);
}

// Near `edge`, where a range or a group of digits begins or ends.
int32_t near(int32_t edge, int8_t offset) {
    return static_cast<int32_t>(static_cast<int64_t>(edge) + offset);
}

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using numerale::RomanianNumberWords;
    FuzzedDataProvider input(data, size);
    // Any whole number, then the same bits brought into each range, so that every range is reached often.
    const auto n = input.ConsumeIntegral<int32_t>();
    const auto offset = input.ConsumeIntegral<int8_t>();
    // Up to a TextBuffer's size and past it: the writes copy their tables' pieces whole only where there is
    // room.
    const auto room = input.ConsumeIntegralInRange<size_t>(0, sizeof(RomanianNumberWords::TextBuffer) + 8);
    const auto magnitude = static_cast<int64_t>(n) < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
    numerale::checkEveryForm(n, room);
    numerale::checkEveryForm(offset, room);  // near 0 and 1, where two ranges begin
    for (const int32_t highest : {RomanianNumberWords::kMaxCardinal, RomanianNumberWords::kMaxOrdinal,
                                  RomanianNumberWords::kMaxRoman, 999'999, 999, 99}) {
        numerale::checkEveryForm(static_cast<int32_t>(magnitude % (static_cast<int64_t>(highest) + 1)), room);
        numerale::checkEveryForm(numerale::near(highest, offset), room);
    }
    return 0;
}
