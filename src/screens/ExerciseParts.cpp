#include "screens/ExerciseParts.h"

#include "platform/engine/Engine.h"
#include "screens/Clips.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/SettingsPanel.h"

namespace numerale::parts {
namespace {

// In the card, in the title's place: a pill in `color` with `picture` and `word`, announced to screen
// readers.
ObjectRef addMark(const ObjectRef& card, std::string_view name, Color color, std::string_view picture,
                  std::string_view word) {
    const ObjectRef mark = kit::box(card, name, kit::at({0.5f, 0.5f}, {180, 56}));
    kit::paint(mark, color, "pill").blocksPointer = false;
    kit::decoration(mark, "Sign", kit::at({0, 0.5f}, {28, 28}, {20, 0}), Theme::kOnColour, picture);
    Label& said =
        kit::text(mark, "Word", word, kit::inset(56, 4, 12, 4), {Theme::kButtonFont, Theme::kOnColour, true});
    kit::accessible(said.object(), "status").announce = true;
    mark.setActive(false);
    return mark;
}

}  // namespace

ExerciseScreen buildExerciseScreen(Engine& engine, Practice& practice, std::string_view title,
                                   float titleHeight) {
    return addExerciseParts(addActivityFrame(engine, practice, title), titleHeight);
}

ExerciseScreen addExerciseParts(const ActivityFrame& frame, float titleHeight) {
    LivesController& lives = addLives(frame.canvas, *frame.practice, 66);
    Label& heading = addTitleCard(frame.canvas, {336, titleHeight}, 108, {24, Theme::kText, true, true});
    const ObjectRef card = heading.object().parent();
    Label& prompt = kit::text(card, "Prompt", "", kit::inset(12, 6, 12, 6),
                              {Theme::kBodyFont, Theme::kMutedText, true, true});
    prompt.object().setActive(false);
    return {frame,
            &lives,
            &heading,
            &prompt,
            addMark(card, "RightMark", Theme::kStart, "check", kit::localized(card, "activity.right")),
            addMark(card, "WrongMark", Theme::kHeart, "cross", kit::localized(card, "activity.wrong"))};
}

void wireExercise(ExerciseActivity& activity, const ExerciseScreen& screen, float buttonsFromTop) {
    activity.items = *screen.items;
    activity.livesController = *screen.lives;
    activity.source = activity.object().addComponent<AudioSource>();
    activity.source->setVolume(SettingsPanel::storedSoundsVolume(*screen.canvas.engine()));
    activity.wrongSound = Clips::kWrong1;
    activity.correctSound = Clips::kCorrect1;
    activity.title = *screen.title;
    activity.prompt = *screen.prompt;
    activity.rightMark = screen.rightMark;
    activity.wrongMark = screen.wrongMark;
    const ObjectRef row = kit::box(screen.canvas, "ItemControls", kit::atTop({336, 72}, buttonsFromTop));
    activity.repeatButton = kit::iconButton(row, "Repeat", "speaker", kit::localized(row, "activity.repeat"),
                                            kit::at({0.5f, 0.5f}, {72, 72}, {-44, 0}), Theme::kPrimary,
                                            calling(activity, &ExerciseActivity::repeat))
                                .object();
    activity.showWordsButton =
        kit::iconButton(row, "ShowWords", "book", kit::localized(row, "activity.showWords"),
                        kit::at({0.5f, 0.5f}, {64, 64}, {44, 0}), Theme::kPrimary,
                        calling(activity, &ExerciseActivity::showWords))
            .object();
    activity.showWordsButton.setActive(false);
    kit::button(row, "Finish", kit::localized(row, "activity.finish"),
                kit::at({0.5f, 0.5f}, {80, 56}, {-128, 0}), Theme::kStart,
                calling(activity, &ExerciseActivity::finishLevel));
    if (screen.back != nullptr) {
        screen.back->onClick.bind(
            activity.object(),
            [finish = calling(activity, &ExerciseActivity::finishLevel)](ObjectRef) { finish(); });
    }
    activity.summary = screen.lives->summary =
        parts::addSummary(screen.canvas, *screen.practice, screen.loader);
}

}  // namespace numerale::parts
