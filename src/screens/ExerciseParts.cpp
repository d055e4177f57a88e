#include "screens/ExerciseParts.h"

#include "screens/Clips.h"
#include "screens/LevelParts.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/SceneNames.h"

namespace numerale::parts {

ExerciseScreen buildExerciseScreen(Engine& engine, std::string_view title, float titleHeight) {
    addSoundObject(engine);
    ExerciseScreen screen{};
    screen.canvas = addCanvas(engine);
    screen.generator =
        &kit::box(screen.canvas, "Generator", RectLayout::stretched()).addComponent<NrGenerator>();
    screen.loader = &addFadePanel(screen.canvas);
    addTopBar(screen.canvas, title, *screen.loader, std::string(SceneNames::mainMenu));
    screen.lives = &addLives(screen.canvas, 66);

    const ObjectRef card = kit::box(screen.canvas, "TitleCard", kit::atTop({336, titleHeight}, 108));
    kit::paint(card, Theme::kCard, "rounded");
    screen.title = &kit::text(card, "Title", "", kit::inset(12, 6, 12, 6), {24, Theme::kText, true, true});
    screen.title->object().setScale({0, 0, 0});
    kit::accessible(screen.title->object(), "heading").announce = true;
    return screen;
}

void wireExercise(ExerciseActivity& activity, const ExerciseScreen& screen, float buttonsFromTop) {
    activity.generator = *screen.generator;
    activity.livesController = *screen.lives;
    activity.source = activity.object().addComponent<AudioSource>();
    activity.wrongSound = Clips::kWrong1;
    activity.correctSound = Clips::kCorrect1;
    activity.title = *screen.title;
    const ObjectRef row = kit::box(screen.canvas, "ItemControls", kit::atTop({336, 72}, buttonsFromTop));
    activity.soundButton = kit::iconButton(row, "Repeat", "speaker", "Ascultă din nou",
                                           kit::at({0.5f, 0.5f}, {72, 72}, {-44, 0}), Theme::kPrimary,
                                           calling(activity, &ExerciseActivity::Repeat))
                               .object();
    activity.textButton =
        kit::iconButton(row, "ShowWords", "book", "Arată cuvintele", kit::at({0.5f, 0.5f}, {64, 64}, {44, 0}),
                        Theme::kPrimary, calling(activity, &ExerciseActivity::ShowAnswer))
            .object();
    activity.textButton.setActive(false);
    screen.lives->finisher = parts::addSummary(screen.canvas, *screen.loader);
}

}  // namespace numerale::parts
