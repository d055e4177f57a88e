#include "content/LoadingData.h"

namespace numerale {

std::string_view label(Mode mode) {
    switch (mode) {
        case Mode::Audio:
            return "mode.heard";
        case Mode::Read:
            return "mode.read";
        case Mode::Both:
            return "mode.both";
    }
    return "";
}

std::string_view label(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "difficulty.easy";
        case Difficulty::Medium:
            return "difficulty.medium";
        case Difficulty::Hard:
            return "difficulty.hard";
    }
    return "";
}

void LoadingData::resetToInitialValues() {
    const LoadingDataInitial initial;
    sceneToLoad = initial.sceneToLoad;
    nrOptions = initial.nrOptions;
    mode = initial.mode;
    nrLives = initial.nrLives;
    nrExercitii = initial.nrExercitii;
    nrItemi = initial.nrItemi;
    dificultateOrdinal = initial.dificultateOrdinal;
    dificultateRoman = initial.dificultateRoman;
    dificultateInt = initial.dificultateInt;
    dificultateMoney = initial.dificultateMoney;
    dificultateFraction = initial.dificultateFraction;
    dificultateHour = initial.dificultateHour;
    categorii.clear();
    setUpCategories = initial.setUpCategories;
    missed.clear();
    drill.clear();
    history = LearningHistory();
    historyDay = 0;
    resumed.reset();
    levelSecondsBefore = 0;
}

}  // namespace numerale
