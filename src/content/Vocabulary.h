#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// Every word the app can speak: what the app's own voice has a recorded clip of, each said alone, so that a
// text is spoken as its words one after another (platform/text/SpokenWords). The words are gathered from the
// tables and lists that the spoken texts are written from, never from the texts themselves: a text that needs
// a word none of them holds (a new word in an item's builder, a new kind of text) has no clip, and the
// vocabulary's test over every text names the word. A word the app comes to speak is added here, to the list
// of its kind in Vocabulary.cpp, or to the table it comes from.
class Vocabulary {
  public:
    // Each word once, in lower case, in byte order.
    static std::vector<std::string> words();
    // What the app speaks beside its items, as written.
    static std::span<const std::string_view> fixedTexts();
};

}  // namespace numerale
