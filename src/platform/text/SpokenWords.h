#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// The words that a text is said in, as the app's own voice says them, one recorded word after another: each
// run of letters in lower case, and each run of digits as the masculine cardinal it writes ("25" is
// "douăzeci", "și", "cinci"), or digit by digit when it has a leading zero or is longer than a cardinal goes.
// Anything else (spaces, punctuation, symbols) only parts the words, and so do bytes that are not UTF-8.
class SpokenWords {
  public:
    // Calls `visit` with each word in turn; a word lives only as long as the call.
    static void forEach(std::string_view text, const std::function<void(std::string_view word)>& visit);
    static std::vector<std::string> of(std::string_view text);
    // The words joined by single spaces.
    static std::string joined(std::string_view text);
};

}  // namespace numerale
