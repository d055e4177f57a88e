#include "NumeraleCli.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/CategoryReader.h"
#include "content/DrawItem.h"
#include "content/LearningHistory.h"
#include "content/NumeralReader.h"
#include "content/Vocabulary.h"
#include "platform/random/RandomSource.h"
#include "platform/text/NumberFormat.h"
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

// One kind of words that `words` prints, in either gender unless it has none.
struct WordForm {
    std::string_view option;  // empty for the default kind
    std::string_view name;    // in the plural, after the gender's name when it has one
    int32_t lowest;
    int32_t highest;
    WrittenText (*write)(std::span<char>, int32_t, Gender);
    bool gendered = true;
};

WrittenText romanNumeral(std::span<char> out, int32_t n, Gender) {
    return RomanianNumberWords::writeRoman(out, n);
}

constexpr std::string_view kFeminineOption = "--feminine";

constexpr std::array<WordForm, 4> kWordForms = {{
    {"", "cardinal words", 0, RomanianNumberWords::kMaxCardinal, &RomanianNumberWords::writeCardinal},
    {"--ordinal", "ordinal words", RomanianNumberWords::kMinOrdinal, RomanianNumberWords::kMaxOrdinal,
     &RomanianNumberWords::writeOrdinal},
    {"--ordinal-digits", "ordinals with digits", RomanianNumberWords::kMinOrdinal,
     RomanianNumberWords::kMaxOrdinal, &RomanianNumberWords::writeOrdinalDigits},
    {"--roman", "Roman numerals", RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman,
     &romanNumeral, false},
}};

// What `words` prints: a kind of words, in a gender.
struct WordsRequest {
    const WordForm* form = &kWordForms[0];
    Gender gender = Gender::Masculine;

    std::string name() const {
        if (!form->gendered) return std::string(form->name);
        return std::string(gender == Gender::Feminine ? "feminine " : "masculine ") + std::string(form->name);
    }
};

struct DifficultyName {
    std::string_view name;
    Difficulty value;
};
constexpr std::array<DifficultyName, 3> kDifficulties = {
    {{"Easy", Difficulty::Easy}, {"Medium", Difficulty::Medium}, {"Hard", Difficulty::Hard}}};

std::string errorLine(const std::string& message) { return "numerale: " + message + "\n"; }

// What stops a command: the line that says what was wrong with its input, or nothing.
using Problem = std::optional<std::string>;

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
    for (const Category& category : Categories::all()) {
        list += (list.empty() ? "" : ", ") + std::string(category.key);
    }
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

// Calls `each` with every value a command takes: those given as arguments, else the lines of standard input,
// as they come. Stops at the first value `each` finds wrong, or once the output cannot take more.
Problem forEachValue(const std::vector<std::string_view>& given, LineInput& input, const ChunkedOutput& out,
                     const std::function<Problem(std::string_view value)>& each) {
    if (!given.empty()) {
        for (std::string_view value : given) {
            if (Problem problem = each(value); problem || out.error() != 0) return problem;
        }
        return std::nullopt;
    }
    std::string line;
    for (;;) {
        const std::string where = "line " + std::to_string(input.lineNumber() + 1) + " of the input";
        switch (input.next(line)) {
            case LineInput::Status::Line:
                if (Problem problem = each(line)) return where + ": " + *problem;
                if (out.error() != 0) return std::nullopt;
                break;
            case LineInput::Status::End:
                return std::nullopt;
            case LineInput::Status::TooLong:
                return where + " is longer than " + std::to_string(LineInput::kLongestLine) + " bytes";
            case LineInput::Status::Failed:
                return "cannot read the input: " + std::string(std::strerror(input.error()));
        }
    }
}

// The words of one value as `request` asks, written in `buffer`, or what is wrong with it.
Problem wordsOf(const WordsRequest& request, std::string_view text, RomanianNumberWords::TextBuffer& buffer,
                std::string_view& words) {
    const WordForm& form = *request.form;
    const std::string allowed = std::to_string(form.lowest) + " to " + std::to_string(form.highest);
    int32_t n = 0;
    const Reading reading = readWhole(text, form.lowest, form.highest, n);
    if (reading == Reading::NotWhole) {
        return quoted(text) + " is not a whole number; " + request.name() + " take a whole number from " +
               allowed;
    }
    if (reading == Reading::OutsideRange) {
        return quoted(text) + " is outside the range of " + request.name() + ": " + allowed;
    }
    words = form.write(buffer, n, request.gender).in(buffer);  // any text fits a TextBuffer
    return std::nullopt;
}

