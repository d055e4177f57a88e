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

std::string_view label(Dificultate dificultate) {
    switch (dificultate) {
        case Dificultate::Easy:
            return "UȘOR";
        case Dificultate::Medium:
            return "MEDIU";
        case Dificultate::Hard:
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
