// The validator that the fuzzing of the whole app holds every snapshot's JSON to: it must refuse what a
// strict reader refuses, or the property it checks says nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/StrictJson.h"

namespace numerale {
namespace {

struct JsonCase {
    // Held as std::string rather than a C string, because one case ends in a NUL byte that belongs
    // to the text.
    std::string text;
    bool valid;
};

// GoogleTest finds this through argument-dependent lookup and prints a failing parameter as its
// JSON; without it the struct would show as raw bytes.
void PrintTo(const JsonCase& json, std::ostream* os) { *os << json.text; }

class StrictJsonCase : public ::testing::TestWithParam<JsonCase> {};

TEST_P(StrictJsonCase, AcceptsOnlyOneWellFormedValue) {
    EXPECT_EQ(StrictJson::isValid(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Valid, StrictJsonCase,
    ::testing::Values(
        JsonCase{R"({"frame":7,"changed":[{"id":"4.0","m":[1,0,-0.5,1e+38,3E-7,0]}],"removed":[]})", true},
        JsonCase{" [ true , false , null , {} , [] ] \n", true}, JsonCase{"0", true},
        JsonCase{"-0.0e0", true}, JsonCase{R"("\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")", true},
        JsonCase{"\"Ora unu și un sfert \xF0\x9F\x98\x80\"", true}));

// The byte cases include an overlong NUL (C0 80), an encoded surrogate (ED A0 80) and a value
// above U+10FFFF (F4 90 80 80). The last case is balanced brackets one level past kMostDepth, so
// only its depth can get it refused.
INSTANTIATE_TEST_SUITE_P(
    Invalid, StrictJsonCase,
    ::testing::Values(
        JsonCase{"", false}, JsonCase{"{} {}", false}, JsonCase{"[1,]", false},
        JsonCase{R"({"a":1,})", false}, JsonCase{R"({a:1})", false}, JsonCase{"01", false},
        JsonCase{"1.", false}, JsonCase{".5", false}, JsonCase{"+1", false}, JsonCase{"-", false},
        JsonCase{"1e", false}, JsonCase{"NaN", false}, JsonCase{"nul", false}, JsonCase{"\"a\nb\"", false},
        JsonCase{R"("\x41")", false}, JsonCase{R"("\u12")", false}, JsonCase{R"("\ud83d")", false},
        JsonCase{R"("\ude00")", false}, JsonCase{"\"\xFF\"", false}, JsonCase{"\"\xC0\x80\"", false},
        JsonCase{"\"\xED\xA0\x80\"", false}, JsonCase{"\"\xF4\x90\x80\x80\"", false},
        JsonCase{"\"\xC3\"", false}, JsonCase{"\"open", false}, JsonCase{std::string("[0]") + '\0', false},
        JsonCase{std::string(StrictJson::kMostDepth + 1, '[') + std::string(StrictJson::kMostDepth + 1, ']'),
                 false}));

}  // namespace
}  // namespace numerale
