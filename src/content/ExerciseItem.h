#pragma once

#include <string>

namespace numerale {

// One quantity written three ways.
struct ExerciseItem {
    std::string written;  // as the learner should write it
    std::string words;    // shown as the title and given to text-to-speech
    std::string spoken;   // how the spoken form writes it, with digits where a recogniser would

    // What text-to-speech says of the item: its words in lower case, since some voices spell a word written
    // in capitals letter by letter.
    std::string wordsAloud() const;
    // The written form as the learner reads it, with the digits of a long number grouped.
    std::string writtenShown() const;
};

}  // namespace numerale