// Reads the options of `words` into `request` and its values into `values`.
Problem readWordsRequest(const std::vector<std::string_view>& args, WordsRequest& request,
                         std::vector<std::string_view>& values) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (!looksLikeOption(args[i])) {
            values.push_back(args[i]);
        } else if (args[i] == kFeminineOption) {
            request.gender = Gender::Feminine;
        } else {
            const auto chosen = std::find_if(kWordForms.begin(), kWordForms.end(), [&](const WordForm& form) {
                return !form.option.empty() && form.option == args[i];
            });
            if (chosen == kWordForms.end()) {
                return "unknown option " + quoted(args[i]) +
                       " for words; allowed: --feminine, --ordinal, --ordinal-digits, --roman";
            }
            if (request.form != &kWordForms[0] && request.form != &*chosen) {
                return std::string("choose one form only: --ordinal, --ordinal-digits or --roman");
            }
            request.form = &*chosen;
        }
    }
    if (!request.form->gendered && request.gender == Gender::Feminine) {
        return std::string(
            "Roman numerals have no gender: --feminine goes with the cardinal or ordinal words");
    }
    return std::nullopt;
}

Problem runWords(const std::vector<std::string_view>& args, const std::vector<std::string_view>& afterOptions,
                 LineInput& input, ChunkedOutput& out) {
    WordsRequest request;
    std::vector<std::string_view> values;
    if (Problem problem = readWordsRequest(args, request, values)) return problem;
    values.insert(values.end(), afterOptions.begin(), afterOptions.end());
    // Values given as arguments are all checked before anything is printed.
    RomanianNumberWords::TextBuffer buffer;
    std::string_view words;
    for (std::string_view text : values) {
        if (Problem problem = wordsOf(request, text, buffer, words)) return problem;
    }
    return forEachValue(values, input, out, [&](std::string_view text) -> Problem {
        if (Problem problem = wordsOf(request, text, buffer, words)) return problem;
        out.append(words);
        out.append("\n");
        return std::nullopt;
    });
}

