#pragma once

#include "platform/services/AudioClip.h"

namespace numerale {

// The app's sounds, by name and length: the page synthesises each from its name (web/audio.js), so the
// lengths here are the lengths heard, and the waits that follow a clip are right on every backend.
struct Clips {
    static inline const AudioClip kClick{"click", 0.06f};
    static inline const AudioClip kMusic{"music", 12.8f};
    static inline const AudioClip kCorrect1{"correct1", 0.9f};
    static inline const AudioClip kCorrect2{"correct2", 0.75f};
    static inline const AudioClip kWrong1{"wrong1", 0.7f};
    static inline const AudioClip kWrong2{"wrong2", 0.6f};
};

}  // namespace numerale
