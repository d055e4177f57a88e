#include <unistd.h>

#include "NumeraleCli.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return numerale::NumeraleCli::run(args, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