struct ItemsRequest {
    std::vector<std::string_view> categories;
    std::optional<Difficulty> difficulty;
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

// Reads the key of the --category option at args[i] into `key`; otherwise says what is wrong.
Problem readCategory(const std::vector<std::string_view>& args, size_t& i, std::string_view& key) {
    if (!takeValue(args, i, key)) return "--category needs a key: " + categoryList();
    if (Categories::find(key) == nullptr) {
        return "unknown category " + quoted(key) + "; the categories are " + categoryList();
    }
    return std::nullopt;
}

Problem readItemsRequest(const std::vector<std::string_view>& args, ItemsRequest& request) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view option = args[i];
        std::string_view value;
        if (option == "--category") {
            if (Problem problem = readCategory(args, i, value)) return problem;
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

Problem runItems(const std::vector<std::string_view>& args, const std::vector<std::string_view>& afterOptions,
                 ChunkedOutput& out) {
    ItemsRequest request;
    if (Problem problem = readItemsRequest(args, request)) return problem;
    if (!afterOptions.empty()) return "items takes no value: " + quoted(afterOptions.front());

    // Drawn as an activity draws them, from a random source seeded as the engine's would be, at the
    // difficulties a practice starts at unless one is given.
    const std::vector<std::string> keys(request.categories.begin(), request.categories.end());
    GeneratorSettings settings{keys, Categories::initialDifficulties()};
    if (request.difficulty) settings.difficulties.fill(*request.difficulty);
    RandomSource random(request.seed);
    std::string line;
    for (int32_t i = 0; i < request.count && out.error() == 0; ++i) {
        const DrawnItem drawn = drawItem(random, settings);
        const ExerciseItem& item = drawn.item;
        line.assign(drawn.category).append("\t").append(item.written).append("\t");
        line.append(item.words).append("\t").append(item.spoken).append("\n");
        out.append(line);
    }
    return std::nullopt;
}

// What a learner said, read as the item it names: its written form, or "-" for none.
Problem runHear(const std::vector<std::string_view>& args, const std::vector<std::string_view>& afterOptions,
                LineInput& input, ChunkedOutput& out) {
    std::optional<std::string_view> category;
    std::vector<std::string_view> texts;
    for (size_t i = 1; i < args.size(); ++i) {
        if (!looksLikeOption(args[i])) {
            texts.push_back(args[i]);
        } else if (args[i] != "--category") {
            return "unknown option " + quoted(args[i]) + " for hear; allowed: --category";
        } else if (category) {
            return std::string("hear reads in one category: give --category once");
        } else {
            std::string_view key;
            if (Problem problem = readCategory(args, i, key)) return problem;
            category = key;
        }
    }
    if (!category) return "hear needs a --category: " + categoryList();
    texts.insert(texts.end(), afterOptions.begin(), afterOptions.end());
    return forEachValue(texts, input, out, [&](std::string_view text) -> Problem {
        out.append(CategoryReader::heard(*category, text).value_or("-"));
        out.append("\n");
        return std::nullopt;
    });
}

// Waits until a non-blocking `fd` that had no room (or, for reading, nothing) can go on: `events` is POLLOUT
// or POLLIN.
void waitUntilReady(int fd, short events) {
#ifdef __EMSCRIPTEN__
    // Under Node a read or write is a synchronous fs call, and nothing waits on a descriptor synchronously
    // (nor can emscripten's poll see one): pause, and the caller tries again.
    static_cast<void>(fd);
    static_cast<void>(events);
    pauseAMillisecond();
#else
    pollfd target{fd, events, 0};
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
            waitUntilReady(fd, POLLOUT);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// How much one read takes from a descriptor, for the lines of the input and a history's file alike.
constexpr size_t kReadChunkBytes = size_t{16} * 1024;

// Reads what `fd` has, up to `size` bytes, waiting when a non-blocking descriptor has nothing yet.
long readSome(int fd, char* into, size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0) return static_cast<long>(got);
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitUntilReady(fd, POLLIN);
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

// ---- progress, for teachers: its texts, its errors included, in Romanian ----------------------------------

// A failure of the system, as a teacher reads it.
std::string romanianSystemError(int error) {
    switch (error) {
        case ENOENT:
            return "nu există";
        case EACCES:
        case EPERM:
            return "accesul nu este permis";
        case EISDIR:
            return "este un dosar, nu un fișier";
        case EIO:
            return "dispozitivul nu poate fi citit";
        default:
            return "eroarea de sistem " + std::to_string(error);
    }
}

std::string storedBytes() {
    return RomanianNumberWords::counted(static_cast<int32_t>(LearningHistory::kMaxStoredBytes), "octet",
                                        "octeți");
}

// Why a text is not a history.
std::string romanianReason(const ParsedHistory& parsed) {
    switch (parsed.fault) {
        case HistoryFault::Empty:
            return "este gol";
        case HistoryFault::TooLong:
            return "are mai mult de " + storedBytes();
        case HistoryFault::CutShort:
            return "se oprește în mijlocul unui rând";
        case HistoryFault::OlderVersion:
            return "este scris de o versiune mai veche a aplicației";
        case HistoryFault::NewerVersion:
            return "este scris de o versiune mai nouă a aplicației";
        case HistoryFault::BadRecord:
            return "rândul " + std::to_string(parsed.line) + " nu poate fi scris de aplicație";
        case HistoryFault::NotAHistory:
        case HistoryFault::None:
            break;
    }
    return "primul rând nu este „" + std::string(LearningHistory::kFormatName) + " " +
           std::to_string(LearningHistory::kVersion) + "”";
}

std::string tooLong(std::string_view path) {
    return quoted(path) + " are mai mult de " + storedBytes() + ", cât ține cel mult un istoric";
}

// Reads the whole of the file at `path` into `text`, refusing one longer than a saved history can be
// (LearningHistory::kLongestSavedBytes: a stored one as an editor may have saved it).
Problem readHistoryFile(std::string_view path, std::string& text) {
    const std::string cannotRead = quoted(path) + " nu poate fi citit: ";
    const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return cannotRead + romanianSystemError(errno);
    Problem problem;
    std::array<char, kReadChunkBytes> chunk;
    while (!problem) {
        const long got = readSome(fd, chunk.data(), chunk.size());
        if (got == 0) break;
        if (got < 0) {
            problem = cannotRead + romanianSystemError(errno);
        } else if (text.append(chunk.data(), static_cast<size_t>(got)).size() >
                   LearningHistory::kLongestSavedBytes) {
            problem = tooLong(path);
        }
    }
    ::close(fd);
    return problem;
}

// The history as a teacher reads it, in the language of `texts`: each category practised with its days, then
// the items due for review on `today`.
std::string progressReport(const LearningHistory& history, int32_t today, const Catalog& texts) {
    std::string report;
    for (const Category& category : Categories::all()) {
        const std::vector<DayFigure> figures = history.practice().figuresOf(category.key);
        if (!figures.empty()) report.append(Categories::shownName(category.key, texts)).append("\n");
        for (const DayFigure& figure : figures) {
            report += "  " +
                      texts.counted(
                          "report.day", figure.answered,
                          {CalendarDay::written(figure.day, texts), std::to_string(figure.firstTryPercent)}) +
                      "\n";
        }
    }
    if (report.empty()) report = std::string(texts.text("report.noDays")) + "\n";
    return report +
           texts.counted("report.due", history.reviews().dueCount(today),
                         {CalendarDay::written(today, texts)}) +
           "\n";
}

Problem runProgress(const std::vector<std::string_view>& args,
                    const std::vector<std::string_view>& afterOptions, ChunkedOutput& out,
                    const NumeraleCli::DayClock& clock) {
    std::vector<std::string_view> files(afterOptions.begin(), afterOptions.end());
    std::optional<int32_t> today;
    const Catalog* texts = &Languages::romanian();
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view date;
        std::string_view language;
        if (args[i] == "--lang") {
            if (!takeValue(args, i, language)) return std::string("--lang cere o limbă: ro sau en");
            texts = Languages::find(language);
            if (texts == nullptr) return "limba " + quoted(language) + " nu există; --lang cere ro sau en";
        } else if (args[i] == "--today") {
            constexpr std::string_view kDates = "o dată între 1970-01-01 și 9999-12-31, scrisă YYYY-MM-DD";
            if (!takeValue(args, i, date)) return "--today cere " + std::string(kDates);
            today = CalendarDay::fromIso(date);
            if (!today)
                return "data " + quoted(date) + " nu se poate citi; --today cere " + std::string(kDates);
        } else if (looksLikeOption(args[i])) {
            return "opțiunea " + quoted(args[i]) + " nu există pentru progress; se pot da: --today, --lang";
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty())
        return std::string("progress are nevoie de FILE, fișierul unui istoric salvat de aplicație");
    if (files.size() > 1) return std::string("progress citește un singur FILE: dă-i unul");
    const std::string_view file = files.front();
    std::string text;
    if (Problem problem = readHistoryFile(file, text)) return problem;
    const ParsedHistory parsed = LearningHistory::parseSaved(text);
    if (parsed.fault == HistoryFault::TooLong) return tooLong(file);
    if (!parsed.history) return quoted(file) + " nu este un istoric: " + romanianReason(parsed);
    out.append(progressReport(*parsed.history, today ? *today : clock(), *texts));
    return std::nullopt;
}

// Every word the app can speak, one a line: the words its own voice is recorded in.
// The problem of a command that takes no arguments and was given some, or none.
Problem noArgumentsTo(std::string_view command, const std::vector<std::string_view>& args,
                      const std::vector<std::string_view>& afterOptions) {
    const std::string_view given =
        args.size() > 1 ? args[1] : (afterOptions.empty() ? std::string_view() : afterOptions.front());
    if (args.size() > 1 || !afterOptions.empty())
        return std::string(command) + " takes no arguments; given " + quoted(given);
    return std::nullopt;
}

Problem runVocabulary(const std::vector<std::string_view>& args,
                      const std::vector<std::string_view>& afterOptions, ChunkedOutput& out) {
    if (Problem problem = noArgumentsTo("vocabulary", args, afterOptions)) return problem;
    for (const std::string& word : Vocabulary::words()) {
        out.append(word);
        out.append("\n");
    }
    return std::nullopt;
}

Problem runCategories(const std::vector<std::string_view>& args,
                      const std::vector<std::string_view>& afterOptions, ChunkedOutput& out) {
    if (Problem problem = noArgumentsTo("categories", args, afterOptions)) return problem;
    for (const Category& category : Categories::all()) {
        std::string line(category.key);
        // Its names as the learner reads them in Romanian, the interface's first language.
        const Catalog& texts = Languages::romanian();
        line.append("\t").append(Categories::shownName(category.key, texts));
        line.append("\t").append(Categories::spokenName(category.key, texts));
        line.append(category.difficulty ? "\tdifficulty" : "\t-");
        line.append(category.writable ? "\twritable\t" : "\t-\t");
        line.append(category.titleSuffix.empty() ? "-" : category.titleSuffix).append("\n");
        out.append(line);
    }
    return std::nullopt;
}

}  // namespace

bool ChunkedOutput::append(std::string_view text) {
    if (error_ != 0) return false;
    pending_.append(text);
    return pending_.size() < kChunkBytes || flush();
}

bool ChunkedOutput::flush() {
    if (error_ != 0) return false;
    error_ = writer_(pending_);
    pending_.clear();
    return error_ == 0;
}

LineInput::Status LineInput::next(std::string& line) {
    size_t searched = start_;
    for (;;) {
        const size_t end = buffer_.find('\n', searched);
        const bool whole = end != std::string::npos || ended_;
        const size_t stop = end != std::string::npos ? end : buffer_.size();
        if (stop - start_ > kLongestLine + 1) {
            ++lineNumber_;
            return Status::TooLong;
        }
        if (whole) {
            if (end == std::string::npos && start_ == buffer_.size()) return Status::End;
            line.assign(buffer_, start_, stop - start_);
            if (line.ends_with('\r')) line.pop_back();
            start_ = end != std::string::npos ? end + 1 : buffer_.size();
            ++lineNumber_;
            if (line.size() > kLongestLine) return Status::TooLong;
            return Status::Line;
        }
        searched = buffer_.size() - start_;
        if (!fill()) return Status::Failed;
    }
}

// Moves what is left to the front and reads more after it; `next` searches on from where it stopped.
bool LineInput::fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    std::array<char, kReadChunkBytes> chunk;
    const long got = reader_(chunk.data(), chunk.size());
    if (got < 0) {
        error_ = errno;
        return false;
    }
    if (got == 0) ended_ = true;
    buffer_.append(chunk.data(), static_cast<size_t>(got));
    return true;
}

std::string NumeraleCli::usage() {
    return "usage: numerale words [--ordinal | --ordinal-digits | --roman] [--feminine] [N...]\n"
           "       numerale items --category KEY [--category KEY ...] [--difficulty Easy|Medium|Hard]\n"
           "                      [--count N] [--seed S]\n"
           "       numerale hear --category KEY [TEXT...]\n"
           "       numerale progress FILE [--today YYYY-MM-DD] [--lang ro|en]\n"
           "       numerale vocabulary\n"
           "       numerale categories\n"
           "       numerale --help\n"
           "\n"
           "words  prints the Romanian words of each N, one line each: the cardinal words by default (0 to\n"
           "       9999999), --ordinal the ordinal words (1 to 9999999), --ordinal-digits the ordinal with\n"
           "       digits (1 to 9999999), --roman the Roman numeral (1 to 3999); in the masculine, or with\n"
           "       --feminine in the feminine (\"două\", \"a doua\", \"a 2-a\"). Without N it reads them "
           "from\n"
           "       standard input, one a line.\n"
           "items  prints N exercise items (10 by default), one per line: the category key, the written\n"
           "       form, the words and the spoken form, separated by tabs. KEY is one of " +
           categoryList() +
           ".\n"
           "       --difficulty sets every category's difficulty (by default Easy, and Hard for Fractii).\n"
           "       --seed S (0 to 18446744073709551615, 1 by default) chooses the items: the same seed\n"
           "       prints the same items.\n"
           "hear   reads each TEXT as a learner's answer in the category KEY, as the speaking activity\n"
           "       does, and prints the written form of the item it names (\"21\", \"22:00\" for \"ora\n"
           "       zece seara\", \"482,16 lei\"), or \"-\" when it names none, more than one, or\n"
           "       another quantity (\"5,5\" or \"minus 5\" for a whole number, \"5 euro\" for lei).\n"
           "       Without TEXT it reads them from standard input, one a line.\n"
           "progress\n"
           "       prints the learning history stored in FILE, as the app keeps it under \"" +
           std::string(LearningHistory::kStoreKey) +
           "\"\n"
           "       (at most 256 KB), for a teacher, in Romanian: for each category practised, each of the\n"
           "       latest 14 days of practice with its answers and the share right at the first try, then\n"
           "       how many missed items are due for review today. --today sets the day (by default the\n"
           "       computer's date); --lang en writes the report in English (--lang ro, the default, in\n"
           "       Romanian). A category may be named by its key or as a learner reads it (\"Fracții\",\n"
           "       \"Fractions\"). The file may be as an editor saved it: with CRLF line ends, a byte-order\n"
           "       mark, no newline at the end. Its errors are in Romanian.\n"
           "vocabulary\n"
           "       prints every word the app can speak, one a line, in byte order: the words that the app's\n"
           "       own voice has a recording of.\n"
           "categories\n"
           "       prints the categories in the order the set-up lists them, one a line: the key, the\n"
           "       name a learner reads, what screen readers say, \"difficulty\" when the set-up offers\n"
           "       one for it, \"writable\" when the writing activity asks it, and what the activities'\n"
           "       title adds to its items' words (\"-\" for none of these), separated by tabs.\n"
           "\n"
           "--     ends the options: every argument after it is a value (an N, a TEXT, the FILE).\n";
}

int32_t NumeraleCli::localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return CalendarDay::fromDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday})
        .value_or(CalendarDay::kFirst);
}

