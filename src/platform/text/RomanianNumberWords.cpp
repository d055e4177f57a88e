#include "platform/text/RomanianNumberWords.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

constexpr int32_t kMillion = 1'000'000;
constexpr int32_t kThousand = 1000;
constexpr int32_t kGroupCount = 1000;  // a group of three digits: 0 to 999
constexpr int32_t kMaxMillions = RomanianNumberWords::kMaxCardinal / kMillion;
// Bytes of the longest ordinal words, 7,777,777's "al șapte milioane șapte sute șaptezeci și șapte de mii
// șapte sute șaptezeci și șaptelea": reserved up front, building any ordinal allocates once.
constexpr std::size_t kLongestOrdinal = 96;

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

struct RomanStep {
    int32_t value;
    std::string_view letters;
};

constexpr std::array<RomanStep, 13> kRomanSteps = {{{1000, "M"},
                                                    {900, "CM"},
                                                    {500, "D"},
                                                    {400, "CD"},
                                                    {100, "C"},
                                                    {90, "XC"},
                                                    {50, "L"},
                                                    {40, "XL"},
                                                    {10, "X"},
                                                    {9, "IX"},
                                                    {5, "V"},
                                                    {4, "IV"},
                                                    {1, "I"}}};

std::size_t index(int32_t value) { return static_cast<std::size_t>(value); }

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

void appendWord(std::string& text, std::string_view word) {
    if (!text.empty()) text += ' ';
    text += word;
}

void appendHundreds(std::string& text, int32_t hundreds) {
    if (hundreds == 1) {
        appendWord(text, "o sută");
    } else if (hundreds > 1) {
        appendWord(text, unitOrTeenWord(hundreds, Gender::Feminine));
        appendWord(text, "sute");
    }
}

// The last two digits of a group; 0 adds nothing.
void appendBelowHundred(std::string& text, int32_t rest, Gender gender) {
    if (rest == 0) return;
    if (rest < 20) {
        appendWord(text, unitOrTeenWord(rest, gender));
        return;
    }
    appendWord(text, kTensWords[index(rest / 10)]);
    if (rest % 10 != 0) {
        appendWord(text, "și");
        appendWord(text, unitOrTeenWord(rest % 10, gender));
    }
}

// The words of a group of three digits, 1 to 999; 0 gives the empty text.
std::string groupText(int32_t group, Gender gender) {
    std::string text;
    appendHundreds(text, group / 100);
    appendBelowHundred(text, group % 100, gender);
    return text;
}

// A group counting thousands or millions: `one` for 1; otherwise the feminine group words, "de" as before
// any counted noun, and the plural name of the scale.
std::string scaledGroupText(int32_t group, std::string_view one, std::string_view many) {
    if (group == 0) return std::string();
    if (group == 1) return std::string(one);
    std::string text = groupText(group, Gender::Feminine);
    if (RomanianNumberWords::takesDe(group)) appendWord(text, "de");
    appendWord(text, many);
    return text;
}

// Every group's words, built once, so that a cardinal is at most three table reads and one allocation.
struct GroupTables {
    std::array<std::string, kGroupCount> masculineUnits;
    std::array<std::string, kGroupCount> feminineUnits;
    std::array<std::string, kGroupCount> thousands;
    std::array<std::string, kMaxMillions + 1> millions;
};

GroupTables buildGroupTables() {
    GroupTables tables;
    for (int32_t group = 0; group < kGroupCount; ++group) {
        tables.masculineUnits[index(group)] = groupText(group, Gender::Masculine);
        tables.feminineUnits[index(group)] = groupText(group, Gender::Feminine);
        tables.thousands[index(group)] = scaledGroupText(group, "o mie", "mii");
    }
    for (int32_t group = 0; group <= kMaxMillions; ++group) {
        tables.millions[index(group)] = scaledGroupText(group, "un milion", "milioane");
    }
    return tables;
}

const GroupTables& groupTables() {
    static const GroupTables tables = buildGroupTables();
    return tables;
}

bool outside(int32_t n, int32_t lowest, int32_t highest) { return n < lowest || n > highest; }

bool endsWithConsonant(std::string_view text) {
    constexpr std::string_view kVowels = "aeiou";
    // Every word of a number ends in a Latin letter; "ă" is the only one of them written in two bytes.
    return !text.ends_with("ă") && kVowels.find(text.back()) == std::string_view::npos;
}

// Where the last word of `text` begins: 0 when the text is a single word.
std::size_t lastWordStart(std::string_view text) { return text.rfind(' ') + 1; }

// The masculine ending joins the last word of the cardinal: "mie" and "mii" give "miilea", a consonant takes
// it through "u" ("optulea"), a vowel at once ("douăzecilea", "sutălea", "sutelea").
void appendMasculineEnding(std::string& text) {
    const std::size_t lastWord = lastWordStart(text);
    const std::string_view last = std::string_view(text).substr(lastWord);
    if (last == "mie" || last == "mii") {
        text.replace(lastWord, std::string::npos, "miilea");
    } else {
        text += endsWithConsonant(last) ? "ulea" : "lea";
    }
}

