#include "support/ActivityScreen.h"

#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "progress/HeartController.h"
#include "progress/LevelFinisher.h"
#include "progress/ToggleController.h"

namespace numerale {
namespace {

// A category row: a title and three stars, each a toggle whose graphic is its "Fill".
ObjectRef buildRowTemplate(Engine& engine, const ObjectRef& parent, const char* name) {
    const ObjectRef row = engine.createObject(name, parent);
    row.setActive(false);
    ToggleController& stars = row.addComponent<ToggleController>();
    stars.title = addLabel(engine, row, "Title", "");
    for (const char* starName : {"Star0", "Star1", "Star2"}) {
        const ObjectRef star = engine.createObject(starName, row);
        Toggle& toggle = star.addComponent<Toggle>();
        toggle.graphic = engine.createObject("Fill", star);
        toggle.graphic.addComponent<Image>().shape = "star";
        stars.toggles.push_back(toggle);
    }
    return row;
}

}  // namespace

Label& addLabel(Engine& engine, const ObjectRef& parent, const char* name, const char* caption) {
    Label& label = engine.createObject(name, parent).addComponent<Label>();
    label.text = caption;
    return label;
}

LevelFinisher& addSummaryPanel(Engine& engine, const ObjectRef& canvas) {
    const ObjectRef stats = engine.createObject("Stats", canvas);
    stats.setScale({0, 0, 0});
    LevelFinisher& finisher = engine.createObject("Finisher", canvas).addComponent<LevelFinisher>();
    finisher.stats = stats;
    finisher.timpTotal = addLabel(engine, stats, "TimpTotal", "Timp total: ");
    finisher.nrItemi = addLabel(engine, stats, "NrItemi", "Itemi: ");
    finisher.timpMediu = addLabel(engine, stats, "TimpMediu", "Timp mediu: ");
    finisher.container = engine.createObject("Rows", stats);
    return finisher;
}

LivesController& addLivesAndSummary(Engine& engine, const ObjectRef& canvas) {
    const ObjectRef heart = engine.createObject("Heart", canvas);
    heart.setActive(false);
    heart.setSize({100, 100});
    const ObjectRef heartFull = engine.createObject("HeartFull", heart);
    heartFull.setLayout(RectLayout::stretched());
    heartFull.addComponent<Image>().shape = "heart";
    heart.addComponent<HeartController>().heartFull = heartFull;

    const ObjectRef row = engine.createObject("Lives", canvas);
    row.setLayout(RectLayout::centred({480, 100}, {0, 800}));
    HorizontalLayout& layout = row.addComponent<HorizontalLayout>();

    LevelFinisher& finisher = addSummaryPanel(engine, canvas);
    finisher.templates = {buildRowTemplate(engine, canvas, "RowA"), buildRowTemplate(engine, canvas, "RowB")};

    LivesController& lives = row.addComponent<LivesController>();
    lives.heart = heart;
    lives.container = row;
    lives.finisher = finisher;
    lives.layoutGroup = layout;
    return lives;
}

ExerciseParts addExerciseParts(Engine& engine, const ObjectRef& canvas) {
    ExerciseParts parts{};
    parts.generator = &engine.createObject("Generator", canvas).addComponent<NrGenerator>();
    parts.lives = &addLivesAndSummary(engine, canvas);
    parts.title = &addLabel(engine, canvas, "Title", "");
    parts.title->object().setLayout(RectLayout::centred({900, 120}, {0, 650}));
    parts.title->object().setScale({0, 0, 0});
    parts.textButton = engine.createObject("TextButton", canvas);
    parts.textButton.setActive(false);
    parts.soundButton = engine.createObject("SoundButton", canvas);
    return parts;
}

void wireExerciseParts(ExerciseActivity& activity, const ExerciseParts& parts) {
    activity.generator = parts.generator;
    activity.livesController = parts.lives;
    activity.source = activity.object().addComponent<AudioSource>();
    activity.wrongSound = {"wrong", 0.5f};
    activity.correctSound = {"right", 0.5f};
    activity.title = parts.title;
    activity.textButton = parts.textButton;
    activity.soundButton = parts.soundButton;
}

}  // namespace numerale
