#include "activities/ExerciseTurn.h"

#include <optional>
#include <utility>

#include "activities/NrGenerator.h"
#include "content/ItemBuilders.h"
#include "content/LoadingData.h"

namespace numerale {

bool ExerciseTurn::present(NrGenerator& generator) {
    if (levelOver) return false;
    std::optional<ExerciseItem> next = generator.nextItem();
    if (!next) {
        endLevel();
        return false;
    }
    LoadingData::nrItemi += 1;
    ++number;
    answer = std::move(*next);
    // The generator leaves its category as it was for the error item: taken from it, the error would count
    // in the previous item's category.
    categCorect = ItemBuilders::isErrorItem(answer) ? std::string() : generator.categorieCurenta;
    LoadingData::categorii.countPresented(categCorect);
    acordPunctaj = true;
    answered = false;
    given.clear();
    return true;
}

bool ExerciseTurn::acceptRight(std::string_view learnerGave) {
    if (!takesAnswers()) return false;
    given = std::string(learnerGave);
    answered = true;
    if (acordPunctaj) {
        LoadingData::categorii.countAnsweredRight(categCorect);
        recordInHistory(true);
    }
    return true;
}

bool ExerciseTurn::acceptWrong(std::string_view learnerGave) {
    if (!takesAnswers()) return false;
    given = std::string(learnerGave);
    miss(learnerGave);
    return true;
}

void ExerciseTurn::miss(std::string_view learnerGave) {
    if (acordPunctaj && !categCorect.empty()) {
        LoadingData::missed.add(categCorect, answer, learnerGave);
        recordInHistory(false);
    }
    acordPunctaj = false;
}

void ExerciseTurn::recordInHistory(bool rightFirstTry) const {
    if (categCorect.empty()) return;
    LoadingData::history.recordAnswer(categCorect, answer, rightFirstTry, LoadingData::historyDay);
}

}  // namespace numerale
