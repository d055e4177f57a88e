#include "support/WordsReader.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <system_error>

namespace numerale {
namespace {

constexpr int32_t kThousand = 1000;
constexpr int32_t kMillion = 1'000'000;

enum class Kind : uint8_t { End, Zero, Number, Tens, And, O, Un, Suta, Sute, Mie, Mii, Milion, Milioane, De };

// Which gender a word belongs to: "doi" and "două", "unu" and "una" differ; most words serve both.
enum class Form : uint8_t { Common, MasculineOnly, FeminineOnly };

struct Token {
    Kind kind = Kind::End;
    int32_t value = 0;
    Form form = Form::Common;
};

struct Entry {
    std::string_view word;
    Token token;
};

constexpr Form M = Form::MasculineOnly;
constexpr Form F = Form::FeminineOnly;
constexpr Form C = Form::Common;

constexpr std::array<Entry, 41> kLexicon = {{
    {"zero", {Kind::Zero, 0, C}},
    {"unu", {Kind::Number, 1, M}},
    {"una", {Kind::Number, 1, F}},
    {"doi", {Kind::Number, 2, M}},
    {"două", {Kind::Number, 2, F}},
    {"trei", {Kind::Number, 3, C}},
    {"patru", {Kind::Number, 4, C}},
    {"cinci", {Kind::Number, 5, C}},
    {"șase", {Kind::Number, 6, C}},
    {"șapte", {Kind::Number, 7, C}},
    {"opt", {Kind::Number, 8, C}},
    {"nouă", {Kind::Number, 9, C}},
    {"zece", {Kind::Number, 10, C}},
    {"unsprezece", {Kind::Number, 11, C}},
    {"doisprezece", {Kind::Number, 12, M}},
    {"douăsprezece", {Kind::Number, 12, F}},
    {"treisprezece", {Kind::Number, 13, C}},
    {"paisprezece", {Kind::Number, 14, C}},
    {"cincisprezece", {Kind::Number, 15, C}},
    {"șaisprezece", {Kind::Number, 16, C}},
    {"șaptesprezece", {Kind::Number, 17, C}},
    {"optsprezece", {Kind::Number, 18, C}},
    {"nouăsprezece", {Kind::Number, 19, C}},
    {"douăzeci", {Kind::Tens, 20, C}},
    {"treizeci", {Kind::Tens, 30, C}},
    {"patruzeci", {Kind::Tens, 40, C}},
    {"cincizeci", {Kind::Tens, 50, C}},
    {"șaizeci", {Kind::Tens, 60, C}},
    {"șaptezeci", {Kind::Tens, 70, C}},
    {"optzeci", {Kind::Tens, 80, C}},
    {"nouăzeci", {Kind::Tens, 90, C}},
    {"și", {Kind::And, 0, C}},
    {"o", {Kind::O, 0, C}},
    {"un", {Kind::Un, 0, C}},
    {"sută", {Kind::Suta, 0, C}},
    {"sute", {Kind::Sute, 0, C}},
    {"mie", {Kind::Mie, 0, C}},
    {"mii", {Kind::Mii, 0, C}},
    {"milion", {Kind::Milion, 0, C}},
    {"milioane", {Kind::Milioane, 0, C}},
    {"de", {Kind::De, 0, C}},
}};

// An open-addressing table over the lexicon. The full-range tests read tens of millions of words in the debug
// build, so the reader's inner loops work on raw bytes rather than on calls that are not inlined there.
class Lexicon {
  public:
    Lexicon() {
        for (const Entry& entry : kLexicon) {
            std::size_t slot = slotOf(entry.word.data(), entry.word.size());
            while (slots_[slot] != nullptr) slot = (slot + 1) % kSlots;
            slots_[slot] = &entry;
        }
    }

    // `length` is never 0.
    const Token* find(const char* word, std::size_t length) const {
        const Entry* const* slots = slots_.data();
        for (std::size_t slot = slotOf(word, length); slots[slot] != nullptr; slot = (slot + 1) % kSlots) {
            const std::string_view known = slots[slot]->word;
            if (known.size() == length && std::memcmp(known.data(), word, length) == 0) {
                return &slots[slot]->token;
            }
        }
        return nullptr;
    }

  private:
    static constexpr std::size_t kSlots = 256;

    static std::size_t slotOf(const char* word, std::size_t length) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(word);
        return (length * 31 + std::size_t{bytes[0]} * 7 + std::size_t{bytes[length / 2]} * 5 +
                bytes[length - 1]) %
               kSlots;
    }

