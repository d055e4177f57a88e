#pragma once

#include <string_view>

#include "activities/ExerciseActivity.h"
#include "screens/LevelParts.h"

namespace numerale {

class Engine;

namespace parts {

// What the understanding and writing screens share, top to bottom: the activity's frame, the hearts, the card
// of the title with what it shows in the title's place: the prompt while the words are not shown, and the
// marks of right and wrong.
struct ExerciseScreen : ActivityFrame {
    LivesController* lives;
    Label* title;
    Label* prompt;
    ObjectRef rightMark;
    ObjectRef wrongMark;
};
ExerciseScreen buildExerciseScreen(Engine& engine, Practice& practice, std::string_view title,
                                   float titleHeight);
// The hearts and the card of the title, `titleHeight` high, on the frame's canvas.
ExerciseScreen addExerciseParts(const ActivityFrame& frame, float titleHeight);
// Gives the activity the screen's parts, its sounds, the buttons to end the level, hear the item again and
// show its words (`buttonsFromTop` below the top), the way back, which ends the level too, and the summary
// that the end of the level shows.
void wireExercise(ExerciseActivity& activity, const ExerciseScreen& screen, float buttonsFromTop);

}  // namespace parts
}  // namespace numerale
