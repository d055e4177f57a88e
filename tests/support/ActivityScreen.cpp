/*
 * Puts together parts of the activity screens from the app's own building functions and reads back
 * the list of missed items. A test first builds the parts on a canvas, then passes the returned
 * ExerciseScreen to wireExerciseParts along with its activity. mistakesShown works on the finished
 * canvas and changes nothing.
 */
#include "support/ActivityScreen.h"

#include <gtest/gtest.h>

#include "progress/MistakeList.h"
#include "screens/LevelParts.h"
#include "screens/ScreenParts.h"

namespace numerale {
namespace {

// Places as the understanding screen has them: the tests need only places that nothing covers.
constexpr float kLivesFromTop = 66;
constexpr float kTitleHeight = 104;
constexpr float kItemControlsFromTop = 218;

// A missing label gives a visible marker, so a comparison fails with readable text instead of a
// crash.
std::string textOf(const ObjectRef& object) {
    const Label* label = object.getComponent<Label>();
    return label != nullptr ? label->text : "(no text)";
}

}  // namespace

LivesController& addLivesAndSummary(const ObjectRef& canvas, Practice& practice) {
    LivesController& lives = parts::addLives(canvas, practice, kLivesFromTop);
    // Links the two, so that the lives controller has a summary to show when the last heart goes.
    lives.summary = parts::addSummary(canvas, practice, {});
    return lives;
}

void buildLivesAndSummaryScreen(Engine& engine, Practice& practice) {
    addLivesAndSummary(parts::addCanvas(engine), practice);
}

parts::ExerciseScreen addExerciseParts(Engine& engine, Practice& practice) {
    const ObjectRef canvas = parts::addCanvas(engine);
    return parts::addExerciseParts({&practice, canvas, &parts::addGenerator(canvas, practice), nullptr},
                                   kTitleHeight);
}

void wireExerciseParts(ExerciseActivity& activity, const parts::ExerciseScreen& screen) {
    parts::wireExercise(activity, screen, kItemControlsFromTop);
}

std::vector<std::string> mistakesShown(Engine& engine) {
    std::vector<std::string> shown;
    const MistakeList* list = engine.find("Canvas").child("MistakesPanel").getComponent<MistakeList>();
    if (list == nullptr) {
        ADD_FAILURE() << "no list of missed items";
        return shown;
    }
    if (list->none.activeSelf()) shown.push_back(textOf(list->none));
    // Asks for each object's own state, not its parents', so the list can be read while the panel
    // around it is closed.
    if (!list->rows.activeSelf()) return shown;
    for (const ObjectRef& row : list->rows.children()) {
        if (row.activeSelf()) {
            // Labels reading 7, sapte and 9 give "7 | sapte | 9"; inactive rows are left out.
            shown.push_back(textOf(row.child("Written")) + " | " + textOf(row.child("Words")) + " | " +
                            textOf(row.child("Given")));
        }
    }
    return shown;
}

}  // namespace numerale
