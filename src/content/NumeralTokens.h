#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// What a word means to a numeral phrase, once case and diacritics are folded away.
enum class NumeralWord : uint8_t {
    None,           // any other word
    Zero,           // "zero"
    Unit,           // 1 to 9 in either gender: "unu", "una", "doi", "două" ...
    Teen,           // 10 to 19, also the spoken "unșpe", "paișpe" ...
    Tens,           // "douăzeci" to "nouăzeci"
    ArticleUn,      // "un": 1 only before a noun it counts ("un milion", "un leu")
    ArticleO,       // "o": the same in the feminine ("o mie", "o doime")
    And,            // "și"
    Of,             // "de", which may stand before any counted noun
    Hundred,        // "sută"
    Hundreds,       // "sute"
    Thousand,       // "mie"
    Thousands,      // "mii"
    Million,        // "milion"
    Millions,       // "milioane"
    OrdinalEnding,  // "lea" on its own, after digits: "al 2-lea", "al 2lea"
    ArticleAl,      // "al", before a masculine ordinal
    ArticleA,       // "a", before a feminine ordinal, and its ending after digits: "a 2-a"
    First,          // "primul", "primu", "întâiul"; in the feminine "prima", "întâia"
    FirstDay,       // "întâi", the first day of a month
    ArticleUl,      // "ul" after digits: "1-ul mai"
    Minute,         // "minut", "minute"
    To,             // "fără": minutes before the hour
    Half,           // "jumătate"
    Quarter,        // "sfert"
    Part,           // a fraction's denominator in the singular: "doime", "zecime"
    Parts,          // in the plural: "doimi", "sferturi", "jumătăți"
    Leu,            // "leu", "lei", "RON"
    Ban,            // "ban", "bani"
    Month,          // "ianuarie" to "decembrie"
    Year,           // "anul"
    Over,           // "supra", "pe": "trei supra nouă"
    Minus,          // "minus": a number below zero
    Comma,          // "virgulă": a decimal comma said
    OtherCurrency,  // "euro", "dolari", "€" ...: not lei
    DayPart,        // "dimineața", "seara", "noaptea": a value of DayPart
    After,          // "după", of "după-amiaza"
    Midday,         // "amiaza", "masa", of "după-amiaza", "după-masa"
    HourMark,       // "h", between an hour and its minutes: "10h09"
};

// The parts of a day that a clock time may be said in ("ora zece seara").
enum class DayPart : uint8_t { Morning = 1, Afternoon, Evening, Night };

// The gender a numeral word shows: "unu", "doi", "doisprezece" the masculine, "una", "două", "douăsprezece"
// the feminine; most numeral words show none.
enum class WordGender : uint8_t { None, Masculine, Feminine };

// Whether a word is a cardinal's, an ordinal's last, or either.
enum class OrdinalForm : uint8_t {
    None,                // a cardinal word, or no numeral
    Masculine,           // with the masculine ordinal ending: "optulea", "miilea", "douăzecelea"
    Feminine,            // a feminine ordinal's last word only: "treia", "opta", "douăzecea", "mia"
    FeminineOrCardinal,  // a cardinal word that may end a feminine ordinal: "doua", "noua", "una", "suta"
};

enum class TokenKind : uint8_t { End, Word, Digits, Mark };

struct NumeralToken {
    TokenKind kind = TokenKind::End;
    NumeralWord word = NumeralWord::None;
    bool spaceBefore = false;  // a space (or the start of the text) comes right before it
    OrdinalForm form = OrdinalForm::None;
    WordGender gender = WordGender::None;
    bool capitals = false;  // a word written in ASCII capitals only, so possibly a Roman numeral
    char mark = 0;          // a Mark's punctuation character
    // Digits: their value, NumeralTokens::kTooLarge at or past it. Words: a number's value, a scale's size,
    // a denominator, a month's number or a DayPart.
    int64_t value = 0;
    size_t begin = 0;  // the token's folded text: NumeralTokens::text
    size_t length = 0;
};

// A recognised text split once into words, runs of digits and punctuation marks. Words are compared folded:
// lower case, "ă" and "â" as "a", "î" as "i", "ș" and "ş" as "s", "ț" and "ţ" as "t". Spaces of every kind
// and the punctuation of running text (quotes, ellipses) part tokens; dashes are the mark '-'. Bytes that are
// not UTF-8 are letters of no word, so they can only make a word unknown.
class NumeralTokens {
  public:
    // Digits are read up to this value; more digits read as this value, past every range.
    static constexpr int64_t kTooLarge = 1'000'000'000'000'000;

    explicit NumeralTokens(std::string_view text);

    size_t size() const { return tokens_.size(); }
    // Past the last token, an End token, so that a reader may look ahead without checking the size.
    const NumeralToken& operator[](size_t at) const;
    std::string_view text(const NumeralToken& token) const;
    // Where a counted noun would stand after `at`: past a "de" there ("de lei", "lei").
    size_t nounPlace(size_t at) const;

  private:
    void finishWord();

    std::string folded_;
    std::vector<NumeralToken> tokens_;
};

}  // namespace numerale
