#pragma once

#include <string_view>

namespace numerale {

// Every key the app keeps a text under on the device, in one place. A stored key never changes: the builds
// after this one read what it wrote. The page keeps each under "numerale." and the key, so that the history
// is "numerale.numerale.history" in the browser's local storage (and "numerale.history" in its database), the
// music's volume "numerale.volume". A new setting takes a key of its own here.
struct StoredKeys {
    static constexpr std::string_view history = "numerale.history";  // LearningHistory
    static constexpr std::string_view setUp = "numerale.setup";      // SetUpChoice
    static constexpr std::string_view level = "numerale.level";      // SavedLevel, a level in the middle
    static constexpr std::string_view musicVolume = "volume";        // floats, as Preferences writes them
    static constexpr std::string_view soundsVolume = "soundsVolume";
    // The interface's language the device chose ("ro", "en"): LanguageKeeper; the page reads it too.
    static constexpr std::string_view language = "language";
};

}  // namespace numerale
