/*
 * Runs the command on its arguments, then writes out the collected text.
 */
#include <cstdio>

#include "NumeraleCli.h"

int main(int argc, char** argv) {
    // The views borrow argv's characters, which last until exit.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const numerale::NumeraleCli::Result result = numerale::NumeraleCli::run(args);
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    std::fwrite(result.error.data(), 1, result.error.size(), stderr);
    return result.status;
}
