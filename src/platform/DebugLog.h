#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

struct LogLine {
    bool error;
    std::string text;
};

// The debug log: every line is kept, so that tests can read what was logged, and handed to the printer if one
// is set.
class DebugLog {
  public:
    using Printer = std::function<void(const LogLine&)>;

    void log(std::string_view text);
    void error(std::string_view text);

    const std::vector<LogLine>& lines() const;
    std::vector<std::string> plainLines() const;
    std::vector<std::string> errorLines() const;
    // True when some line, plain or error, has exactly this text.
    bool contains(std::string_view text) const;
    void clear();

    // Called for every line added from now on; no printer is set at first.
    void setPrinter(Printer printer);
    // Writes "text\n" for a plain line and "ERROR: text\n" for an error line to stderr.
    static Printer standardErrorPrinter();

  private:
    void add(bool error, std::string_view text);
    std::vector<std::string> textsOf(bool error) const;

    std::vector<LogLine> lines_;
    Printer printer_;
};

}  // namespace numerale
