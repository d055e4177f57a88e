#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// One line of a stored text of records: fields parted by tabs, ended by a newline. A field is escaped so that
// no text can break the line: a backslash is written "\\", a tab "\t", a newline "\n" and a carriage return
// "\r"; every other byte stays as it is.
class RecordLine {
  public:
    // Appends the line of `fields` to `out`.
    static void append(std::string& out, std::initializer_list<std::string_view> fields);
    // The fields of one line given without its newline, as they were before escaping; none when the line
    // holds an escape that `append` never writes.
    static std::optional<std::vector<std::string>> fields(std::string_view line);
};

}  // namespace numerale
