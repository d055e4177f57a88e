/*
 * Keeps a bounded queue of log lines: add() is the single way in for plain and error lines, and
 * the readers filter or search what is still kept.
 */
#include "platform/engine/DebugLog.h"

#include <utility>

#include "platform/text/Utf8.h"

namespace numerale {

void DebugLog::log(std::string_view text) { add(false, text); }

void DebugLog::error(std::string_view text) { add(true, text); }

const std::deque<LogLine>& DebugLog::lines() const { return lines_; }

std::vector<std::string> DebugLog::plainLines() const { return textsOf(false); }

std::vector<std::string> DebugLog::errorLines() const { return textsOf(true); }

bool DebugLog::contains(std::string_view text) const {
    for (const LogLine& line : lines_) {
        if (line.text == text) return true;
    }
    return false;
}

void DebugLog::clear() {
    lines_.clear();
    errorCount_ = 0;
}

void DebugLog::setPrinter(Printer printer) { printer_ = std::move(printer); }

std::string DebugLog::quoted(std::string_view text) {
    if (text.size() <= kQuotedBytes) return std::string(text);
    size_t end = 0;
    // Steps over whole code points while they fit. With 79 one-byte characters and then a two-byte
    // one, 79 + 2 passes 80, so the cut falls at 79; the mark comes on top of the limit.
    for (uint32_t length = Utf8::decode(text, end).length; end + length <= kQuotedBytes;
         length = Utf8::decode(text, end).length)
        end += length;
    return std::string(text.substr(0, end)) + "…";
}

void DebugLog::add(bool error, std::string_view text) {
    if (lines_.size() == kKeptLines) lines_.pop_front();
    lines_.push_back(LogLine{error, std::string(text)});
    // Counted apart from the queue, so dropping an old error line does not lower it.
    if (error) ++errorCount_;
    if (printer_) printer_(lines_.back());
}

std::vector<std::string> DebugLog::textsOf(bool error) const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines_) {
        if (line.error == error) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace numerale
