#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "NumeraleCli.h"
#include "content/LoadingData.h"

namespace numerale {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

NumeraleCli::Result run(std::vector<std::string_view> args) { return NumeraleCli::run(args); }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) result.push_back(field);
    return result;
}

TEST(NumeraleCliWords, PrintsOneLinePerNumberInTheChosenForm) {
    struct Case {
        std::vector<std::string_view> args;
        std::string out;
    };
    for (const Case& c : std::vector<Case>{
             {{"words", "0", "21", "1234567"},
              "zero\ndouăzeci și unu\nun milion două sute treizeci și patru de mii cinci sute șaizeci și "
              "șapte\n"},
             {{"words", "--feminine", "2", "12"}, "două\ndouăsprezece\n"},
             {{"words", "--ordinal", "1", "20"}, "primul\nal douăzecelea\n"},
             {{"words", "--ordinal-digits", "0", "99999"}, "0\nal 99999-lea\n"},
             {{"words", "3999", "--roman", "4"}, "MMMCMXCIX\nIV\n"},
             {{"words", "--roman", "--roman", "9"}, "IX\n"},
         }) {
        const NumeraleCli::Result result = run(c.args);
        EXPECT_EQ(result.status, 0) << result.error;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.error, "");
    }
}

TEST(NumeraleCliBadInput, SaysWhatIsWrongOnOneLineAndPrintsNothing) {
    struct Case {
        std::vector<std::string_view> args;
        std::string mentions;
    };
    for (const Case& c : std::vector<Case>{
             {{}, "missing command"},
             {{"sing"}, "unknown command 'sing'"},
             {{"words"}, "at least one whole number"},
             {{"words", "--roman"}, "at least one whole number"},
             {{"words", "--plural", "3"}, "unknown option '--plural'"},
             {{"words", "--roman", "--ordinal", "3"}, "one form only"},
             {{"words", "12", "doi"}, "'doi' is not a whole number"},
             {{"words", "1.5"}, "'1.5' is not a whole number"},
             {{"words", "10000000"}, "outside the range of masculine cardinal words: 0 to 9999999"},
             {{"words", "-1"}, "outside the range"},
             {{"words", "99999999999999999999"}, "is not a whole number"},
             {{"words", "--ordinal", "100000"}, "0 to 99999"},
             {{"words", "--roman", "0"}, "1 to 3999"},
             {{"words", "--roman", "4000"}, "1 to 3999"},
             {{"items"}, "at least one --category"},
             {{"items", "--category"}, "--category needs a key"},
             {{"items", "--category", "Fracții"}, "unknown category 'Fracții'"},
             {{"items", "--category", "numere"}, "Numere, Romane, Ordinale, Ore, Date, Bani, Fractii"},
             {{"items", "--category", "Ore", "--category", "Ore"}, "given twice"},
             {{"items", "--category", "Ore", "--difficulty", "Greu"}, "Easy, Medium, Hard"},
             {{"items", "--category", "Ore", "--difficulty"}, "--difficulty needs"},
             {{"items", "--category", "Ore", "--count", "-1"}, "bad count '-1'"},
             {{"items", "--category", "Ore", "--count", "ten"}, "bad count 'ten'"},
             {{"items", "--category", "Ore", "--count"}, "--count needs"},
             {{"items", "--category", "Ore", "--seed", "-3"}, "bad seed '-3'"},
             {{"items", "--category", "Ore", "--colour", "red"}, "unknown option '--colour'"},
         }) {
        const NumeraleCli::Result result = run(c.args);
        EXPECT_EQ(result.status, 2) << c.mentions;
        EXPECT_EQ(result.out, "") << c.mentions;
        EXPECT_THAT(result.error, StartsWith("numerale: "));
        EXPECT_THAT(result.error, HasSubstr(c.mentions));
        EXPECT_EQ(lines(result.error).size(), 1u) << result.error;
    }
}

TEST(NumeraleCliHelp, PrintsTheUsage) {
    for (std::vector<std::string_view> args :
         {std::vector<std::string_view>{"--help"}, {"items", "--help"}}) {
        const NumeraleCli::Result result = run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, StartsWith("usage: numerale words"));
        EXPECT_EQ(result.error, "");
    }
}

class NumeraleCliItems : public ::testing::Test {
  protected:
    void TearDown() override { LoadingData::resetToInitialValues(); }
};

TEST_F(NumeraleCliItems, PrintsTenItemsOfFourFieldsByDefault) {
    const NumeraleCli::Result result = run({"items", "--category", "Bani", "--category", "Ore"});
    ASSERT_EQ(result.status, 0) << result.error;
    const std::vector<std::string> printed = lines(result.out);
    ASSERT_EQ(printed.size(), 10u);
    for (const std::string& line : printed) {
        const std::vector<std::string> parts = fields(line);
        ASSERT_EQ(parts.size(), 4u) << line;
        EXPECT_TRUE(parts[0] == "Bani" || parts[0] == "Ore") << line;
    }
}

TEST_F(NumeraleCliItems, TheDifficultyAppliesToEveryCategoryAndTheDefaultsOtherwise) {
    // Fractions start at Hard: some numerator above 1 appears among many items.
    const NumeraleCli::Result byDefault = run({"items", "--category", "Fractii", "--count", "200"});
    EXPECT_THAT(byDefault.out, ::testing::ContainsRegex("\t[2-9]/"));
    const NumeraleCli::Result easy = run(
        {"items", "--category", "Fractii", "--category", "Numere", "--difficulty", "Easy", "--count", "200"});
    for (const std::string& line : lines(easy.out)) {
        const std::vector<std::string> parts = fields(line);
        if (parts[0] == "Fractii") {
            EXPECT_THAT(parts[1], StartsWith("1/"));
        } else {
            EXPECT_LE(std::stoi(parts[1]), 19);
        }
    }
}

TEST_F(NumeraleCliItems, TheSameSeedPrintsTheSameItems) {
    const std::vector<std::string_view> args = {"items",  "--category", "Numere",  "--category", "Date",
                                                "--seed", "77",         "--count", "30"};
    EXPECT_EQ(run(args).out, run(args).out);
    EXPECT_NE(
        run(args).out,
        run({"items", "--category", "Numere", "--category", "Date", "--seed", "78", "--count", "30"}).out);
    EXPECT_EQ(run({"items", "--category", "Ore", "--count", "0"}).out, "");
}

}  // namespace
}  // namespace numerale
