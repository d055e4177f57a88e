#pragma once

#include <string>
#include <string_view>

namespace numerale {

// How a written form looks, whatever it says: what an answer among others must share with them so that its
// look does not give it away. Built from the text alone, so that it follows any written form.
class WrittenShape {
  public:
    WrittenShape() = delete;

    // Each digit a 'd', each letter (a byte of a letter beyond ASCII too) an 'a', every other character as it
    // is: "07:05" is "dd:dd", "MMX" is "aaa", "12,05 RON" is "dd,dd aaa", "1/16" is "d/dd".
    static std::string of(std::string_view written);
    // The shape with each run of digits, and each of letters, taken as one: the notation, "d:d", "a",
    // "d,d a", "d/d".
    static std::string notationOf(std::string_view written);
    // What a learner hears first of it: its first digit ("7" of "al 7-lea", "5" of "5431583"), or its first
    // character when it has no digit ("M" of "MMX"); empty for empty text.
    static std::string_view leadingOf(std::string_view written);
};

}  // namespace numerale
