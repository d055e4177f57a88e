/*
 * Parses "key = text" lines into a map and answers lookups, formatted and counted texts and dates
 * from it, then chooses among the compiled-in languages. Formatting goes through `text`, so a
 * missing entry shows up as its key. The catalogs are parsed once, on first use, into a static
 * vector; the references and pointers that Languages returns point into it and stay valid while
 * the program runs.
 */
#include "platform/text/Catalog.h"

#include <algorithm>

#include "platform/text/NumberFormat.h"
#include "platform/text/TextCase.h"

namespace numerale {
namespace {

constexpr std::string_view kSeparator = " = ";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Lines are split at '\n' alone, so a file with "\r\n" endings leaves a '\r' here to remove.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A catalog's text with its "\n" as line breaks.
std::string unescaped(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            plain += '\n';
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// Arguments are copied in without being scanned again, so a "{0}" inside one stays as it is. Only
// a single digit makes a placeholder: "{10}" is copied literally, and a placeholder with no
// argument disappears.
std::string replaced(std::string_view pattern, const std::vector<std::string_view>& arguments) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char digit = at + 2 < pattern.size() ? pattern[at + 1] : '\0';
        if (pattern[at] == '{' && digit >= '0' && digit <= '9' && pattern[at + 2] == '}') {
            const auto index = static_cast<size_t>(digit - '0');
            if (index < arguments.size()) text += arguments[index];
            // Skips the digit and the brace; the loop's own step passes the third character.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

bool hasFewForm(std::string_view rule) { return rule == "one-few-other"; }

}  // namespace

Catalog Catalog::parse(std::string_view text) {
    Catalog catalog;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may have no '\n'; min keeps the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        // The first separator splits the line, so a text may itself hold " = ". The line is
        // already trimmed: "key = " with nothing after it has become "key =" and is skipped.
        const size_t separator = line.find(kSeparator);
        if (separator == std::string_view::npos) continue;
        // A repeated key keeps its last text. Trimming comes before unescaping, so line breaks
        // written at the ends of a text survive.
        catalog.entries_.insert_or_assign(std::string(trimmed(line.substr(0, separator))),
                                          unescaped(trimmed(line.substr(separator + kSeparator.size()))));
    }
    return catalog;
}

std::string_view Catalog::text(std::string_view key) const {
    const auto found = entries_.find(key);
    // The result views either the stored text or the caller's own `key`, so it must not outlive
    // either.
    return found == entries_.end() ? key : std::string_view(found->second);
}

bool Catalog::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::string Catalog::format(std::string_view key, std::initializer_list<std::string_view> arguments) const {
    return replaced(text(key), std::vector<std::string_view>(arguments));
}

std::string Catalog::counted(std::string_view key, int64_t count,
                             std::initializer_list<std::string_view> others) const {
    const std::string digits = NumberFormat::groupDigits(std::to_string(count));
    const std::string formKey = std::string(key).append(suffix(pluralFormOf(count)));
    // These are views, so `digits` has to live until `replaced` returns.
    std::vector<std::string_view> arguments{digits};
    arguments.insert(arguments.end(), others.begin(), others.end());
    return replaced(text(formKey), arguments);
}

Catalog::PluralForm Catalog::pluralFormOf(int64_t count) const {
    if (count == 1) return PluralForm::One;
    if (!hasFewForm(text("language.plural"))) return PluralForm::Other;
    const int64_t lastTwoDigits = count % 100;
    // With the few form, 0, 19 and 101 (last two digits 1) take Few, while 20 and 100 take Other.
    // A negative count has a remainder of 0 or less and takes Other.
    return count == 0 || (lastTwoDigits >= 1 && lastTwoDigits <= 19) ? PluralForm::Few : PluralForm::Other;
}

// Must list just the forms that `pluralFormOf` can return for the same rule.
std::vector<Catalog::PluralForm> Catalog::pluralForms() const {
    if (hasFewForm(text("language.plural"))) return {PluralForm::One, PluralForm::Few, PluralForm::Other};
    return {PluralForm::One, PluralForm::Other};
}

std::string_view Catalog::suffix(PluralForm form) {
    switch (form) {
        case PluralForm::One:
            return ".one";
        case PluralForm::Few:
            return ".few";
        case PluralForm::Other:
            break;
    }
    return ".other";
}

std::string Catalog::date(int32_t year, int32_t month, int32_t day) const {
    const std::string monthKey = "month." + std::to_string(month);
    // The day is "{0}", the month's name "{1}" and the year "{2}", so each language's "date.long"
    // sets their order.
    return format("date.long", {std::to_string(day), text(monthKey), std::to_string(year)});
}

// Each catalog's text, compiled in from its file (CatalogTexts.cpp, which the build writes).
std::vector<std::string_view> catalogTexts();

const std::vector<Catalog>& Languages::all() {
    static const std::vector<Catalog> catalogs = [] {
        std::vector<Catalog> parsed;
        for (const std::string_view text : catalogTexts()) parsed.push_back(Catalog::parse(text));
        return parsed;
    }();
    return catalogs;
}

// Relies on `catalogTexts` giving at least one text, with Romanian first.
const Catalog& Languages::romanian() { return all().front(); }

const Catalog* Languages::find(std::string_view code) {
    const std::string language = TextCase::toLower(code.substr(0, code.find('-')));
    const auto found = std::find_if(all().begin(), all().end(),
                                    [&](const Catalog& each) { return each.code() == language; });
    return found == all().end() ? nullptr : &*found;
}

const Catalog& Languages::forDevice(std::string_view chosen, const std::vector<std::string>& preferred) {
    if (const Catalog* own = find(chosen)) return *own;
    const bool readsRomanian = std::any_of(preferred.begin(), preferred.end(),
                                           [](const std::string& each) { return find(each) == &romanian(); });
    if (readsRomanian) return romanian();
    const Catalog* english = find("en");
    return english != nullptr ? *english : romanian();
}

}  // namespace numerale
