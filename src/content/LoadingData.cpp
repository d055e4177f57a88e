#include "content/LoadingData.h"

namespace numerale {

std::string_view label(Mode mode) {
    switch (mode) {
        case Mode::Audio:
            return "Auzit";
        case Mode::Read:
            return "Scris";
        case Mode::Both:
            return "Amândouă";
    }
    return "";
}

std::string_view label(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "UȘOR";
        case Difficulty::Medium:
            return "MEDIU";
        case Difficulty::Hard:
            return "GREU";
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
    dificultateCounting = initial.dificultateCounting;
    dificultatePhone = initial.dificultatePhone;
    dificultateDecimal = initial.dificultateDecimal;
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