// The feminine ordinal form of the cardinal's last word: a scale in its singular's form whatever its number
// ("suta", "mia", "milioana"), "una" as it is, and otherwise "a" in place of a final "ă" or "u" ("doua",
// "patra"), "ea" in place of the "i" of "ci" ("cincea", "douăzecea"), or "a" added ("treia", "opta",
// "zecea").
void appendFeminineEnding(std::string& text) {
    struct Scale {
        std::string_view singular;
        std::string_view plural;
        std::string_view ordinal;
    };
    constexpr std::array<Scale, 3> kScales = {
        {{"sută", "sute", "suta"}, {"mie", "mii", "mia"}, {"milion", "milioane", "milioana"}}};
    const std::size_t lastWord = lastWordStart(text);
    const std::string_view last = std::string_view(text).substr(lastWord);
    for (const Scale& scale : kScales) {
        if (last == scale.singular || last == scale.plural) {
            text.replace(lastWord, std::string::npos, scale.ordinal);
            return;
        }
    }
    if (last == "una") return;
    constexpr std::string_view kFinalA = "ă";
    if (last.ends_with(kFinalA)) {
        text.replace(text.size() - kFinalA.size(), kFinalA.size(), "a");
    } else if (last.ends_with("ci")) {
        text.replace(text.size() - 1, 1, "ea");
    } else if (last.ends_with('u')) {
        text.back() = 'a';
    } else {
        text += 'a';
    }
}

}  // namespace

bool RomanianNumberWords::appendCardinal(std::string& out, int32_t n, Gender gender) {
    if (outside(n, 0, kMaxCardinal)) return false;
    if (n == 0) {
        out += "zero";
        return true;
    }
    const GroupTables& tables = groupTables();
    const auto& units = gender == Gender::Feminine ? tables.feminineUnits : tables.masculineUnits;
    const std::array<const std::string*, 3> groups = {&tables.millions[index(n / kMillion)],
                                                      &tables.thousands[index(n / kThousand % kGroupCount)],
                                                      &units[index(n % kGroupCount)]};
    std::size_t length = groups.size() - 1;  // room for the spaces between groups
    for (const std::string* group : groups) length += group->size();
    out.reserve(out.size() + length);

    bool first = true;
    for (const std::string* group : groups) {
        if (group->empty()) continue;
        if (!first) out += ' ';
        out += *group;
        first = false;
    }
    return true;
}

std::optional<std::string> RomanianNumberWords::cardinal(int32_t n, Gender gender) {
    std::string text;
    if (!appendCardinal(text, n, gender)) return std::nullopt;
    return text;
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

std::optional<std::string> RomanianNumberWords::ordinal(int32_t n, Gender gender) {
    if (outside(n, kMinOrdinal, kMaxOrdinal)) return std::nullopt;
    const bool feminine = gender == Gender::Feminine;
    if (n == 1) return std::string(feminine ? "prima" : "primul");
    std::string text;
    text.reserve(kLongestOrdinal);
    text += feminine ? "a " : "al ";
    if (n == kMillion) {
        text += "milion";  // without its "un"
    } else {
        appendCardinal(text, n, gender);
    }
    if (feminine) {
        appendFeminineEnding(text);
    } else {
        appendMasculineEnding(text);
    }
    return text;
}

std::optional<std::string> RomanianNumberWords::ordinalDigits(int32_t n, Gender gender) {
    if (outside(n, kMinOrdinal, kMaxOrdinal)) return std::nullopt;
    const bool feminine = gender == Gender::Feminine;
    if (n == 1) return std::string(feminine ? "prima" : "primul");
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    std::string text = feminine ? "a " : "al ";
    text.append(digits.data(), written.ptr);
    text += feminine ? "-a" : "-lea";
    return text;
}

std::optional<std::string> RomanianNumberWords::roman(int32_t n) {
    if (outside(n, kMinRoman, kMaxRoman)) return std::nullopt;
    std::string text;
    for (const RomanStep& step : kRomanSteps) {
        for (; n >= step.value; n -= step.value) text += step.letters;
    }
    return text;
}

std::vector<std::string> RomanianNumberWords::words() {
    std::vector<std::string> words = {"zero", "și",     "de",       "o",      "sută",  "sute", "mie", "mii",
                                      "un",   "milion", "milioane", "primul", "prima", "al",   "a"};
    // The last words of the cardinals within the ordinals' range, in each gender: units, teens, tens,
    // hundreds, thousands and millions.
    std::vector<std::string> masculine = {"sută", "sute", "mie", "mii", "milion", "milioane"};
    std::vector<std::string> feminine = {"sută", "mie", "milion"};
    for (int32_t value = 1; value < 20; ++value) {
        words.emplace_back(unitOrTeenWord(value, Gender::Masculine));
        words.emplace_back(unitOrTeenWord(value, Gender::Feminine));
        masculine.emplace_back(unitOrTeenWord(value, Gender::Masculine));
        feminine.emplace_back(unitOrTeenWord(value, Gender::Feminine));
    }
    for (int32_t tens = 2; tens < 10; ++tens) {
        words.emplace_back(kTensWords[index(tens)]);
        masculine.emplace_back(kTensWords[index(tens)]);
        feminine.emplace_back(kTensWords[index(tens)]);
    }
    for (std::string& ending : masculine) {
        appendMasculineEnding(ending);
        words.push_back(std::move(ending));
    }
    for (std::string& ending : feminine) {
        appendFeminineEnding(ending);
        words.push_back(std::move(ending));
    }
    return words;
}

}  // namespace numerale
