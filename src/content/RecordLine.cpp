#include "content/RecordLine.h"

namespace numerale {
namespace {

constexpr char kSeparator = '\t';
constexpr char kEscape = '\\';

// The bytes escaped, and what follows the backslash for each, in the same order.
constexpr std::string_view kRaw = "\\\t\n\r";
constexpr std::string_view kWritten = "\\tnr";

void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        const size_t which = kRaw.find(c);
        if (which == std::string_view::npos) {
            out += c;
        } else {
            out += kEscape;
            out += kWritten[which];
        }
    }
}

std::optional<std::string> unescaped(std::string_view field) {
    std::string text;
    for (size_t at = 0; at < field.size(); ++at) {
        if (field[at] != kEscape) {
            text += field[at];
            continue;
        }
        const size_t which = at + 1 < field.size() ? kWritten.find(field[++at]) : std::string_view::npos;
        if (which == std::string_view::npos) return std::nullopt;
        text += kRaw[which];
    }
    return text;
}

}  // namespace

void RecordLine::append(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out += kSeparator;
        appendEscaped(out, field);
        first = false;
    }
    out += '\n';
}

std::optional<std::vector<std::string>> RecordLine::fields(std::string_view line) {
    std::vector<std::string> result;
    for (;;) {
        const size_t end = line.find(kSeparator);
        std::optional<std::string> field = unescaped(line.substr(0, end));
        if (!field) return std::nullopt;
        result.push_back(std::move(*field));
        if (end == std::string_view::npos) return result;
        line.remove_prefix(end + 1);
    }
}

}  // namespace numerale
