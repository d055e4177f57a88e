#include "support/ActivityScreen.h"

#include "screens/LevelParts.h"
#include "screens/ScreenParts.h"

namespace numerale {
namespace {

// Places as the understanding screen has them: the tests need only places that nothing covers.
constexpr float kLivesFromTop = 66;
constexpr float kTitleHeight = 104;
constexpr float kItemControlsFromTop = 218;

}  // namespace

LivesController& addLivesAndSummary(const ObjectRef& canvas) {
    LivesController& lives = parts::addLives(canvas, kLivesFromTop);
    lives.finisher = parts::addSummary(canvas, {});
    return lives;
}

parts::ExerciseScreen addExerciseParts(Engine& engine) {
    const ObjectRef canvas = parts::addCanvas(engine);
    return parts::addExerciseParts({canvas, &parts::addGenerator(canvas), nullptr}, kTitleHeight);
}

void wireExerciseParts(ExerciseActivity& activity, const parts::ExerciseScreen& screen) {
    parts::wireExercise(activity, screen, kItemControlsFromTop);
}

}  // namespace numerale
