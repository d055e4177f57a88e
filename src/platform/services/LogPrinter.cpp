#include "platform/services/LogPrinter.h"

#include <cstdio>

namespace numerale {

LogPrinter standardErrorPrinter() {
    return [](const LogLine& line) {
        if (line.error) std::fputs("ERROR: ", stderr);
        // fwrite rather than fputs: the text is not terminated and may hold any byte.
        std::fwrite(line.text.data(), 1, line.text.size(), stderr);
        std::fputc('\n', stderr);
    };
}

}  // namespace numerale
