#pragma once

#include <cstdint>
#include <string_view>

namespace numerale {

// How an item is presented: said aloud, written, or both.
enum class Mode : int32_t { Audio = 0, Read = 1, Both = 2 };
enum class Difficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

// The keys in the interface's catalog of the labels the set-up screen shows for each value.
std::string_view label(Mode mode);
std::string_view label(Difficulty difficulty);
// Whether an item presented in `mode` is spoken, and whether its words (or written form) are shown.
constexpr bool isSpoken(Mode mode) { return mode == Mode::Audio || mode == Mode::Both; }
constexpr bool isShown(Mode mode) { return mode == Mode::Read || mode == Mode::Both; }

}  // namespace numerale
