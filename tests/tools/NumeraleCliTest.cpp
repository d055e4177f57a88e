/*
 * Runs the numerale command inside the test process and checks its exit status, its output and its
 * error line. Most tests are tables of arguments passed to the form of run that returns a Result
 * in memory, whose text is then cut into lines and tab-separated fields. The progress tests write
 * history files first and pass a fixed day as the clock where the date would otherwise change the
 * answer. The print tests use the form that takes three descriptors, with pipes and devices in
 * place of the terminal; there a write end has to be closed before its pipe is read to the end.
 * The last tests drive line input and the chunked writer directly.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "NumeraleCli.h"
#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/LearningHistory.h"
#include "platform/text/Utf8.h"

namespace numerale {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Shorthand for a run with arguments alone; tests that also supply input text, a clock or
// descriptors call NumeraleCli::run by its full name. The arguments are views, so the strings
// behind them must live until the call returns.
NumeraleCli::Result run(const std::vector<std::string_view>& args) { return NumeraleCli::run(args); }

// Splits at line feeds and drops them. A final line feed adds no empty line: "a\nb\n" and "a\nb"
// both give two lines, and an empty text gives none, so a count of lines does not show whether the
// last one was ended.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// Splits one line at its tabs. An empty field between two tabs is kept, but one after the last tab
// is lost: "a\t\tb" gives three fields and "a\tb\t" gives two. A check on the number of fields
// therefore also fails when the last one is empty.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) result.push_back(field);
    return result;
}

// Covers the forms the options choose, with the values at which the wording changes, such as 20
// and above taking "de" before "mii".
TEST(NumeraleCliWords, PrintsOneLinePerNumberInTheChosenForm) {
    struct Case {
        std::vector<std::string_view> args;
        std::string out;
    };
    // An option applies to the values on both sides of it: "3999 --roman 4" prints both in Roman
    // numerals. Repeating the same form is accepted, unlike naming two different ones. The count
    // of thousands is feminine even in the masculine form, so 112000 has "douăsprezece mii", and
    // the ordinal of 1000000 drops its "un".
    for (const Case& c : std::vector<Case>{
             {{"words", "0", "21", "1234567"},
              "zero\ndouăzeci și unu\nun milion două sute treizeci și patru de mii cinci sute șaizeci și "
              "șapte\n"},
             {{"words", "--feminine", "2", "12"}, "două\ndouăsprezece\n"},
             {{"words", "--ordinal", "1", "20", "1000"}, "primul\nal douăzecilea\nal o miilea\n"},
             {{"words", "112000", "101000"}, "o sută douăsprezece mii\no sută una mii\n"},
             {{"words", "--ordinal-digits", "1", "99999"}, "primul\nal 99999-lea\n"},
             {{"words", "--ordinal", "--feminine", "1", "2", "11", "20", "100", "1000"},
              "prima\na doua\na unsprezecea\na douăzecea\na o suta\na o mia\n"},
             {{"words", "--feminine", "--ordinal-digits", "1", "2", "9999999"},
              "prima\na 2-a\na 9999999-a\n"},
             {{"words", "--ordinal", "100000", "1000000", "9999999"},
              "al o sută de miilea\nal milionulea\nal nouă milioane nouă sute nouăzeci și nouă de mii nouă "
              "sute "
              "nouăzeci și nouălea\n"},
             {{"words", "3999", "--roman", "4"}, "MMMCMXCIX\nIV\n"},
             {{"words", "--roman", "--roman", "9"}, "IX\n"},
         }) {
        const NumeraleCli::Result result = run(c.args);
        // The error text is added to the failure message, since a status other than 0 says nothing
        // about the cause.
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.error, "");
    }
}

TEST(NumeraleCliBadInput, SaysWhatIsWrongOnOneLineAndPrintsNothing) {
    struct Case {
        std::vector<std::string_view> args;
        // A part of the error line that is enough to tell this refusal from the others; the prefix
        // and the single line are checked apart from it.
        std::string mentions;
    };
    // A minus sign is read as part of a number and refused by range, while a plus sign makes the
    // text no number. Values too big for 64 bits, such as 99999999999999999999, must still be
    // reported as out of range. The seed's limit is tried one past its end: 18446744073709551616
    // is 2 to the power 64. Category keys are matched with their case, so "numere" is refused with
    // the list of keys.
    for (const Case& c : std::vector<Case>{
             {{}, "missing command"},
             {{"sing"}, "unknown command 'sing'"},
             {{"words", "--plural", "3"}, "unknown option '--plural'"},
             {{"words", "--roman", "--ordinal", "3"}, "one form only"},
             {{"words", "12", "doi"}, "'doi' is not a whole number"},
             {{"words", "1.5"}, "'1.5' is not a whole number"},
             {{"words", "10000000"}, "outside the range of masculine cardinal words: 0 to 9999999"},
             {{"words", "-1"}, "outside the range"},
             {{"words", "99999999999999999999"},
              "'99999999999999999999' is outside the range of masculine cardinal words: 0 to 9999999"},
             {{"words", "--roman", "-99999999999999999999"},
              "outside the range of Roman numerals: 1 to 3999"},
             {{"words", "+5"}, "'+5' is not a whole number"},
             {{"words", "--ordinal", "10000000"}, "1 to 9999999"},
             {{"words", "--ordinal", "0"},
              "'0' is outside the range of masculine ordinal words: 1 to 9999999"},
             {{"words", "--ordinal", "--feminine", "0"},
              "'0' is outside the range of feminine ordinal words: 1 to 9999999"},
             {{"words", "--ordinal-digits", "0"}, "1 to 9999999"},
             {{"words", "--roman", "--feminine", "4"}, "Roman numerals have no gender"},
             {{"words", "--roman", "0"}, "1 to 3999"},
             {{"words", "--roman", "4000"}, "1 to 3999"},
             {{"items"}, "at least one --category"},
             {{"items", "--category"}, "--category needs a key"},
             {{"items", "--category", "Fracții"}, "unknown category 'Fracții'"},
             {{"items", "--category", "numere"}, "Numere, Romane, Ordinale, Ore, Date, Bani, Fractii"},
             {{"items", "--category", "Ore", "--category", "Ore"}, "given twice"},
             {{"items", "--category", "Ore", "--difficulty", "Greu"}, "Easy, Medium, Hard"},
             {{"items", "--category", "Ore", "--difficulty"}, "--difficulty needs"},
             {{"items", "--category", "Ore", "--count", "-1"},
              "'-1' is outside the range of the count: 0 to 1000000"},
             {{"items", "--category", "Ore", "--count", "1000001"},
              "outside the range of the count: 0 to 1000000"},
             {{"items", "--category", "Ore", "--count", "99999999999999999999"},
              "outside the range of the count"},
             {{"items", "--category", "Ore", "--count", "ten"},
              "bad count 'ten'; the count is a whole number from 0 to 1000000"},
             {{"items", "--category", "Ore", "--count"}, "--count needs"},
             {{"items", "--category", "Ore", "--seed", "-3"},
              "'-3' is outside the range of the seed: 0 to 18446744073709551615"},
             {{"items", "--category", "Ore", "--seed", "18446744073709551616"},
              "outside the range of the seed"},
             {{"items", "--category", "Ore", "--seed", "0x10"}, "bad seed '0x10'"},
             {{"items", "--category", "Ore", "--colour", "red"}, "unknown option '--colour'"},
             {{"vocabulary", "Ore"}, "vocabulary takes no arguments; given 'Ore'"},
         }) {
        const NumeraleCli::Result result = run(c.args);
        // Written as the number a shell sees, so changing the value of the constant fails here
        // even though the tests that use kBadInput would follow it.
        EXPECT_EQ(result.status, 2) << c.mentions;
        EXPECT_EQ(result.out, "") << c.mentions;
        EXPECT_THAT(result.error, StartsWith("numerale: "));
        EXPECT_THAT(result.error, HasSubstr(c.mentions));
        EXPECT_EQ(lines(result.error).size(), 1u) << result.error;
    }
}

// True when the text holds an ASCII control byte or DEL. The cast to unsigned matters where char
// is signed: the first byte of "ș", 0xC8, would be -56 there and count as below 0x20. A C1 control
// such as C2 9B passes unnoticed, so the caller compares the escaped text as well.
bool hasControlBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Combines the 11 typed texts with the 8 places that quote an argument, 88 runs in all, so that a
// message which prints its argument unescaped is caught wherever it is built.
TEST(NumeraleCliBadInput, ShowsWhatWasTypedEscapedWhereItCouldBreakTheLine) {
    struct Typed {
        std::string_view text;
        std::string shown;  // between the quotes
    };
    const std::vector<Typed> typed = {
        {"a\nb", "a\\nb"},
        {"\t\r", "\\t\\r"},
        {"\x1b[31m", "\\x1b[31m"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b", "\\xc2\\x9b"},           // a C1 control, though valid UTF-8
        {"\xff", "\\xff"},                    // never in UTF-8
        {"ș\xc3", "ș\\xc3"},                  // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"a\\nb", "a\\\\nb"},                 // a typed backslash stays apart from an escape
        {"șapte", "șapte"},
    };
    // Every place that repeats an argument; `prefix` makes the argument an option there.
    struct Place {
        // The arguments that lead up to the one under test; they are valid so far, so the error is
        // about the argument that follows them.
        std::vector<std::string_view> before;
        std::string_view prefix;
    };
    // In order: the command's name, a value, an option of words, a category key, a difficulty, a
    // count, a seed and an option of items.
    const std::vector<Place> places = {
        {{}, ""},
        {{"words"}, ""},
        {{"words"}, "--"},
        {{"items", "--category"}, ""},
        {{"items", "--category", "Ore", "--difficulty"}, ""},
        {{"items", "--category", "Ore", "--count"}, ""},
        {{"items", "--category", "Ore", "--seed"}, ""},
        {{"items", "--category", "Ore"}, "--"},
    };
    for (const Typed& t : typed) {
        for (const Place& place : places) {
            // Kept in a named string because the view pushed into the arguments points into it,
            // and it has to outlive the run.
            const std::string argument = std::string(place.prefix) + std::string(t.text);
            std::vector<std::string_view> args = place.before;
            args.push_back(argument);
            const std::string error = run(args).error;
            // The prefix is plain ASCII and is shown as typed; only the text after it changes.
            const std::string shown = std::string(place.prefix) + t.shown;
            EXPECT_THAT(error, HasSubstr("'" + shown + "'"));
            // A raw 0xFF or a sequence cut short, copied into the message, would make the whole
            // line invalid UTF-8.
            EXPECT_TRUE(Utf8::isValid(error)) << error;
            // Stops the test here when it fails, because the next check cuts off the last byte on
            // the understanding that it is the line's own end, which is itself a control byte.
            ASSERT_TRUE(error.ends_with('\n')) << error;
            EXPECT_FALSE(hasControlBytes(std::string_view(error).substr(0, error.size() - 1))) << error;
        }
    }
}

// Help is asked for alone and after a command. "items --help" succeeds although items without a
// category is an error, so help has to be answered before the arguments are checked for
// completeness.
TEST(NumeraleCliHelp, PrintsTheUsage) {
    // The first element names its type so that the type of the list can be deduced; the second is
    // a bare brace list and converts to it.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--help"}, {"items", "--help"}}) {
        const NumeraleCli::Result result = run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, StartsWith("usage: numerale words"));
        EXPECT_THAT(result.out, HasSubstr("numerale progress FILE [--today YYYY-MM-DD]"));
        EXPECT_EQ(result.error, "");
    }
}

// Samples four rows and counts them all. A column with nothing to say holds "-" rather than being
// left empty, so each row keeps its six fields.
TEST(NumeraleCliCategories, PrintsTheTableARowALineInItsOrder) {
    const NumeraleCli::Result result = run({"categories"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error, "");
    const std::vector<std::string> rows = lines(result.out);
    // An assertion, not an expectation: the rows below are indexed, and a short table would be
    // read past its end.
    ASSERT_EQ(rows.size(), Categories::kCount);
    EXPECT_EQ(rows[0], "Numere\tNumere\tNumere\tdifficulty\twritable\t-");
    // The last field begins with a comma and a space, and both are printed as part of it.
    EXPECT_EQ(rows[1], "Romane\tNumere romane\tNumere romane\tdifficulty\twritable\t, cu cifre romane");
    EXPECT_EQ(rows[2], "Ordinale\tOrdinale\tNumerale ordinale\tdifficulty\t-\t-");
    EXPECT_EQ(rows[4], "Date\tDate\tDate\t-\twritable\t-");
    EXPECT_EQ(run({"categories", "x"}).error, "numerale: categories takes no arguments; given 'x'\n");
}

// Checks the order, then that no word is repeated, then a sample of words from several categories.
TEST(NumeraleCliVocabulary, PrintsEveryWordTheAppCanSpeakOnceALineInByteOrder) {
    const NumeraleCli::Result result = run({"vocabulary"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error, "");
    const std::vector<std::string> words = lines(result.out);
    // std::string compares its characters as unsigned bytes, so a word starting with "ș" (0xC8)
    // sorts after the ones that start with an ASCII letter. An order by Romanian collation would
    // fail here.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    // Looking at neighbours is enough to find a repeated word only because the list has just been
    // shown to be sorted.
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
    for (const char* word : {"zero", "două", "douăsprezece", "milioane", "optulea", "miilea", "primul", "ora",
                             "decembrie", "bani", "șaisprezecimi", "bună"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
}

// "--" ends the options of every command, as in every Unix command: what follows is a value.
TEST(NumeraleCliArguments, TwoDashesEndTheOptions) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
        // Compared whole when the status is 0, and searched for inside the error otherwise.
        std::string out;  // or what the error says
    };
    // Only the first "--" ends the options; a later one is a value, so "-- --help 21 --" gives
    // hear three texts and three lines. A "--" with nothing after it is accepted, but before the
    // command it is taken for the command's name. An option after it no longer counts, which is
    // why hear then says that it needs a category.
    for (const Case& c : std::vector<Case>{
             {{"words", "--", "5"}, 0, "cinci\n"},
             {{"words", "--feminine", "--", "2", "12"}, 0, "două\ndouăsprezece\n"},
             {{"words", "5", "--"}, 0, "cinci\n"},
             {{"words", "--", "--feminine"}, NumeraleCli::kBadInput, "'--feminine' is not a whole number"},
             {{"words", "--", "-5"}, NumeraleCli::kBadInput, "'-5' is outside the range"},
             {{"hear", "--category", "Numere", "--", "-h"}, 0, "-\n"},
             {{"hear", "--category", "Numere", "--", "--help", "21", "--"}, 0, "-\n21\n-\n"},
             {{"hear", "--", "--category", "Numere", "21"},
              NumeraleCli::kBadInput,
              "hear needs a --category"},
             {{"items", "--category", "Ore", "--", "x"}, NumeraleCli::kBadInput, "items takes no value: 'x'"},
             {{"progress", "--", "--today"}, NumeraleCli::kBadInput, "'--today' nu poate fi citit"},
             {{"progress", "a", "--", "b"}, NumeraleCli::kBadInput, "progress citește un singur FILE"},
             {{"vocabulary", "--", "x"}, NumeraleCli::kBadInput, "vocabulary takes no arguments; given 'x'"},
             {{"--", "words", "5"}, NumeraleCli::kBadInput, "unknown command '--'"},
         }) {
        const NumeraleCli::Result result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.out;
        // A success must leave the error empty and a refusal must leave the output empty, so
        // neither stream can carry part of the other's result.
        if (c.status == 0) {
            EXPECT_EQ(result.out, c.out);
            EXPECT_EQ(result.error, "");
        } else {
            EXPECT_EQ(result.out, "");
            EXPECT_THAT(result.error, HasSubstr(c.out));
        }
    }
    EXPECT_THAT(run({"words", "-h", "--", "5"}).out, StartsWith("usage:")) << "an option before them";
}

// Without --count there are ten items, each drawn from one of the categories asked for. The fields
// are the category's key and then three forms of the item.
TEST(NumeraleCliItems, PrintsTenItemsOfFourFieldsByDefault) {
    const NumeraleCli::Result result = run({"items", "--category", "Bani", "--category", "Ore"});
    // Stops with the command's own error if the run failed, before the counts below give a less
    // useful message.
    ASSERT_EQ(result.status, 0) << result.error;
    const std::vector<std::string> printed = lines(result.out);
    ASSERT_EQ(printed.size(), 10u);
    for (const std::string& line : printed) {
        const std::vector<std::string> parts = fields(line);
        ASSERT_EQ(parts.size(), 4u) << line;
        EXPECT_TRUE(parts[0] == "Bani" || parts[0] == "Ore") << line;
    }
}

TEST(NumeraleCliItems, TheDifficultyAppliesToEveryCategoryAndTheDefaultsOtherwise) {
    // Fractions start at Hard: some numerator above 1 appears among many items.
    const NumeraleCli::Result byDefault = run({"items", "--category", "Fractii", "--count", "200"});
    // The tab ties the digit to the start of a field, so the pattern asks for a whole numerator
    // from 2 to 9: "3/4" matches, while "1/4" and "12/13" do not.
    EXPECT_THAT(byDefault.out, ::testing::ContainsRegex("\t[2-9]/"));
    // One --difficulty stands for both categories at once, so the lines are told apart by their
    // key below.
    const NumeraleCli::Result easy = run(
        {"items", "--category", "Fractii", "--category", "Numere", "--difficulty", "Easy", "--count", "200"});
    for (const std::string& line : lines(easy.out)) {
        const std::vector<std::string> parts = fields(line);
        if (parts[0] == "Fractii") {
            EXPECT_THAT(parts[1], StartsWith("1/"));
        } else {
            // An Easy number is at most 19, so this also fails if the difficulty reached only the
            // first of the two categories.
            EXPECT_LE(std::stoi(parts[1]), 19);
        }
    }
}

// Two runs with seed 77 must agree byte for byte, and seed 78 must give something else; otherwise
// a command that ignored its seed would pass.
TEST(NumeraleCliItems, TheSameSeedPrintsTheSameItems) {
    const std::vector<std::string_view> args = {"items",  "--category", "Numere",  "--category", "Date",
                                                "--seed", "77",         "--count", "30"};
    EXPECT_EQ(run(args).out, run(args).out);
    EXPECT_NE(
        run(args).out,
        run({"items", "--category", "Numere", "--category", "Date", "--seed", "78", "--count", "30"}).out);
    // The lower end of the count is a valid request that prints nothing, not an error.
    EXPECT_EQ(run({"items", "--category", "Ore", "--count", "0"}).out, "");
}

// Each text gives exactly one line, "-" when it names nothing in the category, so the output can
// be matched to the input line by line.
TEST(NumeraleCliHear, PrintsTheWrittenFormOfWhatEachTextNamesOrADash) {
    struct Case {
        std::vector<std::string_view> args;
        std::string out;
    };
    // The same text can be right in one category and nothing in another: "cinci" is no ordinal, so
    // it gives "-". Two numbers in one text, "21 sau 22", are refused rather than the first being
    // taken. Points between thousands are read and then dropped, so "al 36.482-lea" is written "al
    // 36482-lea".
    for (const Case& c : std::vector<Case>{
             {{"hear", "--category", "Ore", "ora zece și nouă minute", "10:09", "ora 10", "ceva"},
              "10:09\n10:09\n10:00\n-\n"},
             {{"hear", "--category", "Bani", "482 de lei și 16 bani", "482,16 RON"},
              "482,16 lei\n482,16 lei\n"},
             {{"hear", "--category", "Ordinale", "al 36.482-lea", "primul", "cinci"},
              "al 36482-lea\nprimul\n-\n"},
             {{"hear", "--category", "Romane", "nouăzeci și doi"}, "XCII\n"},
             {{"hear", "--category", "Numere", "210", "21 sau 22", "douăzeci și unu"}, "210\n-\n21\n"},
         }) {
        const NumeraleCli::Result result = NumeraleCli::run(c.args);
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.out, c.out);
    }
    // With no texts among the arguments, hear takes them from the input, one a line. A date
    // without its year is not enough for an item and gives "-".
    EXPECT_EQ(NumeraleCli::run({"hear", "--category", "Date"}, "2 octombrie 1966\n2 octombrie\n").out,
              "02.10.1966\n-\n");
}

// What a recogniser writes for what a learner says, read as a teacher would: the part of the day, digits
// with their scales, sums said the short way, ordinals of every form; another quantity (a decimal, a number
// below zero, another currency) is refused, never rounded into an item.
TEST(NumeraleCliHear, ReadsWhatRecognisersWriteAsATeacherWould) {
    struct Case {
        std::string_view category;
        // The texts follow the category in one run, and the expected output has one line for each
        // of them in the same order.
        std::vector<std::string_view> heard;
        std::string out;
    };
    // The part of the day settles the hour: ten in the evening is 22:00 and twelve at night is
    // 00:00. Mixed words and digits are added up, "o sută 5" being 105, but "una sută" has the
    // wrong gender and is refused. An amount without its second unit is still read, "5 lei 50"
    // being 5,50 lei.
    for (const Case& c : std::vector<Case>{
             {"Ore",
              {"ora zece seara", "ora 2 după-amiaza", "douăsprezece noaptea",
               "douăsprezece și jumătate noaptea"},
              "22:00\n14:00\n00:00\n00:30\n"},
             {"Ore", {"10h09", "ora 22 05"}, "10:09\n22:05\n"},
             {"Numere", {"1 milion", "1 mie", "2 sute", "una sută"}, "1000000\n1000\n200\n-\n"},
             {"Numere",
              {"1 milion 234 de mii 567", "4 milioane 896.474", "o sută 5", "o sută 20"},
              "1234567\n4896474\n105\n120\n"},
             {"Numere", {"5,5", "cinci virgulă cinci", "minus 5", "-5"}, "-\n-\n-\n-\n"},
             {"Bani",
              {"cinci lei cincizeci", "5 lei 50", "un leu cincizeci", "5.50 lei"},
              "5,50 lei\n5,50 lei\n1,50 lei\n5,50 lei\n"},
             {"Bani", {"un leu și jumătate", "2 lei jumătate"}, "1,50 lei\n2,50 lei\n"},
             {"Bani", {"5 euro", "5 dolari"}, "-\n-\n"},
             {"Ordinale", {"al miilea", "al II-lea", "primu"}, "al 1000-lea\nal 2-lea\nprimul\n"},
             {"Ordinale", {"a doua", "a o mia", "a mia"}, "a 2-a\na 1000-a\na 1000-a\n"},
             {"Date",
              {"1 mai, 2024", "1-ul mai 1990", "întâiul mai 1990"},
              "01.05.2024\n01.05.1990\n01.05.1990\n"},
         }) {
        std::vector<std::string_view> args{"hear", "--category", c.category};
        // The texts go after the category's key; put before it, the first of them would be taken
        // as the value of --category.
        args.insert(args.end(), c.heard.begin(), c.heard.end());
        const NumeraleCli::Result result = NumeraleCli::run(args);
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.out, c.out) << c.category << ": " << c.heard.front();
    }
}

// hear takes one category where items takes several, and it refuses options that belong to other
// commands, naming itself in the message.
TEST(NumeraleCliHear, RefusesBadArgumentsOnOneLine) {
    for (const auto& [args, mentions] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{"hear", "zece"}, "hear needs a --category"},
             {{"hear", "--category"}, "--category needs a key"},
             {{"hear", "--category", "Zile", "zece"}, "unknown category 'Zile'"},
             {{"hear", "--category", "Ore", "--category", "Bani"}, "give --category once"},
             {{"hear", "--category", "Ore", "--seed", "1"}, "unknown option '--seed' for hear"},
         }) {
        const NumeraleCli::Result result = NumeraleCli::run(args);
        EXPECT_EQ(result.status, NumeraleCli::kBadInput) << mentions;
        EXPECT_EQ(result.out, "");
        EXPECT_THAT(result.error, HasSubstr(mentions));
        EXPECT_EQ(lines(result.error).size(), 1u);
    }
}

// Ties the two commands together: whatever items prints in any of its forms, hear must read back
// to the written form. It also covers categories added to the table later, since the keys come
// from Categories::all().
TEST(NumeraleCliItems, HearReadsEveryFormOfTheItemsPrintedBackToTheirWrittenForm) {
    for (const Category& known : Categories::all()) {
        const std::string_view category = known.key;
        // The difficulty is passed to each category, Date included, although its row in the
        // categories table shows "-" where others show "difficulty".
        for (std::string_view difficulty : {"Easy", "Medium", "Hard"}) {
            // The fixed seed makes a failure repeat with the same items. 150 items with three
            // forms each give 450 lines to hear.
            const NumeraleCli::Result items = run({"items", "--category", category, "--difficulty",
                                                   difficulty, "--count", "150", "--seed", "3"});
            std::string forms;
            std::string expected;
            for (const std::string& line : lines(items.out)) {
                const std::vector<std::string> parts = fields(line);
                // Starts at 1 because field 0 is the category's key, which hear is given as an
                // option instead.
                for (size_t form = 1; form < parts.size(); ++form) {
                    forms += parts[form] + "\n";
                    // The written form is added once for each form, so the expected lines stay
                    // level with the lines fed in.
                    expected += parts[1] + "\n";
                }
            }
            EXPECT_EQ(NumeraleCli::run({"hear", "--category", category}, forms).out, expected)
                << category << " " << difficulty;
        }
    }
}

// Stored histories in files of the test's own, removed after it.
class NumeraleCliProgress : public ::testing::Test {
  protected:
    // GoogleTest calls this also when an assertion has ended the test early, so its files go in
    // that case too.
    void TearDown() override {
        for (const std::string& path : written_) std::remove(path.c_str());
    }

    // Writes the text to a file in the test's temporary folder, notes it for TearDown and gives
    // back its path. The name must differ between files used together: a second call with the same
    // name replaces the first file's contents.
    std::string fileHolding(const std::string& name, const std::string& text) {
        std::string path = ::testing::TempDir() + "numerale-progress-" + name;
        // Binary mode keeps the line ends exactly as given, which the tests on CRLF depend on. The
        // stream is a temporary, so it is flushed and closed at the end of this statement, before
        // the path is used.
        std::ofstream(path, std::ios::binary) << text;
        written_.push_back(path);
        return path;
    }

  private:
    // Paths to delete when the test ends, in the order they were written.
    std::vector<std::string> written_;
};

// A day as the history counts it, from 0 for 1 January 1970: 20454 days lead to 1 January 2026,
// and 358 more to 25 December.
constexpr int32_t kChristmas2026 = 20812;

// Builds a history through the app's own recording, stores it and compares the whole report. The
// category lines come in the order of the table, not in that of recording: fractions are recorded
// first and printed last.
TEST_F(NumeraleCliProgress, PrintsEachCategorysDaysAndTheItemsDueTodayInRomanian) {
    LearningHistory history;
    const ExerciseItem twentyOne{"21", "Douăzeci și unu", "21"};
    history.recordAnswer("Fractii", {"1/2", "O doime", "1/2"}, false, kChristmas2026 - 2);
    // Nine right out of twelve gives 75%.
    for (int32_t i = 0; i < 12; ++i)
        history.recordAnswer("Numere", {"7", "Șapte", "7"}, i < 9, kChristmas2026 - 2);
    history.recordAnswer("Numere", twentyOne, false, kChristmas2026);
    // With the miss recorded just above, 20 right out of 21 is 95.2%, printed as 95%.
    for (int32_t i = 0; i < 20; ++i)
        history.recordAnswer("Numere", {"7", "Șapte", "7"}, true, kChristmas2026);
    // Three right out of eight is 37.5%, which is rounded up to 38%.
    for (int32_t i = 0; i < 8; ++i)
        history.recordAnswer("Ore", {"10:09", "Zece și nouă minute", "10:09"}, i < 3, kChristmas2026);
    const std::string file = fileHolding("days", history.serialize());
    const std::string days =
        "Numere\n"
        "  23 decembrie 2026: 12 răspunsuri, 75% corecte din prima încercare\n"
        "  25 decembrie 2026: 21 de răspunsuri, 95% corecte din prima încercare\n"
        "Ore\n"
        "  25 decembrie 2026: 8 răspunsuri, 38% corecte din prima încercare\n"
        "Fracții\n"
        "  23 decembrie 2026: 1 răspuns, 0% corecte din prima încercare\n";
    struct Case {
        std::vector<std::string_view> args;
        std::string due;
    };
    // A missed item comes due on the day after. "1/2", missed on the 23rd, counts from the 24th
    // on; "21" and "10:09", missed on the 25th, join it on the 26th and make three; "7" ended in
    // right answers and is not among them. The lines of the days stay the same whatever --today
    // says, even for days after it. The option works on either side of FILE.
    for (const Case& c : std::vector<Case>{
             {{"progress", file}, "De recapitulat azi, 26 decembrie 2026: 3 exerciții\n"},  // the clock's day
             {{"progress", file, "--today", "2026-12-25"},
              "De recapitulat azi, 25 decembrie 2026: 1 exercițiu\n"},
             {{"progress", "--today", "2026-12-24", file},
              "De recapitulat azi, 24 decembrie 2026: 1 exercițiu\n"},
             {{"progress", file, "--today", "2026-12-23"},
              "De recapitulat azi, 23 decembrie 2026: 0 exerciții\n"},
         }) {
        // The clock passed in says 26 December, so only the case without --today uses it; the
        // others show that the option wins over the clock.
        const NumeraleCli::Result result = NumeraleCli::run(c.args, {}, [] { return kChristmas2026 + 1; });
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.out, days + c.due);
        EXPECT_EQ(result.error, "");
    }
}

// Pairs each count with its wording: "de" follows when the last two digits are 00 or from 20 to
// 99, so 20, 120 and 12345 take it, while 19 and 101 do not. The thousands are set apart by a
// no-break space.
TEST_F(NumeraleCliProgress, CountsTheAnswersAsRomanianDoes) {
    // Written by hand rather than recorded, which allows large counts cheaply. A row holds the
    // day, the category, the answers and how many of them were right at the first attempt.
    const std::string file = fileHolding("counts",
                                         "numerale-history 1\n"
                                         "day\t0\tRomane\t19\t19\n"
                                         "day\t1\tRomane\t20\t1\n"
                                         "day\t2\tRomane\t101\t100\n"
                                         "day\t3\tRomane\t12345\t1\n"
                                         "day\t4\tRomane\t120\t119\n");
    // 100 of 101 is 99.0% and 119 of 120 is 99.2%, so neither reaches 100%; 1 of 12345 is printed
    // as 0%.
    EXPECT_EQ(NumeraleCli::run({"progress", file, "--today", "1970-01-10"}).out,
              "Numere romane\n"
              "  1 ianuarie 1970: 19 răspunsuri, 100% corecte din prima încercare\n"
              "  2 ianuarie 1970: 20 de răspunsuri, 5% corecte din prima încercare\n"
              "  3 ianuarie 1970: 101 răspunsuri, 99% corecte din prima încercare\n"
              "  4 ianuarie 1970: 12\u00a0345 de răspunsuri, 0% corecte din prima încercare\n"
              "  5 ianuarie 1970: 120 de răspunsuri, 99% corecte din prima încercare\n"
              "De recapitulat azi, 10 ianuarie 1970: 0 exerciții\n");
    // A file with only its header line is a valid history without days, not an error.
    EXPECT_EQ(
        NumeraleCli::run({"progress", fileHolding("empty", "numerale-history 1\n"), "--today", "2026-12-25"})
            .out,
        "Nicio zi de exersare.\nDe recapitulat azi, 25 decembrie 2026: 0 exerciții\n");
}

// The same history, saved with other line ends, a byte order mark or no final line end, must give
// the report of the file as the app wrote it.
TEST_F(NumeraleCliProgress, ReadsAFileAsAnEditorSavedIt) {
    LearningHistory history;
    history.recordAnswer("Numere", {"21", "Douăzeci și unu", "21"}, false, kChristmas2026);
    // This item holds a line end of its own, which has to survive when the editor's line ends are
    // turned back.
    history.recordAnswer("Ore", {"10:09", "Zece\r\nși nouă", "10:09"}, false, kChristmas2026);
    const std::string text = history.serialize();
    // Confirms that the stored text has the two escapes and no raw carriage return for this field;
    // otherwise the conversion below would change the item as well.
    ASSERT_NE(text.find("\\r\\n"), std::string::npos) << "the field's own line end is escaped";
    std::string crlf;
    // Turns each line feed into CR LF and copies the other bytes, as an editor on Windows would
    // save the file.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string expected =
        NumeraleCli::run({"progress", fileHolding("as-written", text), "--today", "2026-12-26"}).out;
    // Guards the comparison: if this first run failed, its output would be empty and say nothing
    // about the variants. Both items were missed the day before, so both are due.
    ASSERT_THAT(expected, HasSubstr("De recapitulat azi, 26 decembrie 2026: 2"));
    // As long as the store holds at most once it is as the app writes it, whatever an editor added.
    const std::string longest =
        "numerale-history 1\n" + std::string(LearningHistory::kMaxStoredBytes - 19, '\n');
    // The cut cases take off one byte for a line feed and two for CR LF, so only the last line end
    // goes.
    for (const auto& [name, saved] : std::vector<std::pair<std::string, std::string>>{
             {"crlf", crlf},
             {"bom", "\xEF\xBB\xBF" + text},
             {"bom-crlf", "\xEF\xBB\xBF" + crlf},
             {"no-final-newline", text.substr(0, text.size() - 1)},
             {"crlf-no-final-newline", crlf.substr(0, crlf.size() - 2)},
         }) {
        const NumeraleCli::Result result =
            NumeraleCli::run({"progress", fileHolding(name, saved), "--today", "2026-12-26"});
        EXPECT_EQ(result.status, 0) << name << ": " << result.error;
        EXPECT_EQ(result.out, expected) << name;
    }
    std::string longestCrlf;
    // The header line takes 19 bytes, so the text to convert is exactly kMaxStoredBytes long, and
    // nearly doubles in the file since almost all of it is line feeds.
    for (char c : longest) longestCrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The file is larger than the limit, yet the complaint is about its empty second line: the
    // size must be judged with the line ends turned back, not on the bytes in the file.
    EXPECT_THAT(NumeraleCli::run({"progress", fileHolding("longest-crlf", longestCrlf)}).error,
                HasSubstr("nu este un istoric: rândul 2 nu poate fi scris de aplicație"))
        << "read whole, as long as it is";
    // One more line end takes the text a byte over the limit once it is turned back, and now the
    // size is the reason given.
    EXPECT_THAT(NumeraleCli::run({"progress", fileHolding("too-long-crlf", longestCrlf + "\r\n")}).error,
                HasSubstr("are mai mult de 262\u00a0144 de octeți"));
}

// A teacher may write a category as the report names it: "Fracții" is "Fractii", and the report names it so.
TEST_F(NumeraleCliProgress, TakesACategoryByItsKeyOrByTheNameALearnerReads) {
    // Holds the same category under its key and under its shown name, on different days.
    const std::string file = fileHolding("names",
                                         "numerale-history 1\n"
                                         "day\t20811\tFractii\t20\t10\n"
                                         "day\t20812\tFracții\t1\t1\n"
                                         "day\t20812\tNumere romane\t2\t1\n");
    // Both spellings come together under one heading, with their days in order, rather than as two
    // categories.
    EXPECT_EQ(NumeraleCli::run({"progress", file, "--today", "2026-12-25"}).out,
              "Numere romane\n"
              "  25 decembrie 2026: 2 răspunsuri, 50% corecte din prima încercare\n"
              "Fracții\n"
              "  24 decembrie 2026: 20 de răspunsuri, 50% corecte din prima încercare\n"
              "  25 decembrie 2026: 1 răspuns, 100% corecte din prima încercare\n"
              "De recapitulat azi, 25 decembrie 2026: 0 exerciții\n");
}

// Its errors are in Romanian, as what it prints.
TEST_F(NumeraleCliProgress, RefusesWhatIsNoStoredHistoryOnOneLine) {
    // The folder itself is passed as FILE in one case, since opening a folder fails in another way
    // than opening a file that is not there.
    const std::string folder = ::testing::TempDir();
    const std::string missing = folder + "numerale-progress-none";
    // One byte over the limit. It has no header either, but the size is what must be reported.
    const std::string tooLong = fileHolding("long", std::string(LearningHistory::kMaxStoredBytes + 1, '\n'));
    // Exactly at the limit: 19 bytes of header, kMaxStoredBytes - 20 of "x" and a line feed. It is
    // read and then refused for its second line.
    const std::string longest = fileHolding(
        "longest", "numerale-history 1\n" + std::string(LearningHistory::kMaxStoredBytes - 20, 'x') + "\n");
    // Its row would be well formed in the current version, so the version alone decides.
    const std::string older = fileHolding("older", "numerale-history 0\nday\t1\tOre\t1\t1\n");
    const std::string newer = fileHolding("newer", "numerale-history 2\n");
    const std::string corrupt = fileHolding("corrupt", "numerale-history 1\nday\t1\tOre\t1\n");
    const std::string other = fileHolding("other", "lista de cumpărături\n");
    const std::string empty = fileHolding("nothing", "");
    // A valid history, so that the cases with a wrong option or a second FILE can fail only for
    // that reason.
    const std::string good = fileHolding("good", "numerale-history 1\n");
    for (const auto& [args, mentions] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{"progress", missing}, "'" + missing + "' nu poate fi citit: nu există"},
             {{"progress", folder}, "'" + folder + "' nu poate fi citit: este un dosar, nu un fișier"},
             {{"progress", tooLong}, "'" + tooLong + "' are mai mult de 262\u00a0144 de octeți"},
             {{"progress", longest},
              "'" + longest + "' nu este un istoric: rândul 2 nu poate fi scris de aplicație"},
             {{"progress", older}, "'" + older + "' nu este un istoric: este scris de o versiune mai veche"},
             {{"progress", newer}, "este scris de o versiune mai nouă a aplicației"},
             {{"progress", corrupt},
              "'" + corrupt + "' nu este un istoric: rândul 2 nu poate fi scris de aplicație"},
             {{"progress", other}, "nu este un istoric: primul rând nu este „numerale-history 1”"},
             {{"progress", empty}, "nu este un istoric: este gol"},
             {{"progress"}, "progress are nevoie de FILE, fișierul unui istoric salvat de aplicație"},
             {{"progress", good, good}, "progress citește un singur FILE"},
             {{"progress", good, "--today"},
              "--today cere o dată între 1970-01-01 și 9999-12-31, scrisă YYYY-MM-DD"},
             {{"progress", good, "--today", "25.12.2026"},
              "data '25.12.2026' nu se poate citi; --today cere"},
             {{"progress", good, "--today", "1969-12-31"}, "între 1970-01-01 și 9999-12-31"},
             {{"progress", good, "--since", "2026-12-25"},
              "opțiunea '--since' nu există pentru progress; se pot da: --today, --lang"},
         }) {
        // The clock is fixed although these runs end in errors, so that none of them depends on
        // the computer's date.
        const NumeraleCli::Result result = NumeraleCli::run(args, {}, [] { return kChristmas2026; });
        EXPECT_EQ(result.status, NumeraleCli::kBadInput) << mentions;
        EXPECT_EQ(result.out, "") << mentions;
        EXPECT_THAT(result.error, StartsWith("numerale: "));
        EXPECT_THAT(result.error, HasSubstr(mentions));
        EXPECT_EQ(lines(result.error).size(), 1u) << result.error;
    }
}

// Compares calendar fields with the C library's local time. Dividing the seconds by 86400 would
// give the day in UTC, which two hours east of it is still yesterday at half past midnight.
TEST(NumeraleCliProgressClock, TodayIsTheComputersDateInItsTimeZone) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    const int32_t today = NumeraleCli::localToday();
    const CalendarDay::Date date = CalendarDay::toDate(today);
    // Midnight may pass between the two readings.
    EXPECT_TRUE(
        (date.year == local.tm_year + 1900 && date.month == local.tm_mon + 1 && date.day == local.tm_mday) ||
        NumeraleCli::localToday() == today + 1);
}

// The two ends of a pipe, closed with it.
class Pipe {
  public:
    // Only an expectation, since a constructor cannot use the fatal assertions; after a failure
    // both ends stay at -1.
    Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
    // Closes whichever ends are still marked open, so a test that stops early does not leave
    // descriptors behind.
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    // Call this before readAll: a reader sees the end of the data only once no write end is open,
    // and would otherwise wait forever.
    void closeWriteEnd() { closeEnd(1); }

    // Everything written until the write end closes.
    std::string readAll() const {
        std::string text;
        char chunk[4096];
        // read gives 0 at the end of the data and -1 on an error, and either one ends the loop. A
        // call may return less than a chunk, so only the bytes received are added.
        for (ssize_t got; (got = ::read(readEnd(), chunk, sizeof chunk)) > 0;) {
            text.append(chunk, static_cast<size_t>(got));
        }
        return text;
    }

  private:
    void closeEnd(int end) {
        if (ends_[end] >= 0) ::close(ends_[end]);
        // Marks the end as closed, so the destructor skips one that closeWriteEnd has already
        // closed. Closing the number again could hit another file that had been given it since.
        ends_[end] = -1;
    }

    // -1 stands for an end that is not open, before the pipe is made as well as after closing.
    int ends_[2] = {-1, -1};
};

// The machine's own pipes and devices: the web suite has only emscripten's in-memory files, so the web
// build's writing is checked by tests/parity/compare-builds instead.
class NumeraleCliPrint : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        // Skipping in SetUp keeps the body of the test from running at all.
        GTEST_SKIP() << "needs the machine's pipes and devices";
#endif
    }
};

// Runs the command on the machine's descriptors, with nothing on standard input.
int runOn(const std::vector<std::string_view>& args, int outFd, int errorFd) {
    // Reading from it ends at once, so a command that takes its values from standard input
    // finishes instead of waiting for a terminal.
    const int nothing = ::open("/dev/null", O_RDONLY);
    const int status = NumeraleCli::run(args, nothing, outFd, errorFd);
    ::close(nothing);
    return status;
}

// A full non-blocking pipe refuses a write with EAGAIN. Taken for a failure, that would cut the
// output short, so the command has to wait and go on from where it stopped.
TEST_F(NumeraleCliPrint, WaitsOutAFullNonBlockingPipeUntilEverythingIsWritten) {
    const std::vector<std::string_view> args = {"items", "--category", "Numere", "--count", "20000"};
    // The arguments name no seed, so comparing two runs relies on the default one giving the same
    // items again.
    const std::string expected = run(args).out;
    ASSERT_GT(expected.size(), 256u * 1024) << "more than a pipe holds";
    Pipe out;
    Pipe error;
    // Adds the flag to the ones already set. It applies to the write end only; the read end still
    // blocks, which readAll needs in order to wait for data.
    ASSERT_EQ(::fcntl(out.writeEnd(), F_SETFL, ::fcntl(out.writeEnd(), F_GETFL) | O_NONBLOCK), 0);
    std::string received;
    std::thread slowReader([&] {
        // Gives the command time to fill the pipe before anything is taken out of it; without the
        // pause the reader might keep up and the full pipe would not arise.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        received = out.readAll();
    });
    const int status = runOn(args, out.writeEnd(), error.writeEnd());
    // Has to come before the join: the reader's loop ends only when the write end is closed, so
    // joining first would hang.
    out.closeWriteEnd();
    error.closeWriteEnd();
    // After the join the reader no longer touches the received text, and it can be compared
    // without a lock.
    slowReader.join();
    EXPECT_EQ(status, 0);
    // Compared as a boolean so that a failure prints two sizes instead of two texts of more than
    // 256 KiB.
    EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
    EXPECT_EQ(error.readAll(), "");
}

TEST_F(NumeraleCliPrint, SaysWhyTheOutputCannotBeWrittenAndFails) {
    // On Linux, a write to this device fails with ENOSPC, as on a disk without room.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    Pipe error;
    const int status = runOn({"items", "--category", "Ore"}, full, error.writeEnd());
    ::close(full);
    error.closeWriteEnd();
    EXPECT_EQ(status, NumeraleCli::kCannotWrite);
    // A script must be able to tell a failed write from arguments it got wrong.
    EXPECT_NE(status, NumeraleCli::kBadInput);
    EXPECT_EQ(error.readAll(), "numerale: cannot write the output: No space left on device\n");
}

// `numerale items --count 1000000 | head -1`: the reader goes after one line.
TEST_F(NumeraleCliPrint, SaysThatTheReaderClosedThePipeAndFails) {
    Pipe out;
    Pipe error;
    ::close(out.readEnd());
    // A write to a pipe without a reader also raises SIGPIPE, which by default ends the process,
    // so the checks below are reached only if that signal is held off and the error comes back as
    // EPIPE. The count is the largest allowed, far more than the reader of one line would take.
    const int status =
        runOn({"items", "--category", "Numere", "--count", "1000000"}, out.writeEnd(), error.writeEnd());
    error.closeWriteEnd();
    EXPECT_EQ(status, NumeraleCli::kCannotWrite);
    EXPECT_EQ(error.readAll(), "numerale: cannot write the output: Broken pipe\n");
}

TEST_F(NumeraleCliPrint, GivesTheStatusAndTheLineOfBadInput) {
    Pipe out;
    Pipe error;
    EXPECT_EQ(runOn({"sing"}, out.writeEnd(), error.writeEnd()), NumeraleCli::kBadInput);
    out.closeWriteEnd();
    error.closeWriteEnd();
    EXPECT_EQ(out.readAll(), "");
    // The line must be the one the in-memory form gives, so that the two ways of running cannot
    // drift apart.
    EXPECT_EQ(error.readAll(), run({"sing"}).error);
}

TEST_F(NumeraleCliPrint, ReadsTheValuesFromStandardInputWhenGivenNone) {
    Pipe in;
    Pipe out;
    Pipe error;
    // Eight bytes fit in the pipe's buffer, so the write does not wait for a reader that has not
    // started yet.
    ASSERT_EQ(::write(in.writeEnd(), "21\n1994\n", 8), 8);
    // Marks the end of the input; the command would otherwise wait for further lines and the test
    // would not finish.
    in.closeWriteEnd();
    // Calls the command directly because runOn always supplies an empty standard input.
    EXPECT_EQ(NumeraleCli::run({"words", "--roman"}, in.readEnd(), out.writeEnd(), error.writeEnd()), 0);
    out.closeWriteEnd();
    error.closeWriteEnd();
    EXPECT_EQ(out.readAll(), "XXI\nMCMXCIV\n");
    EXPECT_EQ(error.readAll(), "");
}

// Input is handled line by line, so the results before a wrong line are already printed when the
// error names that line; the lines after it are not read as values.
TEST(NumeraleCliInput, ReadsOneValuePerLineAsTheyComeAndSaysWhichLineIsWrong) {
    struct Case {
        std::string input;
        int status;
        std::string out;
        std::string error;
    };
    // An empty input is valid and prints nothing, but an empty line is a value and is refused. A
    // carriage return before the line feed is dropped, and the last line needs no line end. The
    // longest line allowed is tried with one byte more.
    for (const Case& c : std::vector<Case>{
             {"", 0, "", ""},
             {"1\n2\n", 0, "unu\ndoi\n", ""},
             {"1\r\n2", 0, "unu\ndoi\n", ""},
             {"1\n\n3\n", 2, "unu\n", "numerale: line 2 of the input: '' is not a whole number"},
             {"1\n2\nzece\n4\n", 2, "unu\ndoi\n",
              "numerale: line 3 of the input: 'zece' is not a whole number"},
             {std::string(LineInput::kLongestLine + 1, '1') + "\n", 2, "",
              "numerale: line 1 of the input is longer than 65536 bytes"},
         }) {
        const NumeraleCli::Result result = NumeraleCli::run({"words"}, c.input);
        // One input is longer than 65536 bytes, so messages show only its first 20.
        EXPECT_EQ(result.status, c.status) << c.input.substr(0, 20);
        EXPECT_EQ(result.out, c.out) << c.input.substr(0, 20);
        EXPECT_THAT(result.error, StartsWith(c.error)) << c.input.substr(0, 20);
        // At most one, as valid input leaves no error line at all.
        EXPECT_LE(lines(result.error).size(), 1u);
    }
}

// As `seq 1 100000 | numerale words --ordinal` gives them: every value has its words, the last "al o sută
// de miilea".
TEST(NumeraleCliInput, OrdinalsOfASequenceUpToAHundredThousand) {
    std::string input;
    for (int32_t n = 1; n <= 100'000; ++n) input += std::to_string(n) + "\n";
    const NumeraleCli::Result result = NumeraleCli::run({"words", "--ordinal"}, input);
    EXPECT_EQ(result.status, 0) << result.error;
    const std::vector<std::string> printed = lines(result.out);
    // Stops here on a wrong count, since front and back are undefined on an empty vector.
    ASSERT_EQ(printed.size(), 100'000u);
    EXPECT_EQ(printed.front(), "primul");
    EXPECT_EQ(printed.back(), "al o sută de miilea");
}

// Unlike lines of input, arguments are known in full from the start: the bad third value keeps the
// two good ones from being printed. Input text is supplied too, and none of it reaches the output.
TEST(NumeraleCliInput, ValuesGivenAsArgumentsAreAllCheckedBeforeAnyIsPrinted) {
    const NumeraleCli::Result result = NumeraleCli::run({"words", "1", "2", "doi"}, "3\n");
    EXPECT_EQ(result.status, NumeraleCli::kBadInput);
    EXPECT_EQ(result.out, "");
}

// 200 appends of 1000 bytes make 200000 bytes, which must reach the writer in more than two pieces
// rather than in one at the end.
TEST(NumeraleCliOutput, WritesAsItGoesInPiecesOfBoundedSize) {
    std::vector<size_t> pieces;
    // Stands in for the descriptor: it notes the size of each piece and returns 0 for success,
    // where a failure would return an errno value.
    ChunkedOutput out([&pieces](std::string_view bytes) {
        pieces.push_back(bytes.size());
        return 0;
    });
    const std::string line(1000, 'x');
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(out.append(line));
    // Hands over what is left in the buffer, less than a chunk that no append has written yet.
    ASSERT_TRUE(out.flush());
    EXPECT_GT(pieces.size(), 2u);
    // The buffer may pass the chunk size by the line that filled it, so that line's length is part
    // of the bound.
    for (const size_t piece : pieces) EXPECT_LE(piece, ChunkedOutput::kChunkBytes + line.size());
}

// Once the writer has failed, later calls answer false without trying again, which lets a long
// command stop early.
TEST(NumeraleCliOutput, StopsWritingOnceAWriteFails) {
    int writes = 0;
    ChunkedOutput out([&writes](std::string_view) {
        ++writes;
        return EPIPE;
    });
    // Exactly one chunk, so the first append already causes a write instead of only filling the
    // buffer.
    const std::string piece(ChunkedOutput::kChunkBytes, 'x');
    EXPECT_FALSE(out.append(piece));
    EXPECT_FALSE(out.append(piece));
    EXPECT_FALSE(out.flush());
    // The second append and the flush must not have reached the writer.
    EXPECT_EQ(writes, 1);
    // The reason for the failure is kept after the later calls, so the error line can still name
    // it.
    EXPECT_EQ(out.error(), EPIPE);
}

}  // namespace
}  // namespace numerale
