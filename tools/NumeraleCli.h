#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// Standard output as the command writes it: kept in a buffer of at most kChunkBytes and handed on whenever
// it fills, so that memory stays the same however much the command prints.
class ChunkedOutput {
  public:
    static constexpr size_t kChunkBytes = size_t{64} * 1024;
    // Writes all of the bytes it is given; answers 0, or the errno of the failure.
    using Writer = std::function<int(std::string_view bytes)>;

    explicit ChunkedOutput(Writer writer) : writer_(std::move(writer)) {}
    // False once a write has failed: nothing more is written after that.
    bool append(std::string_view text);
    bool flush();
    int error() const { return error_; }

  private:
    Writer writer_;
    std::string pending_;
    int error_ = 0;
};

// The lines of standard input, one value or text each, read a piece at a time. A line may end with "\n" or
// "\r\n"; the last one needs no end.
class LineInput {
  public:
    static constexpr size_t kLongestLine = size_t{64} * 1024;
    // Reads up to `size` bytes into `into`; answers how many (0 at the end), or -1 with errno set.
    using Reader = std::function<long(char* into, size_t size)>;

    enum class Status { Line, End, TooLong, Failed };

    explicit LineInput(Reader reader) : reader_(std::move(reader)) {}
    // The next line, without its end, in `line`.
    Status next(std::string& line);
    int error() const { return error_; }
    long lineNumber() const { return lineNumber_; }

  private:
    bool fill();

    Reader reader_;
    std::string buffer_;
    size_t start_ = 0;
    bool ended_ = false;
    int error_ = 0;
    long lineNumber_ = 0;
};

// The `numerale` command: Romanian number words, exercise items, the reading of what a learner said and a
// learner's stored history, on the command line, for worksheets, checks and teachers. It writes as it goes.
class NumeraleCli {
  public:
    // Today, as CalendarDay counts days.
    using DayClock = std::function<int32_t()>;

    struct Result {
        int status = 0;     // 0 done, 1 the output could not be written, 2 bad input
        std::string out;    // standard output
        std::string error;  // at most one line
    };

    static constexpr int kCannotWrite = 1;
    static constexpr int kBadInput = 2;

    // `args` excludes the program's name; `input` is what standard input holds; `today` is asked for the day
    // when a command needs it and is not given one.
    static Result run(const std::vector<std::string_view>& args, std::string_view input = {},
                      const DayClock& today = localToday);
    // The same on the program's descriptors and the computer's clock; returns the exit status.
    static int run(const std::vector<std::string_view>& args, int inFd, int outFd, int errorFd);
    static std::string usage();
    // The computer's date, in its own time zone.
    static int32_t localToday();

  private:
    static int run(const std::vector<std::string_view>& args, LineInput& input, ChunkedOutput& out,
                   const DayClock& today, std::string& error);
};

}  // namespace numerale
