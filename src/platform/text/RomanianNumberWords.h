#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

enum class Gender { Masculine, Feminine };

// What a text written into a caller's buffer came to: its length in bytes, or why nothing is written (the
// value outside the form's range, or its text longer than the buffer; the bytes in the buffer are then no
// text).
struct WrittenText {
    enum class Outcome { Written, OutsideRange, DoesNotFit };

    std::size_t length = 0;
    Outcome outcome = Outcome::Written;

    explicit operator bool() const { return outcome == Outcome::Written; }
    // The text as written in `buffer`, the one it was written into.
    std::string_view in(std::span<const char> buffer) const { return {buffer.data(), length}; }
};

// Romanian words of numbers for the locale "ro-RO", in two forms that give the same text: one writes it into
// a buffer of the caller's, allocating nothing (`write...`), the other gives it as a string. Every operation
// answers std::nullopt (or false, or WrittenText::Outcome::OutsideRange) for a value outside its range
// instead of failing.
class RomanianNumberWords {
  public:
    static constexpr int32_t kMaxCardinal = 9'999'999;  // cardinal words: 0 to kMaxCardinal
    // Ordinal words and ordinals with digits: kMinOrdinal to kMaxOrdinal (0 has no ordinal).
    static constexpr int32_t kMinOrdinal = 1, kMaxOrdinal = kMaxCardinal;
    static constexpr int32_t kMinRoman = 1, kMaxRoman = 3999;
    // Bytes of the longest text of any form, the masculine ordinal words of 7,777,777 ("al șapte milioane
    // șapte sute șaptezeci și șapte de mii șapte sute șaptezeci și șaptelea"): a buffer of that many bytes
    // holds any text.
    static constexpr std::size_t kLongestText = 96;
    // A buffer for any text, with room past the longest in which a write copies its tables' pieces whole,
    // which is faster than copying each by its length.
    using TextBuffer = std::array<char, 160>;

    // Each writes the text into `out` from its start (and may change the bytes of `out` past the text).
    static WrittenText writeCardinal(std::span<char> out, int32_t n, Gender gender = Gender::Masculine);
    static WrittenText writeOrdinal(std::span<char> out, int32_t n, Gender gender = Gender::Masculine);
    static WrittenText writeOrdinalDigits(std::span<char> out, int32_t n, Gender gender = Gender::Masculine);
    static WrittenText writeRoman(std::span<char> out, int32_t n);

    // Appends to `out`; returns false and leaves `out` untouched when n is out of range.
    static bool appendCardinal(std::string& out, int32_t n, Gender gender = Gender::Masculine);
    static std::optional<std::string> cardinal(int32_t n, Gender gender = Gender::Masculine);
    // Whether "de" stands between `count` and the noun it counts ("douăzeci de lei", "o sută de mii"): when
    // the count's last two digits are 00 or 20 to 99. A count ending in 01 to 19 joins its noun directly
    // ("o sută doisprezece lei", "o sută una mii"), and so does zero ("zero lei").
    static bool takesDe(int32_t count);
    // A count in digits (grouped as NumberFormat groups them) with its noun: `one` after 1, `many` after any
    // other count, with "de" where takesDe says ("1 răspuns", "12 răspunsuri", "20 de răspunsuri").
    static std::string counted(int32_t count, std::string_view one, std::string_view many);
    // Ordinal words. Masculine: "primul", then "al " + every word of the masculine cardinal with "lea" joined
    // to the last ("al optulea", "al douăzeci de miilea", "al o sutălea"). Feminine: "prima", then "a " +
    // every word of the feminine cardinal with the last in its feminine ordinal form ("a doua", "a opta", "a
    // douăzecea", "a douăzeci și una", "a o suta", "a două mia"). A million alone is "al milionulea", "a
    // milioana".
    static std::optional<std::string> ordinal(int32_t n, Gender gender = Gender::Masculine);
    // "primul", "al 5-lea"; in the feminine "prima", "a 5-a".
    static std::optional<std::string> ordinalDigits(int32_t n, Gender gender = Gender::Masculine);
    static std::optional<std::string> roman(int32_t n);

    // Every word that cardinal and ordinal words are made of, each once, in no set order: the tables' words
    // in both genders, the words written as they are ("zero", "și", "de", the hundreds', thousands' and
    // millions' words, "primul", "prima", "al", "a") and each word an ordinal of either gender can end in,
    // with its ending ("optulea", "sutelea", "miilea", "milionulea"; "opta", "douăzecea", "suta", "mia"). The
    // app's own voice has a clip of each.
    static std::vector<std::string> words();
};

}  // namespace numerale
