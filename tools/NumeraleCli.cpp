#include "NumeraleCli.h"

#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <poll.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "content/NrGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/Utf8.h"

#ifdef __EMSCRIPTEN__
// Atomics.wait blocks Node's thread for real, where emscripten's own sleep spins.
EM_JS(void, pauseAMillisecond, (), { Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 1); });
#endif

namespace numerale {
namespace {

constexpr int32_t kDefaultCount = 10;
constexpr int32_t kMaxCount = 1'000'000;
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

std::string errorLine(const std::string& message) { return "numerale: " + message + "\n"; }

NumeraleCli::Result badInput(const std::string& message) {
    return {NumeraleCli::kBadInput, "", errorLine(message)};
}

NumeraleCli::Result printed(std::string out) { return {0, std::move(out), ""}; }

// The C0 controls, DEL and the C1 controls: a terminal acts on them instead of showing them.
bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

std::string escaped(unsigned char byte) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    switch (byte) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        default:
            return {'\\', 'x', kHexDigits[byte / 16u], kHexDigits[byte % 16u]};
    }
}

// User input inside quotes, shown so that a message stays one line of valid UTF-8 whatever was typed: control
// characters and bytes that are not valid UTF-8 appear as escapes (\n, \t, \r, or \xNN for each byte), and a
// backslash as \\ so that no escape can be mistaken for typed text.
std::string quoted(std::string_view text) {
    std::string shown = "'";
    for (size_t at = 0; at < text.size();) {
        const Utf8::Decoded next = Utf8::decode(text, at);
        const std::string_view bytes = text.substr(at, next.length);
        if (next.valid && !isControl(next.codePoint) && next.codePoint != '\\') {
            shown += bytes;
        } else {
            for (char byte : bytes) shown += escaped(static_cast<unsigned char>(byte));
        }
        at += next.length;
    }
    return shown + "'";
}

std::string categoryList() {
    std::string list;
    for (std::string_view key : CategoryKeys::all) list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

// A whole number as typed: an optional '-' and decimal digits, however many.
bool isWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

enum class Reading { NotWhole, OutsideRange, InRange };

// Sets `value` when `text` is a whole number from `lowest` to `highest`. A whole number that `Int` cannot
// hold (too many digits, or a sign an unsigned type has not) is outside the range as well.
template <typename Int>
Reading readWhole(std::string_view text, Int lowest, Int highest, Int& value) {
    if (!isWholeNumber(text)) return Reading::NotWhole;
    Int read{};
    const bool fits = std::from_chars(text.data(), text.data() + text.size(), read).ec == std::errc();
    if (!fits || read < lowest || read > highest) return Reading::OutsideRange;
    value = read;
    return Reading::InRange;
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
        int32_t n = 0;
        const Reading reading = readWhole(text, form->lowest, form->highest, n);
        if (reading == Reading::NotWhole) {
            return badInput(quoted(text) + " is not a whole number; " + std::string(form->name) +
                            " take a whole number from " + allowed);
        }
        if (reading == Reading::OutsideRange) {
            return badInput(quoted(text) + " is outside the range of " + std::string(form->name) + ": " +
                            allowed);
        }
        out += form->convert(n).value_or(std::string()) + "\n";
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

// A whole-number option of items, and the values it takes.
template <typename Int>
struct NumberOption {
    std::string_view option;
    std::string_view noun;
    Int lowest;
    Int highest;
};

constexpr NumberOption<int32_t> kCountOption{"--count", "count", 0, kMaxCount};
constexpr NumberOption<uint64_t> kSeedOption{"--seed", "seed", 0, std::numeric_limits<uint64_t>::max()};

// Reads the value of the number option at args[i] into `value`; otherwise says what is wrong.
template <typename Int>
std::optional<std::string> readNumberOption(const std::vector<std::string_view>& args, size_t& i,
                                            const NumberOption<Int>& number, Int& value) {
    const std::string range = std::to_string(number.lowest) + " to " + std::to_string(number.highest);
    const std::string noun(number.noun);
    std::string_view text;
    if (!takeValue(args, i, text)) return std::string(number.option) + " needs a whole number from " + range;
    const Reading reading = readWhole(text, number.lowest, number.highest, value);
    if (reading == Reading::NotWhole) {
        return "bad " + noun + " " + quoted(text) + "; the " + noun + " is a whole number from " + range;
    }
    if (reading == Reading::OutsideRange) {
        return quoted(text) + " is outside the range of the " + noun + ": " + range;
    }
    return std::nullopt;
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
        } else if (option == kCountOption.option) {
            if (auto problem = readNumberOption(args, i, kCountOption, request.count)) return problem;
        } else if (option == kSeedOption.option) {
            if (auto problem = readNumberOption(args, i, kSeedOption, request.seed)) return problem;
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

// Waits until a non-blocking `fd` whose buffer was full can take more bytes.
void waitUntilWritable(int fd) {
#ifdef __EMSCRIPTEN__
    // Under Node a write is a synchronous fs.writeSync, and nothing waits on a descriptor synchronously (nor
    // can emscripten's poll see one): pause, and the caller tries again.
    static_cast<void>(fd);
    pauseAMillisecond();
#else
    pollfd target{fd, POLLOUT, 0};
    ::poll(&target, 1, -1);
#endif
}

// Writes all of `bytes` to `fd`; returns 0, or the errno of the failure. Plain write(2) rather than stdio, so
// that a non-blocking pipe (one another program shares) being full for a while is waited out, not a failure.
// The web build links `numerale` with NODERAWFS, which makes this write Node's fs.writeSync on the real
// descriptor: Node's own stdout is asynchronous on a pipe, and whatever it still holds at exit is lost. (It
// also needs FORCE_FILESYSTEM, or emscripten leaves out the file system of a program that only writes.)
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitUntilWritable(fd);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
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

int NumeraleCli::print(const Result& result, int outFd, int errorFd) {
    if (const int error = writeAll(outFd, result.out); error != 0) {
        writeAll(errorFd, errorLine("cannot write the output: " + std::string(std::strerror(error))));
        return kCannotWrite;
    }
    // When even the error line cannot be written there is no one left to tell.
    writeAll(errorFd, result.error);
    return result.status;
}

}  // namespace numerale
