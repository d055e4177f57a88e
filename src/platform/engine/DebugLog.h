#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LogPrinter.h"

namespace numerale {

// The debug log: every line goes to the printer, if one is set, and the latest lines are kept so that tests
// can read what was logged; older ones are dropped, so a long session does not fill the memory.
class DebugLog {
  public:
    using Printer = LogPrinter;
    static constexpr size_t kKeptLines = 1000;

    void log(std::string_view text);
    void error(std::string_view text);

    // The latest kKeptLines lines, oldest first.
    const std::deque<LogLine>& lines() const;
    std::vector<std::string> plainLines() const;
    std::vector<std::string> errorLines() const;
    // Every error line since the start or the last clear, kept or not.
    size_t errorCount() const { return errorCount_; }
    // True when some kept line, plain or error, has exactly this text.
    bool contains(std::string_view text) const;
    void clear();

    // Called for every line added from now on; no printer is set at first.
    void setPrinter(Printer printer);

    // What a line may quote of a text from outside (a host's names, say): at most kQuotedBytes bytes, cut
    // between two code points and marked with "…" when cut, so that a line never repeats megabytes back.
    static constexpr size_t kQuotedBytes = 80;
    static std::string quoted(std::string_view text);

  private:
    void add(bool error, std::string_view text);
    std::vector<std::string> textsOf(bool error) const;

    std::deque<LogLine> lines_;
    size_t errorCount_ = 0;
    Printer printer_;
};

}  // namespace numerale
