#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// The `numerale` command: Romanian number words and exercise items on the command line, for worksheets.
class NumeraleCli {
  public:
    struct Result {
        int status = 0;     // 0 done, 2 bad input
        std::string out;    // standard output; empty on bad input
        std::string error;  // one line on bad input
    };

    static constexpr int kBadInput = 2;

    // `args` excludes the program's name.
    static Result run(const std::vector<std::string_view>& args);
    static std::string usage();
};

}  // namespace numerale
