#pragma once

#include <string>

namespace numerale {

// One quantity written three ways.
struct ExerciseItem {
    std::string written;  // as the learner should write it
    std::string words;    // shown as the title and given to text-to-speech
    std::string spoken;   // what a recognised utterance must contain (compared in lower case)
};

}  // namespace numerale