int NumeraleCli::run(const std::vector<std::string_view>& args, LineInput& input, ChunkedOutput& out,
                     const DayClock& today, std::string& error) {
    // "--" after the command ends its options: every argument after it is a value, "-h" and "--help" too.
    const auto optionsEnd = args.empty() ? args.end() : std::find(args.begin() + 1, args.end(), "--");
    const std::vector<std::string_view> options(args.begin(), optionsEnd);
    const std::vector<std::string_view> afterOptions(optionsEnd == args.end() ? optionsEnd : optionsEnd + 1,
                                                     args.end());
    Problem problem;
    if (std::any_of(options.begin(), options.end(),
                    [](std::string_view arg) { return arg == "--help" || arg == "-h"; })) {
        out.append(usage());
    } else if (args.empty()) {
        problem =
            "missing command; allowed: words, items, hear, progress, vocabulary, categories, --help (see "
            "numerale --help)";
    } else if (args[0] == "words") {
        problem = runWords(options, afterOptions, input, out);
    } else if (args[0] == "items") {
        problem = runItems(options, afterOptions, out);
    } else if (args[0] == "hear") {
        problem = runHear(options, afterOptions, input, out);
    } else if (args[0] == "progress") {
        problem = runProgress(options, afterOptions, out, today);
    } else if (args[0] == "vocabulary") {
        problem = runVocabulary(options, afterOptions, out);
    } else if (args[0] == "categories") {
        problem = runCategories(options, afterOptions, out);
    } else {
        problem = "unknown command " + quoted(args[0]) +
                  "; allowed: words, items, hear, progress, vocabulary, categories, --help";
    }
    // What was printed before a problem stays printed.
    if (!out.flush()) {
        error = errorLine("cannot write the output: " + std::string(std::strerror(out.error())));
        return kCannotWrite;
    }
    if (problem) {
        error = errorLine(*problem);
        return kBadInput;
    }
    return 0;
}

NumeraleCli::Result NumeraleCli::run(const std::vector<std::string_view>& args, std::string_view input,
                                     const DayClock& today) {
    Result result;
    LineInput lines([&input](char* into, size_t size) {
        const size_t taken = std::min(size, input.size());
        std::copy_n(input.data(), taken, into);
        input.remove_prefix(taken);
        return static_cast<long>(taken);
    });
    ChunkedOutput out([&result](std::string_view bytes) {
        result.out.append(bytes);
        return 0;
    });
    result.status = run(args, lines, out, today, result.error);
    return result;
}

int NumeraleCli::run(const std::vector<std::string_view>& args, int inFd, int outFd, int errorFd) {
    // A reader that stops reading (`numerale items | head -1`) is a failure to write, reported as one, rather
    // than a signal that ends the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    LineInput lines([inFd](char* into, size_t size) { return readSome(inFd, into, size); });
    ChunkedOutput out([outFd](std::string_view bytes) { return writeAll(outFd, bytes); });
    std::string error;
    const int status = run(args, lines, out, localToday, error);
    // When even the error line cannot be written there is no one left to tell.
    writeAll(errorFd, error);
    return status;
}

}  // namespace numerale
