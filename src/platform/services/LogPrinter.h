#pragma once

#include <functional>
#include <string>

namespace numerale {

struct LogLine {
    bool error;
    std::string text;
};

// Where the debug log's lines are printed: each backend gives its own (the page's console, stderr).
using LogPrinter = std::function<void(const LogLine&)>;

// Writes "text\n" for a plain line and "ERROR: text\n" for an error line to stderr.
LogPrinter standardErrorPrinter();

}  // namespace numerale
