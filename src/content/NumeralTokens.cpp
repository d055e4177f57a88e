/*
 * Turns a phrase into tokens of words, digit runs and single marks. The constructor does all the
 * work in one pass: it decodes each character, folds it to a plain lower-case form, groups it with
 * its neighbours, and has a word classified as soon as it ends. Classification tries the lexicon
 * first, then endings that are stripped and mended until the rest is a lexicon word. Tokens hold
 * offsets into one shared folded string, so their text is read back through the object that made
 * them.
 */
#include "content/NumeralTokens.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

namespace numerale {
namespace {

using W = NumeralWord;

// The meaning of `value` depends on `meaning`: the number itself for units, teens and tens, the
// multiplier for "suta" or "mii", the denominator for "sfert" or "jumatati", the month's number
// for a month, and 0 where the kind says it all.
struct Entry {
    std::string_view word;
    NumeralWord meaning;
    int32_t value;
    // Set for pairs such as "doi" and "doua"; "trei" serves both genders and stays None. "un" and
    // "o" stay None too, since their kinds already differ.
    WordGender gender = WordGender::None;
};

constexpr WordGender M = WordGender::Masculine;
constexpr WordGender F = WordGender::Feminine;
// Lets a DayPart travel in the integer `value` of an entry; code reading such a word has to cast
// it back.
constexpr auto kPartOfDay = [](DayPart part) { return static_cast<int32_t>(part); };

// Every word a numeral phrase knows, folded. Ordinal words ("optulea") and fraction names ("doime") are
// derived from these in classify.
constexpr std::array<Entry, 115> kLexicon = {{
    {"zero", W::Zero, 0},
    {"unu", W::Unit, 1, M},
    {"una", W::Unit, 1, F},
    {"doi", W::Unit, 2, M},
    {"doua", W::Unit, 2, F},
    {"trei", W::Unit, 3},
    {"patru", W::Unit, 4},
    {"cinci", W::Unit, 5},
    {"sase", W::Unit, 6},
    {"sapte", W::Unit, 7},
    {"opt", W::Unit, 8},
    {"noua", W::Unit, 9},
    {"zece", W::Teen, 10},
    {"unsprezece", W::Teen, 11},
    {"unspe", W::Teen, 11},
    {"doisprezece", W::Teen, 12, M},
    {"douasprezece", W::Teen, 12, F},
    {"doispe", W::Teen, 12, M},
    {"douaspe", W::Teen, 12, F},
    {"treisprezece", W::Teen, 13},
    {"treispe", W::Teen, 13},
    {"paisprezece", W::Teen, 14},
    {"paispe", W::Teen, 14},
    {"cincisprezece", W::Teen, 15},
    {"cinsprezece", W::Teen, 15},
    {"cinspe", W::Teen, 15},
    {"saisprezece", W::Teen, 16},
    {"saispe", W::Teen, 16},
    {"saptesprezece", W::Teen, 17},
    {"saptespe", W::Teen, 17},
    {"saptispe", W::Teen, 17},
    {"optsprezece", W::Teen, 18},
    {"optspe", W::Teen, 18},
    {"optispe", W::Teen, 18},
    {"nouasprezece", W::Teen, 19},
    {"nouaspe", W::Teen, 19},
    {"douazeci", W::Tens, 20},
    {"treizeci", W::Tens, 30},
    {"patruzeci", W::Tens, 40},
    {"cincizeci", W::Tens, 50},
    {"cinzeci", W::Tens, 50},
    {"saizeci", W::Tens, 60},
    {"saptezeci", W::Tens, 70},
    {"optzeci", W::Tens, 80},
    {"nouazeci", W::Tens, 90},
    {"un", W::ArticleUn, 1},
    {"o", W::ArticleO, 1},
    {"si", W::And, 0},
    {"de", W::Of, 0},
    {"suta", W::Hundred, 100},
    {"sute", W::Hundreds, 100},
    {"mie", W::Thousand, 1000},
    {"mii", W::Thousands, 1000},
    {"milion", W::Million, 1'000'000},
    {"milioane", W::Millions, 1'000'000},
    {"lea", W::OrdinalEnding, 0},
    {"al", W::ArticleAl, 0},
    {"a", W::ArticleA, 0},
    {"primul", W::First, 1, M},
    {"primu", W::First, 1, M},
    {"intaiul", W::First, 1, M},
    {"prima", W::First, 1, F},
    {"intaia", W::First, 1, F},
    {"ul", W::ArticleUl, 0},
    {"intai", W::FirstDay, 1},
    {"minut", W::Minute, 0},
    {"minute", W::Minute, 0},
    {"fara", W::To, 0},
    {"jumatate", W::Half, 2},
    {"jumatati", W::Parts, 2},
    {"sfert", W::Quarter, 4},
    {"sferturi", W::Parts, 4},
    {"leu", W::Leu, 0},
    {"lei", W::Leu, 0},
    {"ron", W::Leu, 0},
    {"ban", W::Ban, 0},
    {"bani", W::Ban, 0},
    {"ianuarie", W::Month, 1},
    {"februarie", W::Month, 2},
    {"martie", W::Month, 3},
    {"aprilie", W::Month, 4},
    {"mai", W::Month, 5},
    {"iunie", W::Month, 6},
    {"iulie", W::Month, 7},
    {"august", W::Month, 8},
    {"septembrie", W::Month, 9},
    {"octombrie", W::Month, 10},
    {"noiembrie", W::Month, 11},
    {"decembrie", W::Month, 12},
    {"anul", W::Year, 0},
    {"supra", W::Over, 0},
    {"pe", W::Over, 0},
    {"minus", W::Minus, 0},
    {"virgula", W::Comma, 0},
    {"euro", W::OtherCurrency, 0},
    {"eur", W::OtherCurrency, 0},
    {"\u20ac", W::OtherCurrency, 0},
    {"eurocenti", W::OtherCurrency, 0},
    {"centi", W::OtherCurrency, 0},
    {"dolar", W::OtherCurrency, 0},
    {"dolari", W::OtherCurrency, 0},
    {"dollar", W::OtherCurrency, 0},
    {"dollars", W::OtherCurrency, 0},
    {"usd", W::OtherCurrency, 0},
    {"lira", W::OtherCurrency, 0},
    {"lire", W::OtherCurrency, 0},
    {"franc", W::OtherCurrency, 0},
    {"franci", W::OtherCurrency, 0},
    {"dimineata", W::DayPart, kPartOfDay(DayPart::Morning)},
    {"seara", W::DayPart, kPartOfDay(DayPart::Evening)},
    {"noaptea", W::DayPart, kPartOfDay(DayPart::Night)},
    {"dupa", W::After, 0},
    {"amiaza", W::Midday, 0},
    {"masa", W::Midday, 0},
    {"h", W::HourMark, 0},
}};

// The fraction names whose stem is not their cardinal's: "doime", "treime", "pătrime" ... "sutime", "miime".
struct FractionStem {
    std::string_view stem;
    int32_t denominator;
};

// "opt" is listed although it equals its cardinal: the general rule in fractionName adds a vowel
// and accepts just teens and tens, so "optime" would try "opte" and "opti" and find nothing.
constexpr std::array<FractionStem, 10> kFractionStems = {{{"do", 2},
                                                          {"tre", 3},
                                                          {"patr", 4},
                                                          {"cinc", 5},
                                                          {"ses", 6},
                                                          {"sept", 7},
                                                          {"opt", 8},
                                                          {"no", 9},
                                                          {"sut", 100},
                                                          {"mi", 1000}}};

// The defaults describe an unknown word, which is what classify returns when no rule fits.
struct Meaning {
    NumeralWord word = NumeralWord::None;
    int64_t value = 0;
    OrdinalForm form = OrdinalForm::None;
    WordGender gender = WordGender::None;
};

// Sorted once, on the first call, so that the table above can stay grouped by sense. The order
// must be the one lookUp searches by, and words must stay unique: of two equal entries, which one
// is found would depend on the sort.
const std::array<Entry, kLexicon.size()>& sortedLexicon() {
    static const std::array<Entry, kLexicon.size()> sorted = [] {
        std::array<Entry, kLexicon.size()> words = kLexicon;
        std::sort(words.begin(), words.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
        return words;
    }();
    return sorted;
}

// The cardinal words that are also a feminine ordinal's last word: "a doua", "a noua", "a douăzeci și una",
// "a o suta".
bool mayEndAFeminineOrdinal(std::string_view word) {
    return word == "una" || word == "doua" || word == "noua" || word == "suta";
}

std::optional<Meaning> lookUp(std::string_view word) {
    const auto& words = sortedLexicon();
    const auto found =
        std::lower_bound(words.begin(), words.end(), word,
                         [](const Entry& entry, std::string_view key) { return entry.word < key; });
    // The search gives the first entry not less than the word, which need not be the word:
    // "optulea" lands on "optzeci" and is refused here.
    if (found == words.end() || found->word != word) return std::nullopt;
    // The word alone cannot settle these: "doua" counts in "doua mii" but is an ordinal in "a
    // doua". The form keeps both readings open for whoever sees the words around it.
    const OrdinalForm form =
        mayEndAFeminineOrdinal(word) ? OrdinalForm::FeminineOrCardinal : OrdinalForm::None;
    return Meaning{found->meaning, found->value, form, found->gender};
}

std::optional<Meaning> lookUpAs(std::string_view word, NumeralWord expected) {
    std::optional<Meaning> meaning = lookUp(word);
    if (meaning && meaning->word == expected) return meaning;
    return std::nullopt;
}

// Keeps the ending off lexicon words that are not numbers: "alea" leaves "a", an article, and so
// stays an unknown word instead of becoming an ordinal.
bool takesOrdinalEnding(NumeralWord word) {
    switch (word) {
        case W::Unit:
        case W::Teen:
        case W::Tens:
        case W::Hundred:
        case W::Hundreds:
        case W::Thousand:
        case W::Thousands:
        case W::Million:
        case W::Millions:
            return true;
        default:
            return false;
    }
}

std::optional<Meaning> ordinalStem(std::string_view stem) {
    std::optional<Meaning> meaning = lookUp(stem);
    if (meaning && takesOrdinalEnding(meaning->word)) return meaning;
    return std::nullopt;
}

// A numeral word with "lea" joined to it: "cincilea", "optulea" (opt), "milionulea" (milion), "douăzecilea"
// and the older "douăzecelea" (douăzeci), "sutălea", "sutelea", "miilea", "mielea".
std::optional<Meaning> masculineOrdinalWord(std::string_view word) {
    constexpr std::string_view kEnding = "lea";
    if (!word.ends_with(kEnding)) return std::nullopt;
    const std::string_view stem = word.substr(0, word.size() - kEnding.size());
    // The whole stem goes first, because "patrulea" leaves "patru", whose "u" belongs to the
    // cardinal. The "u" is dropped only when that fails, as with "optulea": "optu" is unknown,
    // "opt" is 8.
    std::optional<Meaning> meaning = ordinalStem(stem);
    if (!meaning && stem.ends_with('u')) meaning = ordinalStem(stem.substr(0, stem.size() - 1));
    // For "douazecelea" the stem "douazece" becomes "douazeci", 20. "zecelea" never needs this,
    // since "zece" is itself a lexicon word.
    if (!meaning && stem.ends_with('e')) {
        std::string tens(stem);
        tens.back() = 'i';
        meaning = lookUpAs(tens, W::Tens);
    }
    // Replaces the form lookUp gave: the stem of "sutalea" is "suta", which comes back as
    // FeminineOrCardinal, but the ending leaves no doubt.
    if (meaning) meaning->form = OrdinalForm::Masculine;
    return meaning;
}

// The stem of a feminine ordinal's last word that is a cardinal word of `kind`: "treia", "opta", "zecea",
// "unsprezecea" take an "a", "cincea" and "douăzecea" an "ea" for the cardinal's "i", "patra" an "a" for
// its "u".
std::optional<Meaning> feminineStem(std::string_view word, bool (*kind)(NumeralWord)) {
    // Requires a word of at least one letter; the caller has checked that it ends in "a".
    std::string stem(word.substr(0, word.size() - 1));
    std::optional<Meaning> meaning = lookUp(stem);
    if (!meaning && word.ends_with("ea")) {
        stem.back() = 'i';
        meaning = lookUp(stem);
    }
    if (!meaning) {
        // Starts again from the word, as the attempt before may have changed the stem's last
        // letter: "patra" gives "patr", then "patru", 4.
        stem = std::string(word.substr(0, word.size() - 1)) + "u";
        meaning = lookUp(stem);
    }
    // Checked on the first stem found, whatever it is: "maia" leaves "mai", a month, and is
    // refused rather than read as an ordinal.
    if (meaning && kind(meaning->word)) return meaning;
    return std::nullopt;
}

bool isUnitTeenOrTens(NumeralWord word) { return word == W::Unit || word == W::Teen || word == W::Tens; }

// A feminine ordinal's last word that no cardinal has: "treia", "cincea", "douăzecea", "mia" (of "mie" and
// "mii"), "milioana" (of "milion" and "milioane").
std::optional<Meaning> feminineOrdinalWord(std::string_view word) {
    if (!word.ends_with('a')) return std::nullopt;
    std::optional<Meaning> meaning;
    // Neither word can be reached by mending a stem: "mia" would try "mi" and "miu", "milioana"
    // would try "milioan" and "milioanu", and the lexicon has none of them.
    if (word == "mia") {
        meaning = Meaning{W::Thousand, 1000};
    } else if (word == "milioana") {
        meaning = Meaning{W::Million, 1'000'000};
    } else {
        meaning = feminineStem(word, &isUnitTeenOrTens);
    }
    if (meaning) meaning->form = OrdinalForm::Feminine;
    return meaning;
}

// A denominator: "-ime" in the singular, "-imi" in the plural. From 10 up the stem is the cardinal's without
// its last vowel: "zecime", "unsprezecime", "șaisprezecime", "douăzecime".
std::optional<Meaning> fractionName(std::string_view word) {
    if (!word.ends_with("ime") && !word.ends_with("imi")) return std::nullopt;
    // Plurals get the same kind as "jumatati" and "sferturi" in the lexicon, so "patrimi" and
    // "sferturi" both come out as Parts with the value 4.
    const NumeralWord number = word.back() == 'e' ? W::Part : W::Parts;
    const std::string_view stem = word.substr(0, word.size() - 3);
    for (const FractionStem& irregular : kFractionStems) {
        if (irregular.stem == stem) return Meaning{number, irregular.denominator};
    }
    std::string cardinal(stem);
    cardinal += 'e';
    // "zecime" gives "zec", then "zece", 10; "treizecime" fails as "treizece" and succeeds as
    // "treizeci", 30. Asking for the kind matters: "saptime" would otherwise pass through "sapte",
    // though the fraction is "septime".
    std::optional<Meaning> meaning = lookUpAs(cardinal, W::Teen);
    if (!meaning) {
        cardinal.back() = 'i';
        meaning = lookUpAs(cardinal, W::Tens);
    }
    if (meaning) {
        meaning->word = number;
        // The cardinal's gender does not carry over: "douasprezecime" is found through the
        // feminine "douasprezece", but a denominator has no such pair of forms.
        meaning->gender = WordGender::None;
    }
    return meaning;
}

// An unmatched word yields kind None and value 0 rather than being dropped, so it still holds its
// place among the tokens and a reader can notice it.
Meaning classify(std::string_view word) {
    if (std::optional<Meaning> meaning = lookUp(word)) return *meaning;
    if (std::optional<Meaning> meaning = masculineOrdinalWord(word)) return *meaning;
    if (std::optional<Meaning> meaning = feminineOrdinalWord(word)) return *meaning;
    if (std::optional<Meaning> meaning = fractionName(word)) return *meaning;
    return Meaning{};
}

// Decides where tokens begin and end: letters and digits gather into runs, each mark stands alone,
// and spaces part tokens without becoming one.
enum class CharClass : uint8_t { Space, Letter, Digit, Mark };

struct FoldedChar {
    CharClass kind;
    char32_t codePoint;  // lower case, a Romanian letter without its diacritic
    bool capital;        // an ASCII capital as written
};

// Once lower-cased: "ă" and "â" as "a", "î" as "i", "ș" and "ş" as "s", "ț" and "ţ" as "t".
char32_t withoutDiacritic(char32_t c) {
    switch (c) {
        case 0x0103:
        case 0x00E2:
            return 'a';
        case 0x00EE:
            return 'i';
        case 0x0219:
        case 0x015F:
            return 's';
        case 0x021B:
        case 0x0163:
            return 't';
        default:
            return c;
    }
}

bool isDash(char32_t c) { return (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }

// Spaces (the no-break U+00A0 and U+202F among them), controls and the punctuation of running text: Latin-1's
// signs and quotes, the general punctuation block, the ideographic space and the byte order mark.
bool partsWords(char32_t c) {
    // U+00D7 and U+00F7, the multiplication and division signs, are named singly because they sit
    // among Latin-1's letters.
    return (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
           c == 0x3000 || c == 0xFEFF;
}

FoldedChar fold(char32_t c) {
    // The capital is noted here because folding erases it: afterwards "XXI" and "xxi" have the
    // same text.
    if (c >= 'A' && c <= 'Z') return {CharClass::Letter, static_cast<char32_t>(c + ('a' - 'A')), true};
    if (c >= 'a' && c <= 'z') return {CharClass::Letter, c, false};
    if (c >= '0' && c <= '9') return {CharClass::Digit, c, false};
    if (c <= ' ' || c == 0x7F) return {CharClass::Space, ' ', false};
    if (c < 0x80) return {CharClass::Mark, c, false};
    // Must come before partsWords, whose punctuation block contains U+2010 to U+2015: otherwise
    // the dash in "1–2" would vanish into a space. The minus sign U+2212 lies outside that block
    // and would end up as a letter.
    if (isDash(c)) return {CharClass::Mark, '-', false};
    if (partsWords(c)) return {CharClass::Space, ' ', false};
    // Whatever is left counts as a letter, the euro sign included, which is how it can match its
    // lexicon entry as a word. Lower-casing comes first because withoutDiacritic knows just the
    // small letters.
    return {CharClass::Letter, withoutDiacritic(TextCase::lower(c)), false};
}

// Not meant for Space, which would come out as a Mark; the constructor starts tokens for the other
// classes only.
TokenKind tokenKind(CharClass kind) {
    if (kind == CharClass::Letter) return TokenKind::Word;
    return kind == CharClass::Digit ? TokenKind::Digits : TokenKind::Mark;
}

NumeralToken startedToken(CharClass kind, bool spaceBefore, size_t begin) {
    NumeralToken token;
    token.kind = tokenKind(kind);
    token.spaceBefore = spaceBefore;
    // Starts true for a word so that extend can clear it at the first character that is not an
    // ASCII capital.
    token.capitals = kind == CharClass::Letter;
    token.begin = begin;
    return token;
}

// The token takes one more character, whose folded text ends at `foldedEnd`.
void extend(NumeralToken& token, const FoldedChar& c, size_t foldedEnd) {
    // Measured in bytes of folded text, since one character may take several.
    token.length = foldedEnd - token.begin;
    token.capitals = token.capitals && c.capital;
    // The narrowing loses nothing: fold gives marks below 0x80 as they are and turns every dash
    // into '-'.
    if (c.kind == CharClass::Mark) token.mark = static_cast<char>(c.codePoint);
    if (c.kind == CharClass::Digit) {
        const auto digit = static_cast<int64_t>(c.codePoint - '0');
        // "210" grows as 2, 21, 210. Clamping at each digit, not at the end, keeps a long run from
        // growing past kTooLarge. Leading zeros leave no trace in the value: "07" is 7, and only
        // its length of 2 shows the zero.
        token.value = std::min(NumeralTokens::kTooLarge, token.value * 10 + digit);
    }
}

// Has static storage, so the reference operator[] returns for a place past the end stays valid.
constexpr NumeralToken kEnd{};

}  // namespace

NumeralTokens::NumeralTokens(std::string_view text) {
    folded_.reserve(text.size());
    CharClass open = CharClass::Space;  // the class of the token being read; Space while there is none
    // The start of the text counts as a space, so a first token is never taken as joined to
    // something.
    bool spaceBefore = true;
    for (size_t at = 0; at < text.size();) {
        const Utf8::Decoded decoded = Utf8::decode(text, at);
        // A byte that is not UTF-8 is kept as it is, a letter of no known word.
        const FoldedChar c =
            decoded.valid ? fold(decoded.codePoint) : FoldedChar{CharClass::Letter, 0, false};
        // A mark opens a token even after another mark, so "--" gives two. "21:30" gives 21, ':'
        // and 30, the last two with spaceBefore false.
        if (c.kind != open || c.kind == CharClass::Mark) {
            // Must precede the push below, because finishWord works on the last token.
            if (open == CharClass::Letter) finishWord();
            open = c.kind;
            if (c.kind != CharClass::Space) {
                // The folded size is taken before this character is appended, which makes it the
                // token's first byte.
                tokens_.push_back(startedToken(c.kind, spaceBefore, folded_.size()));
            }
        }
        // Updated only after a token may have started, so that startedToken sees the character
        // before this one. Spaces are not stored: "două lei" folds to "doualei", with tokens at 0
        // (length 4) and 4 (length 3).
        spaceBefore = c.kind == CharClass::Space;
        if (!spaceBefore) {
            if (decoded.valid) {
                Utf8::append(folded_, c.codePoint);
            } else {
                folded_ += text[at];
            }
            extend(tokens_.back(), c, folded_.size());
        }
        at += decoded.length;
    }
    // A word that runs to the end of the text has no following character to close it.
    if (open == CharClass::Letter) finishWord();
}

const NumeralToken& NumeralTokens::operator[](size_t at) const {
    // Lets a reader look ahead without checking the size first.
    return at < tokens_.size() ? tokens_[at] : kEnd;
}

std::string_view NumeralTokens::text(const NumeralToken& token) const {
    // The view points into this object's folded text and must not outlive it.
    return std::string_view(folded_).substr(token.begin, token.length);
}

// Steps over one "de", which Romanian puts before the noun from 20 up: in "douăzeci de lei" place
// 1 becomes 2, while in "doi lei" it stays 1.
size_t NumeralTokens::nounPlace(size_t at) const { return (*this)[at].word == NumeralWord::Of ? at + 1 : at; }

// Waits for the whole word, since a beginning can be a word too: "doi" opens "doisprezece". Digit
// runs do not pass here; extend has already built their value.
void NumeralTokens::finishWord() {
    NumeralToken& token = tokens_.back();
    const Meaning meaning = classify(text(token));
    token.word = meaning.word;
    token.value = meaning.value;
    token.form = meaning.form;
    token.gender = meaning.gender;
}

}  // namespace numerale
