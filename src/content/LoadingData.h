#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/LearningHistory.h"
#include "content/LevelScores.h"
#include "content/MissedItems.h"

namespace numerale {

struct SavedLevel;

enum class Mode : int32_t { Audio = 0, Read = 1, Both = 2 };
enum class Difficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

// The labels the set-up screen shows for each value.
std::string_view label(Mode mode);
std::string_view label(Difficulty difficulty);
// Whether an item presented in `mode` is spoken, and whether its words (or written form) are shown.
constexpr bool isSpoken(Mode mode) { return mode == Mode::Audio || mode == Mode::Both; }
constexpr bool isShown(Mode mode) { return mode == Mode::Read || mode == Mode::Both; }

// A level of drawn items that ends only when the learner ends it, or loses the last life.
constexpr int32_t kWithoutEnd = 0;

// Every initial value of the level settings, written once.
struct LoadingDataInitial {
    std::string sceneToLoad = "intelege";
    int32_t nrOptions = 5;
    Mode mode = Mode::Both;
    int32_t nrLives = 5;
    int32_t nrExercitii = 10;
    int32_t nrItemi = 0;
    Difficulty dificultateOrdinal = Difficulty::Easy;
    Difficulty dificultateRoman = Difficulty::Easy;
    Difficulty dificultateInt = Difficulty::Easy;
    Difficulty dificultateMoney = Difficulty::Easy;
    Difficulty dificultateFraction = Difficulty::Hard;
    Difficulty dificultateHour = Difficulty::Easy;
    Difficulty dificultateCounting = Difficulty::Easy;
    Difficulty dificultatePhone = Difficulty::Easy;
    Difficulty dificultateDecimal = Difficulty::Easy;
    std::vector<std::string> setUpCategories{"Numere"};
};

// The level settings and category scores shared by every screen: process-wide, never instantiated. It is the
// only shared state of the program. What the set-up screen chooses is kept on the device by its keeper
// (`SetUpChoice`), a level in the middle by the level's own (`SavedLevel`).
class LoadingData {
  public:
    LoadingData() = delete;

    static inline std::string sceneToLoad = LoadingDataInitial{}.sceneToLoad;
    static inline int32_t nrOptions = LoadingDataInitial{}.nrOptions;
    static inline Mode mode = LoadingDataInitial{}.mode;
    static inline int32_t nrLives = LoadingDataInitial{}.nrLives;
    // How many items a level of drawn items asks, or kWithoutEnd.
    static inline int32_t nrExercitii = LoadingDataInitial{}.nrExercitii;
    static inline int32_t nrItemi = LoadingDataInitial{}.nrItemi;
    static inline Difficulty dificultateOrdinal = LoadingDataInitial{}.dificultateOrdinal;
    static inline Difficulty dificultateRoman = LoadingDataInitial{}.dificultateRoman;
    static inline Difficulty dificultateInt = LoadingDataInitial{}.dificultateInt;
    static inline Difficulty dificultateMoney = LoadingDataInitial{}.dificultateMoney;
    static inline Difficulty dificultateFraction = LoadingDataInitial{}.dificultateFraction;
    static inline Difficulty dificultateHour = LoadingDataInitial{}.dificultateHour;
    static inline Difficulty dificultateCounting = LoadingDataInitial{}.dificultateCounting;
    static inline Difficulty dificultatePhone = LoadingDataInitial{}.dificultatePhone;
    static inline Difficulty dificultateDecimal = LoadingDataInitial{}.dificultateDecimal;
    static inline LevelScores categorii;
    // The categories the set-up screen opens with, in their order: those it had when it was last left.
    static inline std::vector<std::string> setUpCategories = LoadingDataInitial{}.setUpCategories;
    // The items missed so far in the current level, as its scores are kept in `categorii`.
    static inline MissedItems missed;
    // The items a drill of mistakes asks, in this order, and then the level ends; empty for a level of drawn
    // items. A drill stays set for its screen's restarts, until the set-up screen.
    static inline std::vector<MissedItem> drill;
    // What the learner did across days; each answer of a level is recorded on `historyDay`. Whoever keeps the
    // history reads it from the device and sets the day from the device's clock.
    static inline LearningHistory history;
    static inline int32_t historyDay = 0;
    // A level kept on the device when the app last went, to be resumed by the activity screen that opens with
    // it (which then forgets it); none for a level started anew.
    static inline std::shared_ptr<const SavedLevel> resumed;
    // The time a resumed level was played before, which its summary adds to the time since its screen came.
    static inline double levelSecondsBefore = 0;

    // Back to the values of a fresh process, with `categorii`, `missed`, `drill` and `history` empty and no
    // level resumed. The app
    // never calls it; tests and the command-line program do.
    static void resetToInitialValues();
};

}  // namespace numerale
