#include "platform/text/RomanianNumberWords.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

constexpr int32_t kMillion = 1'000'000;
constexpr int32_t kThousand = 1000;
constexpr int32_t kGroupCount = 1000;  // a group of three digits: 0 to 999
constexpr int32_t kMaxMillions = RomanianNumberWords::kMaxCardinal / kMillion;

// Masculine words of 0 to 19; the feminine differs only where unitOrTeenWord says so.
constexpr std::array<std::string_view, 20> kUnitAndTeenWords = {"",
                                                                "unu",
                                                                "doi",
                                                                "trei",
                                                                "patru",
                                                                "cinci",
                                                                "șase",
                                                                "șapte",
                                                                "opt",
                                                                "nouă",
                                                                "zece",
                                                                "unsprezece",
                                                                "doisprezece",
                                                                "treisprezece",
                                                                "paisprezece",
                                                                "cincisprezece",
                                                                "șaisprezece",
                                                                "șaptesprezece",
                                                                "optsprezece",
                                                                "nouăsprezece"};

// Indexed by the tens digit, 2 to 9.
constexpr std::array<std::string_view, 10> kTensWords = {
    "", "", "douăzeci", "treizeci", "patruzeci", "cincizeci", "șaizeci", "șaptezeci", "optzeci", "nouăzeci"};

std::size_t index(int32_t value) { return static_cast<std::size_t>(value); }

// A piece of text in room for the longest of its kind, so that it can be copied whole, its length apart.
template <std::size_t kRoom>
struct Slot {
    std::array<char, kRoom> bytes{};
    uint8_t length = 0;

    constexpr Slot() = default;
    constexpr explicit Slot(std::string_view text) : length(static_cast<uint8_t>(text.size())) {
        for (std::size_t i = 0; i < text.size() && i < kRoom; ++i) bytes[i] = text[i];
    }
    // A table's literal.
    template <std::size_t kSize>
    constexpr Slot(const char (&text)[kSize])  // NOLINT(google-explicit-constructor)
        : Slot(std::string_view(text, kSize - 1)) {}
    std::string_view text() const { return {bytes.data(), length}; }
};

// Writes a text into a buffer: once a piece does not fit, nothing more is written and the text does not fit.
class TextWriter {
  public:
    explicit TextWriter(std::span<char> out) : out_(out) {}

    void append(std::string_view piece) {
        if (!fits_ || piece.size() > out_.size() - length_) {
            fits_ = false;
            return;
        }
        if (!piece.empty()) std::memcpy(out_.data() + length_, piece.data(), piece.size());
        length_ += piece.size();
    }
    // A word, after a space unless it is the first.
    void appendWord(std::string_view word) {
        if (length_ > 0) append(" ");
        append(word);
    }
    // The slots' texts one after the other, each slot copied whole over the bytes past the text before it
    // (copies of one size, with no branch on the texts' lengths, which vary from one value to the next),
    // when the buffer has room for all the slots whole; answers whether it had.
    template <std::size_t kRoom, std::size_t kCount>
    bool appendSlotsWhole(const std::array<const Slot<kRoom>*, kCount>& slots) {
        if (!fits_ || out_.size() - length_ < kRoom * kCount) return false;
        for (const Slot<kRoom>* slot : slots) {
            std::memcpy(out_.data() + length_, slot->bytes.data(), kRoom);
            length_ += slot->length;
        }
        return true;
    }
    // Drops the text from `length` on, `length` no more than the text's.
    void cut(std::size_t length) { length_ = length; }
    bool fits() const { return fits_; }
    std::string_view text() const { return {out_.data(), length_}; }
    WrittenText written() const {
        return fits_ ? WrittenText{length_} : WrittenText{0, WrittenText::Outcome::DoesNotFit};
    }

  private:
    std::span<char> out_;
    std::size_t length_ = 0;
    bool fits_ = true;
};

