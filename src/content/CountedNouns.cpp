/*
 * Parses the list of nouns once, then turns a count of one of them into digits or words, and a
 * written form back into a count and its noun. `all` keeps the parsed list for the whole run, and
 * `find` and `ofWritten` hand out pointers into it. The nouns hold views into the list's text
 * rather than copies, so a text given to `parse` must outlive the nouns it gives.
 */
#include "content/CountedNouns.h"

#include <charconv>

namespace numerale {
namespace {

std::optional<NounGender> genderNamed(std::string_view letter) {
    if (letter == "m") return NounGender::Masculine;
    if (letter == "f") return NounGender::Feminine;
    if (letter == "n") return NounGender::Neuter;
    return std::nullopt;
}

// The fields of a line parted by tabs.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // With no tab left the length is npos, which takes the rest of the line; a tab at the very
        // end gives a last, empty field.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

const std::vector<CountedNoun>& CountedNouns::all() {
    // A malformed list becomes an empty one, and `find` then matches nothing.
    static const std::vector<CountedNoun> nouns = parse(listText()).value_or(std::vector<CountedNoun>{});
    return nouns;
}

std::optional<std::vector<CountedNoun>> CountedNouns::parse(std::string_view text) {
    std::vector<CountedNoun> nouns;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#') || line == "singular\tplural\tgender") continue;
        const std::vector<std::string_view> fields = fieldsOf(line);
        // The count is checked before `fields[2]` is read; a line with a fourth column refuses the
        // whole list.
        const std::optional<NounGender> gender = fields.size() == 3 ? genderNamed(fields[2]) : std::nullopt;
        if (!gender || fields[0].empty() || fields[1].empty()) return std::nullopt;
        nouns.push_back({fields[0], fields[1], *gender});
    }
    return nouns;
}

Gender CountedNouns::numeralGender(NounGender gender, int32_t count) {
    if (gender != NounGender::Neuter)
        return gender == NounGender::Masculine ? Gender::Masculine : Gender::Feminine;
    // 21 and 101 end in one; 11 and 111 both leave 11 when divided by 100 and stay feminine.
    const bool endsInOne = count % 10 == 1 && count % 100 != 11;
    return endsInOne ? Gender::Masculine : Gender::Feminine;
}

std::string CountedNouns::written(const CountOf& counted) {
    const CountedNoun& noun = *counted.noun;
    if (counted.count == 1) return "1 " + std::string(noun.singular);
    const std::string_view joint = RomanianNumberWords::takesDe(counted.count) ? " de " : " ";
    return std::to_string(counted.count) + std::string(joint) + std::string(noun.plural);
}

std::string CountedNouns::words(const CountOf& counted) {
    const CountedNoun& noun = *counted.noun;
    // One is said with the article and the singular, so it must not reach the cardinal and the
    // plural below.
    if (counted.count == 1) {
        return (noun.gender == NounGender::Feminine ? "o " : "un ") + std::string(noun.singular);
    }
    std::string words;
    if (!RomanianNumberWords::appendCardinal(words, counted.count,
                                             numeralGender(noun.gender, counted.count))) {
        return std::string();
    }
    words += RomanianNumberWords::takesDe(counted.count) ? " de " : " ";
    words += noun.plural;
    return words;
}

const CountedNoun* CountedNouns::find(std::string_view form) {
    for (const CountedNoun& noun : all()) {
        if (noun.singular == form || noun.plural == form) return &noun;
    }
    return nullptr;
}

std::optional<CountOf> CountedNouns::ofWritten(std::string_view written) {
    int32_t count = 0;
    const char* end = written.data() + written.size();
    const auto [stop, error] = std::from_chars(written.data(), end, count);
    // `stop == end` is tested before `*stop` is read, so "21" alone gives none instead of a read
    // past the text.
    if (error != std::errc() || stop == end || *stop != ' ' || count < 1) return std::nullopt;
    std::string_view rest = written.substr(static_cast<size_t>(stop - written.data()) + 1);
    // "21 de cărți" leaves "de cărți" here, while `find` compares with the bare forms.
    if (rest.starts_with("de ")) rest.remove_prefix(3);
    const CountedNoun* noun = find(rest);
    if (noun == nullptr) return std::nullopt;
    return CountOf{count, noun};
}

}  // namespace numerale