    std::array<const Entry*, kSlots> slots_{};
};

const Lexicon& lexicon() {
    static const Lexicon table;
    return table;
}

constexpr std::size_t kMaxWords = 24;

// The words' tokens, followed by End markers so that the parser can always look one word ahead.
struct Tokens {
    std::array<Token, kMaxWords + 2> items{};
    std::size_t count = 0;
};

// Splits on single spaces; every word must be in the lexicon, whose words are all lower case and spelled with
// the comma-below ș ț, so a capital or a cedilla ş ţ makes an unknown word. An empty word (a double, leading
// or trailing space) fails too.
bool tokenize(std::string_view text, Tokens& tokens) {
    if (text.empty()) return false;
    const char* word = text.data();
    const char* end = word + text.size();
    for (;;) {
        const auto* space =
            static_cast<const char*>(std::memchr(word, ' ', static_cast<std::size_t>(end - word)));
        const char* wordEnd = space != nullptr ? space : end;
        if (wordEnd == word || tokens.count == kMaxWords) return false;
        const Token* token = lexicon().find(word, static_cast<std::size_t>(wordEnd - word));
        if (token == nullptr) return false;
        tokens.items[tokens.count++] = *token;
        if (space == nullptr) return true;
        word = space + 1;
    }
}

bool fitsGender(Form form, Gender gender) {
    return form == Form::Common || (form == Form::FeminineOnly) == (gender == Gender::Feminine);
}

// The parser moves a cursor over the tokens; it may always look at the token after the cursor's, since the
// words end with End markers.
using Cursor = const Token*;

struct Group {
    int32_t value = 0;         // 0: no group there
    Form form = Form::Common;  // the form of the last unit or teen word, which carries the group's gender
};

// "o sută", or the feminine word of 2 to 9 followed by "sute"; 0 and nothing read when neither is there.
int32_t readHundreds(Cursor& at) {
    const Kind next = at[1].kind;
    if (at->kind == Kind::O && next == Kind::Suta) {
        at += 2;
        return 100;
    }
    const bool isDigit = at->kind == Kind::Number && at->value >= 2 && at->value <= 9;
    if (isDigit && fitsGender(at->form, Gender::Feminine) && next == Kind::Sute) {
        const int32_t hundreds = at->value * 100;
        at += 2;
        return hundreds;
    }
    return 0;
}

// A group of 1 to 999: hundreds, then a unit or teen word, or a tens word with an optional "și" and unit
// word.
Group readGroup(Cursor& at) {
    Group group{readHundreds(at), Form::Common};
    if (at->kind == Kind::Number) {
        group.value += at->value;
        group.form = at->form;
        ++at;
    } else if (at->kind == Kind::Tens) {
        group.value += at->value;
        ++at;
        if (at->kind == Kind::And) {
            if (at[1].kind != Kind::Number || at[1].value > 9) return Group{};
            group.value += at[1].value;
            group.form = at[1].form;
            at += 2;
        }
    }
    return group;
}

// "de" links a count to "mii" or "milioane" when the count's last two digits are 00 or 20 to 99.
bool wantsDe(int32_t count) { return count % 100 == 0 || count % 100 >= 20; }

struct Part {
    int32_t count = 0;  // 0: not well-formed
    int32_t scale = 1;  // 1 for the units group
};

// One group with its scale word: "un milion", "o mie", "<feminine group> [de] mii|milioane", or the units
// group.
Part readPart(Cursor& at, Gender gender) {
    const Kind first = at->kind;
    const Kind second = at[1].kind;
    if (first == Kind::Un && second == Kind::Milion) {
        at += 2;
        return Part{1, kMillion};
    }
    if (first == Kind::O && second == Kind::Mie) {
        at += 2;
        return Part{1, kThousand};
    }
    const Group group = readGroup(at);
    if (group.value == 0) return Part{};
    const bool linked = at->kind == Kind::De;
    if (linked) ++at;
    const Kind scaleWord = at->kind;
    if (scaleWord != Kind::Mii && scaleWord != Kind::Milioane) {
        if (linked || !fitsGender(group.form, gender)) return Part{};
        return Part{group.value, 1};
    }
    ++at;
    if (group.value < 2 || linked != wantsDe(group.value) || !fitsGender(group.form, Gender::Feminine)) {
        return Part{};
    }
    return Part{group.value, scaleWord == Kind::Mii ? kThousand : kMillion};
}

// The parts from the millions down, each scale at most once.
std::optional<int32_t> readTokens(const Tokens& tokens, Gender gender) {
    Cursor at = tokens.items.data();
    const Cursor end = at + tokens.count;
    if (tokens.count == 1 && at->kind == Kind::Zero) return 0;
    int32_t value = 0;
    int32_t previousScale = kMillion * kThousand;
    while (at < end) {
        const Part part = readPart(at, gender);
        if (part.count == 0 || part.scale >= previousScale) return std::nullopt;
        value += part.count * part.scale;
        previousScale = part.scale;
    }
    return value;
}

bool isWord(std::string_view word) {
    return !word.empty() && lexicon().find(word.data(), word.size()) != nullptr;
}

bool endsWithConsonant(std::string_view word) {
    return !word.ends_with("ă") && std::string_view("aeiou").find(word.back()) == std::string_view::npos;
}

// Gives back the cardinal words under an ordinal's ending, from the text before "lea": a last word "miilea"
// stands for "mie" after "o" and for "mii" otherwise; a word ending in a consonant took the ending through
// "u"
// ("optulea"), one ending in a vowel at once. An ending written any other way ("mielea", "optlea",
// "douăzecelea") answers false.
bool restoreLastWord(std::string& stem) {
    const std::size_t lastWord = stem.rfind(' ') + 1;  // 0 when the stem is a single word
    std::string last = stem.substr(lastWord);
    if (last == "mii") {
        if (std::string_view(stem).substr(0, lastWord).ends_with("o "))
            stem.replace(lastWord, last.size(), "mie");
        return true;
    }
    if (last == "mie") return false;
    if (isWord(last)) return !endsWithConsonant(last);
    if (!last.ends_with('u')) return false;
    last.pop_back();
    if (!isWord(last) || !endsWithConsonant(last)) return false;
    stem.pop_back();
    return true;
}

// The last word of a feminine ordinal and the cardinal word under it: a unit, teen or tens word, or the
// singular and the plural of a scale, which share one ordinal form.
struct FeminineOrdinalWord {
    std::string_view ordinal;
    std::string_view cardinal;
    std::string_view plural = {};
};

constexpr std::array<FeminineOrdinalWord, 30> kFeminineOrdinalWords = {{
    {"una", "una"},
    {"doua", "două"},
    {"treia", "trei"},
    {"patra", "patru"},
    {"cincea", "cinci"},
    {"șasea", "șase"},
    {"șaptea", "șapte"},
    {"opta", "opt"},
    {"noua", "nouă"},
    {"zecea", "zece"},
    {"unsprezecea", "unsprezece"},
    {"douăsprezecea", "douăsprezece"},
    {"treisprezecea", "treisprezece"},
    {"paisprezecea", "paisprezece"},
    {"cincisprezecea", "cincisprezece"},
    {"șaisprezecea", "șaisprezece"},
    {"șaptesprezecea", "șaptesprezece"},
    {"optsprezecea", "optsprezece"},
    {"nouăsprezecea", "nouăsprezece"},
    {"douăzecea", "douăzeci"},
    {"treizecea", "treizeci"},
    {"patruzecea", "patruzeci"},
    {"cincizecea", "cincizeci"},
    {"șaizecea", "șaizeci"},
    {"șaptezecea", "șaptezeci"},
    {"optzecea", "optzeci"},
    {"nouăzecea", "nouăzeci"},
    {"suta", "sută", "sute"},
    {"mia", "mie", "mii"},
    {"milioana", "milion", "milioane"},
}};

// Gives back the cardinal words under a feminine ordinal's last word; a scale is in the singular after "o"
// or "un" and in the plural after any other count. Any other last word answers false.
bool restoreFeminineLastWord(std::string& words) {
    const std::size_t lastWord = words.rfind(' ') + 1;
    const std::string_view last = std::string_view(words).substr(lastWord);
    for (const FeminineOrdinalWord& entry : kFeminineOrdinalWords) {
        if (entry.ordinal != last) continue;
        const std::string_view before = std::string_view(words).substr(0, lastWord);
        const bool afterOne = before.empty() || before.ends_with("o ") || before.ends_with("un ");
        const std::string_view cardinal = entry.plural.empty() || afterOne ? entry.cardinal : entry.plural;
        words.replace(lastWord, std::string::npos, cardinal);
        return true;
    }
    return false;
}

// The text between `prefix` and `suffix`, or nullopt when it does not have both.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix,
                                        std::string_view suffix) {
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix)) {
        return std::nullopt;
    }
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// The cardinal under an ordinal's words, from 2; a million alone goes without its "un".
std::optional<int32_t> readOrdinalStem(std::string stem, Gender gender) {
    const bool million = stem == "milion";
    if (million) stem = "un milion";
    Tokens tokens;
    if (!tokenize(stem, tokens)) return std::nullopt;
    const std::optional<int32_t> value = readTokens(tokens, gender);
    // 0 has no ordinal, 1 has a form of its own, and neither has a million with its "un".
    if (!value || *value < 2 || (*value == kMillion) != million) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> WordsReader::readCardinal(std::string_view text, Gender gender) {
    Tokens tokens;
    if (!tokenize(text, tokens)) return std::nullopt;
    return readTokens(tokens, gender);
}

std::optional<int32_t> WordsReader::readOrdinal(std::string_view text, Gender gender) {
    const bool feminine = gender == Gender::Feminine;
    if (text == (feminine ? "prima" : "primul")) return 1;
    const std::optional<std::string_view> middle =
        between(text, feminine ? "a " : "al ", feminine ? "" : "lea");
    if (!middle) return std::nullopt;
    std::string stem(*middle);
    if (!(feminine ? restoreFeminineLastWord(stem) : restoreLastWord(stem))) return std::nullopt;
    return readOrdinalStem(std::move(stem), gender);
}

std::optional<int32_t> WordsReader::readOrdinalDigits(std::string_view text, Gender gender) {
    const bool feminine = gender == Gender::Feminine;
    if (text == (feminine ? "prima" : "primul")) return 1;
    const std::optional<std::string_view> digits =
        between(text, feminine ? "a " : "al ", feminine ? "-a" : "-lea");
    if (!digits || digits->empty() || digits->front() == '0') return std::nullopt;
    int32_t value = 0;
    const char* end = digits->data() + digits->size();
    const std::from_chars_result parsed = std::from_chars(digits->data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || value < 2) return std::nullopt;
    return value;
}

}  // namespace numerale