// A Roman numeral place by place, thousands first: each decimal digit has one spelling at its place.
using RomanSlot = Slot<4>;
using RomanPlace = std::array<RomanSlot, 10>;
constexpr std::array<RomanPlace, 4> kRomanPlaces = {{
    {"", "M", "MM", "MMM"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
}};

constexpr WrittenText kOutsideRange{0, WrittenText::Outcome::OutsideRange};

std::string_view unitOrTeenWord(int32_t value, Gender gender) {
    if (gender == Gender::Feminine) {
        switch (value) {
            case 1:
                return "una";
            case 2:
                return "două";
            case 12:
                return "douăsprezece";
            default:
                break;
        }
    }
    return kUnitAndTeenWords[index(value)];
}

void appendHundreds(TextWriter& text, int32_t hundreds) {
    if (hundreds == 1) {
        text.appendWord("o sută");
    } else if (hundreds > 1) {
        text.appendWord(unitOrTeenWord(hundreds, Gender::Feminine));
        text.appendWord("sute");
    }
}

// The last two digits of a group; 0 adds nothing.
void appendBelowHundred(TextWriter& text, int32_t rest, Gender gender) {
    if (rest == 0) return;
    if (rest < 20) {
        text.appendWord(unitOrTeenWord(rest, gender));
        return;
    }
    text.appendWord(kTensWords[index(rest / 10)]);
    if (rest % 10 != 0) {
        text.appendWord("și");
        text.appendWord(unitOrTeenWord(rest % 10, gender));
    }
}

// The words of a group of three digits, 1 to 999; 0 gives the empty text.
std::string groupText(int32_t group, Gender gender) {
    RomanianNumberWords::TextBuffer buffer;
    TextWriter text(buffer);
    appendHundreds(text, group / 100);
    appendBelowHundred(text, group % 100, gender);
    return std::string(text.text());
}

// A group counting thousands or millions: `one` for 1; otherwise the feminine group words, "de" as before
// any counted noun, and the plural name of the scale.
std::string scaledGroupText(int32_t group, std::string_view one, std::string_view many) {
    if (group == 0) return std::string();
    if (group == 1) return std::string(one);
    std::string text = groupText(group, Gender::Feminine);
    if (RomanianNumberWords::takesDe(group)) text += " de";
    return text.append(" ").append(many);
}

// A group's words with a space after them (none for no words): the groups of a cardinal are their slots one
// after the other, without the last space. Room for the longest, "șapte sute șaptezeci și șapte de mii ".
using GroupSlot = Slot<47>;

// Every group's words, built once, so that a cardinal is at most three table reads and three copies.
struct GroupTables {
    std::array<GroupSlot, kGroupCount> masculineUnits;
    std::array<GroupSlot, kGroupCount> feminineUnits;
    std::array<GroupSlot, kGroupCount> thousands;
    std::array<GroupSlot, kMaxMillions + 1> millions;
};

GroupSlot groupSlot(const std::string& words) { return words.empty() ? GroupSlot() : GroupSlot(words + " "); }

GroupTables buildGroupTables() {
    GroupTables tables;
    for (int32_t group = 0; group < kGroupCount; ++group) {
        tables.masculineUnits[index(group)] = groupSlot(groupText(group, Gender::Masculine));
        tables.feminineUnits[index(group)] = groupSlot(groupText(group, Gender::Feminine));
        tables.thousands[index(group)] = groupSlot(scaledGroupText(group, "o mie", "mii"));
    }
    for (int32_t group = 0; group <= kMaxMillions; ++group) {
        tables.millions[index(group)] = groupSlot(scaledGroupText(group, "un milion", "milioane"));
    }
    return tables;
}

const GroupTables& groupTables() {
    static const GroupTables tables = buildGroupTables();
    return tables;
}

bool outside(int32_t n, int32_t lowest, int32_t highest) { return n < lowest || n > highest; }

// The words of a cardinal in range, after a space unless they come first.
void appendCardinalWords(TextWriter& text, int32_t n, Gender gender) {
    if (n == 0) {
        text.appendWord("zero");
        return;
    }
    const GroupTables& tables = groupTables();
    const auto& units = gender == Gender::Feminine ? tables.feminineUnits : tables.masculineUnits;
    const std::array<const GroupSlot*, 3> groups = {&tables.millions[index(n / kMillion)],
                                                    &tables.thousands[index(n / kThousand % kGroupCount)],
                                                    &units[index(n % kGroupCount)]};
    if (!text.text().empty()) text.append(" ");
    if (text.appendSlotsWhole(groups)) {
        text.cut(text.text().size() - 1);  // the last group's space
        return;
    }
    bool first = true;
    for (const GroupSlot* group : groups) {
        if (group->length == 0) continue;
        if (!first) text.append(" ");
        text.append(group->text().substr(0, group->length - 1U));
        first = false;
    }
}

bool endsWithConsonant(std::string_view text) {
    constexpr std::string_view kVowels = "aeiou";
    // Every word of a number ends in a Latin letter; "ă" is the only one of them written in two bytes.
    return !text.ends_with("ă") && kVowels.find(text.back()) == std::string_view::npos;
}

// Where the last word of `text` begins: 0 when the text is a single word.
std::size_t lastWordStart(std::string_view text) { return text.rfind(' ') + 1; }

// The masculine ending joins the last word of the cardinal: "mie" and "mii" give "miilea", a consonant takes
// it through "u" ("optulea"), a vowel at once ("douăzecilea", "sutălea", "sutelea").
void appendMasculineEnding(TextWriter& text) {
    if (!text.fits()) return;
    const std::size_t lastWord = lastWordStart(text.text());
    const std::string_view last = text.text().substr(lastWord);
    if (last == "mie" || last == "mii") {
        text.cut(lastWord);
        text.append("miilea");
    } else {
        text.append(endsWithConsonant(last) ? "ulea" : "lea");
    }
}

// The feminine ordinal form of the cardinal's last word: a scale in its singular's form whatever its number
// ("suta", "mia", "milioana"), "una" as it is, and otherwise "a" in place of a final "ă" or "u" ("doua",
// "patra"), "ea" in place of the "i" of "ci" ("cincea", "douăzecea"), or "a" added ("treia", "opta",
// "zecea").
void appendFeminineEnding(TextWriter& text) {
    struct Scale {
        std::string_view singular;
        std::string_view plural;
        std::string_view ordinal;
    };
    constexpr std::array<Scale, 3> kScales = {
        {{"sută", "sute", "suta"}, {"mie", "mii", "mia"}, {"milion", "milioane", "milioana"}}};
    if (!text.fits()) return;
    const std::size_t length = text.text().size();
    const std::size_t lastWord = lastWordStart(text.text());
    const std::string_view last = text.text().substr(lastWord);
    for (const Scale& scale : kScales) {
        if (last == scale.singular || last == scale.plural) {
            text.cut(lastWord);
            text.append(scale.ordinal);
            return;
        }
    }
    if (last == "una") return;
    constexpr std::string_view kFinalA = "ă";
    if (last.ends_with(kFinalA)) {
        text.cut(length - kFinalA.size());
        text.append("a");
    } else if (last.ends_with("ci")) {
        text.cut(length - 1);
        text.append("ea");
    } else if (last.ends_with('u')) {
        text.cut(length - 1);
        text.append("a");
    } else {
        text.append("a");
    }
}

// The string form of a text that `write` writes into the buffer it is given.
template <typename Write>
std::optional<std::string> asString(const Write& write) {
    RomanianNumberWords::TextBuffer buffer;
    const WrittenText written = write(std::span<char>(buffer));
    if (!written) return std::nullopt;
    return std::string(written.in(buffer));
}

}  // namespace

