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

    static constexpr int kCannotWrite = 1;
    static constexpr int kBadInput = 2;

    // `args` excludes the program's name.
    static Result run(const std::vector<std::string_view>& args);
    static std::string usage();

    // Writes the result's output to `outFd` and its error line to `errorFd`, and returns the exit status: the
    // result's own, or kCannotWrite, with a line on `errorFd` saying why, when the output did not all go out.
    static int print(const Result& result, int outFd, int errorFd);
};

}  // namespace numerale
