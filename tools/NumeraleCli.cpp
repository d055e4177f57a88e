#include "NumeraleCli.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "content/NrGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/text/RomanianNumberWords.h"

namespace numerale {
namespace {

constexpr int32_t kDefaultCount = 10;
constexpr int64_t kMaxCount = 1'000'000;
constexpr uint64_t kDefaultSeed = 1;

struct WordForm {
    std::string_view option;  // empty for the default form
    std::string_view name;
    int32_t lowest;
    int32_t highest;
    std::optional<std::string> (*convert)(int32_t);
};

std::optional<std::string> masculine(int32_t n) {
    return RomanianNumberWords::cardinal(n, Gender::Masculine);
}
std::optional<std::string> feminine(int32_t n) { return RomanianNumberWords::cardinal(n, Gender::Feminine); }

constexpr std::array<WordForm, 5> kWordForms = {{
    {"", "masculine cardinal words", 0, RomanianNumberWords::kMaxCardinal, &masculine},
    {"--feminine", "feminine cardinal words", 0, RomanianNumberWords::kMaxCardinal, &feminine},
    {"--ordinal", "ordinal words", 0, RomanianNumberWords::kMaxOrdinal, &RomanianNumberWords::ordinal},
    {"--ordinal-digits", "ordinals with digits", 0, RomanianNumberWords::kMaxOrdinal,
     &RomanianNumberWords::ordinalDigits},
    {"--roman", "Roman numerals", RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman,
     &RomanianNumberWords::roman},
}};

struct DifficultyName {
    std::string_view name;
    Dificultate value;
};
constexpr std::array<DifficultyName, 3> kDifficulties = {
    {{"Easy", Dificultate::Easy}, {"Medium", Dificultate::Medium}, {"Hard", Dificultate::Hard}}};

NumeraleCli::Result badInput(const std::string& message) {
    return {NumeraleCli::kBadInput, "", "numerale: " + message + "\n"};
}

NumeraleCli::Result printed(std::string out) { return {0, std::move(out), ""}; }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string categoryList() {
    std::string list;
    for (std::string_view key : CategoryKeys::all) list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

template <typename Int>
std::optional<Int> parseWhole(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool looksLikeOption(std::string_view arg) { return arg.starts_with("--"); }

NumeraleCli::Result runWords(const std::vector<std::string_view>& args) {
    const WordForm* form = &kWordForms[0];
    std::vector<std::string_view> values;
    for (size_t i = 1; i < args.size(); ++i) {
        if (!looksLikeOption(args[i])) {
            values.push_back(args[i]);
            continue;
        }
        const WordForm* chosen = nullptr;
        for (const WordForm& candidate : kWordForms) {
            if (!candidate.option.empty() && candidate.option == args[i]) chosen = &candidate;
        }
        if (chosen == nullptr) {
            return badInput("unknown option " + quoted(args[i]) +
                            " for words; allowed: --feminine, --ordinal, --ordinal-digits, --roman");
        }
        if (form != &kWordForms[0] && form != chosen) {
            return badInput("choose one form only: --feminine, --ordinal, --ordinal-digits or --roman");
        }
        form = chosen;
    }
    if (values.empty()) return badInput("words needs at least one whole number N");

    const std::string allowed = std::to_string(form->lowest) + " to " + std::to_string(form->highest);
    std::string out;
    for (std::string_view text : values) {
        const std::optional<int64_t> n = parseWhole<int64_t>(text);
        if (!n)
            return badInput(quoted(text) + " is not a whole number; " + std::string(form->name) +
                            " take a whole number from " + allowed);
        if (*n < form->lowest || *n > form->highest) {
            return badInput(std::string(text) + " is outside the range of " + std::string(form->name) + ": " +
                            allowed);
        }
        out += form->convert(static_cast<int32_t>(*n)).value_or(std::string()) + "\n";
    }
    return printed(std::move(out));
}

struct ItemsRequest {
    std::vector<std::string_view> categories;
    std::optional<Dificultate> difficulty;
    int32_t count = kDefaultCount;
    uint64_t seed = kDefaultSeed;
};

// Reads the value of the option at args[i]; returns false when there is none.
bool takeValue(const std::vector<std::string_view>& args, size_t& i, std::string_view& value) {
    if (i + 1 >= args.size() || looksLikeOption(args[i + 1])) return false;
    value = args[++i];
    return true;
}

std::optional<std::string> readItemsRequest(const std::vector<std::string_view>& args,
                                            ItemsRequest& request) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view option = args[i];
        std::string_view value;
        if (option == "--category") {
            if (!takeValue(args, i, value)) return "--category needs a key: " + categoryList();
            if (!CategoryKeys::isKnown(value)) {
                return "unknown category " + quoted(value) + "; the categories are " + categoryList();
            }
            for (std::string_view given : request.categories) {
                if (given == value) return "category " + quoted(value) + " is given twice";
            }
            request.categories.push_back(value);
        } else if (option == "--difficulty") {
            if (!takeValue(args, i, value)) return std::string("--difficulty needs Easy, Medium or Hard");
            request.difficulty.reset();
            for (const DifficultyName& difficulty : kDifficulties) {
                if (difficulty.name == value) request.difficulty = difficulty.value;
            }
            if (!request.difficulty)
                return "unknown difficulty " + quoted(value) + "; allowed: Easy, Medium, Hard";
        } else if (option == "--count") {
            const std::string allowed = "a whole number from 0 to " + std::to_string(kMaxCount);
            if (!takeValue(args, i, value)) return "--count needs " + allowed;
            const std::optional<int64_t> count = parseWhole<int64_t>(value);
            if (!count || *count < 0 || *count > kMaxCount) {
                return "bad count " + quoted(value) + "; the count is " + allowed;
            }
            request.count = static_cast<int32_t>(*count);
        } else if (option == "--seed") {
            const std::string allowed = "a whole number from 0 to 18446744073709551615";
            if (!takeValue(args, i, value)) return "--seed needs " + allowed;
            const std::optional<uint64_t> seed = parseWhole<uint64_t>(value);
            if (!seed) return "bad seed " + quoted(value) + "; the seed is " + allowed;
            request.seed = *seed;
        } else {
            return "unknown option " + quoted(option) +
                   " for items; allowed: --category, --difficulty, --count, --seed";
        }
    }
    if (request.categories.empty()) return "items needs at least one --category: " + categoryList();
    return std::nullopt;
}

void applyDifficulty(Dificultate difficulty) {
    LoadingData::dificultateInt = difficulty;
    LoadingData::dificultateRoman = difficulty;
    LoadingData::dificultateOrdinal = difficulty;
    LoadingData::dificultateMoney = difficulty;
    LoadingData::dificultateFraction = difficulty;
}

NumeraleCli::Result runItems(const std::vector<std::string_view>& args) {
    ItemsRequest request;
    if (const std::optional<std::string> problem = readItemsRequest(args, request)) return badInput(*problem);

    LoadingData::resetToInitialValues();
    if (request.difficulty) applyDifficulty(*request.difficulty);
    for (std::string_view key : request.categories) LoadingData::categorii.add(key, Categorie(0, 0));

    // A headless engine hosts the generator as a screen would, its random source seeded with the seed.
    Engine engine(headlessServices(), request.seed);
    engine.registerScreen("items",
                          [](Engine& host) { host.createObject("Generator").addComponent<NrGenerator>(); });
    engine.loadScreen("items");
    engine.step(0.0f);
    NrGenerator& generator = *engine.find("Generator").getComponent<NrGenerator>();
    std::string out;
    for (int32_t i = 0; i < request.count; ++i) {
        const ExerciseItem item = generator.generateElement();
        out +=
            generator.categorieCurenta + "\t" + item.written + "\t" + item.words + "\t" + item.spoken + "\n";
    }
    return printed(std::move(out));
}

}  // namespace

std::string NumeraleCli::usage() {
    return "usage: numerale words [--feminine | --ordinal | --ordinal-digits | --roman] N...\n"
           "       numerale items --category KEY [--category KEY ...] [--difficulty Easy|Medium|Hard]\n"
           "                      [--count N] [--seed S]\n"
           "       numerale --help\n"
           "\n"
           "words  prints the Romanian words of each N, one line each: the masculine cardinal words by "
           "default\n"
           "       (0 to 9999999), --feminine the feminine cardinal words (0 to 9999999), --ordinal the "
           "ordinal\n"
           "       words (0 to 99999), --ordinal-digits the ordinal with digits (0 to 99999), --roman the "
           "Roman\n"
           "       numeral (1 to 3999).\n"
           "items  prints N exercise items (10 by default), one per line: the category key, the written "
           "form,\n"
           "       the words and the spoken form, separated by tabs. KEY is one of " +
           categoryList() +
           ".\n"
           "       --difficulty sets every category's difficulty (by default Easy, and Hard for Fractii).\n"
           "       --seed S (0 to 18446744073709551615, 1 by default) chooses the items: the same seed "
           "prints\n"
           "       the same items.\n";
}

NumeraleCli::Result NumeraleCli::run(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") return printed(usage());
    }
    if (args.empty()) return badInput("missing command; allowed: words, items, --help (see numerale --help)");
    if (args[0] == "words") return runWords(args);
    if (args[0] == "items") return runItems(args);
    return badInput("unknown command " + quoted(args[0]) + "; allowed: words, items, --help");
}

}  // namespace numerale