WrittenText RomanianNumberWords::writeCardinal(std::span<char> out, int32_t n, Gender gender) {
    if (outside(n, 0, kMaxCardinal)) return kOutsideRange;
    TextWriter text(out);
    appendCardinalWords(text, n, gender);
    return text.written();
}

bool RomanianNumberWords::appendCardinal(std::string& out, int32_t n, Gender gender) {
    TextBuffer buffer;
    const WrittenText written = writeCardinal(buffer, n, gender);
    if (written) out += written.in(buffer);
    return static_cast<bool>(written);
}

std::optional<std::string> RomanianNumberWords::cardinal(int32_t n, Gender gender) {
    return asString([&](std::span<char> out) { return writeCardinal(out, n, gender); });
}

bool RomanianNumberWords::takesDe(int32_t count) {
    const int32_t lastTwoDigits = count % 100;
    return count > 0 && (lastTwoDigits == 0 || lastTwoDigits >= 20);
}

std::string RomanianNumberWords::counted(int32_t count, std::string_view one, std::string_view many) {
    std::string text = NumberFormat::groupDigits(std::to_string(count));
    if (count == 1) return text.append(" ").append(one);
    return text.append(takesDe(count) ? " de " : " ").append(many);
}

WrittenText RomanianNumberWords::writeOrdinal(std::span<char> out, int32_t n, Gender gender) {
    if (outside(n, kMinOrdinal, kMaxOrdinal)) return kOutsideRange;
    // The cardinal comes first, and its last word then takes the ending: a feminine one may be a byte shorter
    // ("sută" gives "suta"). A buffer that may not hold that byte more gets the text from one that does.
    if (out.size() <= kLongestText) {
        TextBuffer whole;
        const WrittenText written = writeOrdinal(whole, n, gender);
        TextWriter text(out);
        text.append(written.in(whole));
        return text.written();
    }
    const bool feminine = gender == Gender::Feminine;
    TextWriter text(out);
    if (n == 1) {
        text.append(feminine ? "prima" : "primul");
        return text.written();
    }
    text.append(feminine ? "a" : "al");
    if (n == kMillion) {
        text.appendWord("milion");  // without its "un"
    } else {
        appendCardinalWords(text, n, gender);
    }
    if (feminine) {
        appendFeminineEnding(text);
    } else {
        appendMasculineEnding(text);
    }
    return text.written();
}

