#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// The texts of the interface in one language, by key: what the screens, the page and the command write for a
// learner to read or a screen reader to say. A catalog is a text of "key = text" lines (blank lines and lines
// that start with "#" are skipped; "\n" in a text is a line break); "{0}", "{1}"... in a text are the
// arguments it is formatted with. A counted text has a form per plural form of its language under the key
// with ".one", ".few" or ".other" added; "language.plural" names the language's rule:
//   "one-other"      "1 answer", "2 answers"
//   "one-few-other"  Romanian: "1 răspuns", "2 răspunsuri" (0, and 2 to 19 by the last two digits), "20 de
//                    răspunsuri"
class Catalog {
  public:
    enum class PluralForm { One, Few, Other };

    // The catalog of `text`; a line without " = " is skipped (the catalogs' test finds it).
    static Catalog parse(std::string_view text);

    std::string_view code() const { return text("language.code"); }  // "ro", "en"
    std::string_view name() const { return text("language.name"); }  // in the language itself: "English"

    // The text of `key`, or the key itself when the catalog has none (the catalogs' test keeps every
    // catalog whole).
    std::string_view text(std::string_view key) const;
    bool has(std::string_view key) const;
    // The text of `key` with its "{0}", "{1}"... replaced by `arguments`, in order.
    std::string format(std::string_view key, std::initializer_list<std::string_view> arguments) const;
    // The form of `key` that `count` takes, with "{0}" the count in digits (grouped as NumberFormat groups
    // them) and "{1}"... the `others`.
    std::string counted(std::string_view key, int64_t count,
                        std::initializer_list<std::string_view> others = {}) const;
    // The form that `count` takes by the language's rule.
    PluralForm pluralFormOf(int64_t count) const;
    // The plural forms that the language's rule has, One first.
    std::vector<PluralForm> pluralForms() const;
    static std::string_view suffix(PluralForm form);  // ".one", ".few", ".other"

    // A date as the language writes it: "4 ianuarie 2027", "4 January 2027" (`month` 1 for January).
    std::string date(int32_t year, int32_t month, int32_t day) const;

    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

  private:
    std::map<std::string, std::string, std::less<>> entries_;
};

// The languages of the interface, each a catalog compiled into the program (the files in
// src/platform/text/catalogs/, listed in CMakeLists.txt's NUMERALE_LANGUAGES), Romanian first.
class Languages {
  public:
    Languages() = delete;

    static const std::vector<Catalog>& all();
    static const Catalog& romanian();
    // The catalog of `code` ("en"; compared without case, a region after "-" aside: "en-GB"), or nullptr.
    static const Catalog* find(std::string_view code);
    // The language the interface speaks for a device that chose `chosen` (empty when it chose none) and
    // whose browser prefers `preferred`, in order: the one chosen if it is one of ours; else Romanian if any
    // preferred language is Romanian; else English, where there is an English catalog; else Romanian.
    static const Catalog& forDevice(std::string_view chosen, const std::vector<std::string>& preferred);
};

}  // namespace numerale