std::optional<std::string> RomanianNumberWords::ordinal(int32_t n, Gender gender) {
    return asString([&](std::span<char> out) { return writeOrdinal(out, n, gender); });
}

WrittenText RomanianNumberWords::writeOrdinalDigits(std::span<char> out, int32_t n, Gender gender) {
    if (outside(n, kMinOrdinal, kMaxOrdinal)) return kOutsideRange;
    const bool feminine = gender == Gender::Feminine;
    TextWriter text(out);
    if (n == 1) {
        text.append(feminine ? "prima" : "primul");
        return text.written();
    }
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    text.append(feminine ? "a " : "al ");
    text.append(std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())));
    text.append(feminine ? "-a" : "-lea");
    return text.written();
}

std::optional<std::string> RomanianNumberWords::ordinalDigits(int32_t n, Gender gender) {
    return asString([&](std::span<char> out) { return writeOrdinalDigits(out, n, gender); });
}

WrittenText RomanianNumberWords::writeRoman(std::span<char> out, int32_t n) {
    if (outside(n, kMinRoman, kMaxRoman)) return kOutsideRange;
    const std::array<const RomanSlot*, 4> places = {
        &kRomanPlaces[0][index(n / 1000)], &kRomanPlaces[1][index(n / 100 % 10)],
        &kRomanPlaces[2][index(n / 10 % 10)], &kRomanPlaces[3][index(n % 10)]};
    TextWriter text(out);
    if (!text.appendSlotsWhole(places)) {
        for (const RomanSlot* place : places) text.append(place->text());
    }
    return text.written();
}

std::optional<std::string> RomanianNumberWords::roman(int32_t n) {
    return asString([&](std::span<char> out) { return writeRoman(out, n); });
}

std::vector<std::string> RomanianNumberWords::words() {
    std::vector<std::string> words = {"zero", "și",     "de",       "o",      "sută",  "sute", "mie", "mii",
                                      "un",   "milion", "milioane", "primul", "prima", "al",   "a"};
    // The last words of the cardinals within the ordinals' range, in each gender: units, teens, tens,
    // hundreds, thousands and millions.
    std::vector<std::string_view> masculine = {"sută", "sute", "mie", "mii", "milion", "milioane"};
    std::vector<std::string_view> feminine = {"sută", "mie", "milion"};
    for (int32_t value = 1; value < 20; ++value) {
        words.emplace_back(unitOrTeenWord(value, Gender::Masculine));
        words.emplace_back(unitOrTeenWord(value, Gender::Feminine));
        masculine.push_back(unitOrTeenWord(value, Gender::Masculine));
        feminine.push_back(unitOrTeenWord(value, Gender::Feminine));
    }
    for (int32_t tens = 2; tens < 10; ++tens) {
        words.emplace_back(kTensWords[index(tens)]);
        masculine.push_back(kTensWords[index(tens)]);
        feminine.push_back(kTensWords[index(tens)]);
    }
    const auto withEnding = [&words](std::string_view word, void (*appendEnding)(TextWriter&)) {
        TextBuffer buffer;
        TextWriter text(buffer);
        text.append(word);
        appendEnding(text);
        words.emplace_back(text.text());
    };
    for (std::string_view word : masculine) withEnding(word, &appendMasculineEnding);
    for (std::string_view word : feminine) withEnding(word, &appendFeminineEnding);
    return words;
}

}  // namespace numerale
