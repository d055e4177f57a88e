#include "screens/UnderstandScreen.h"

#include "activities/UnderstandingActivity.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/GridLayout.h"
#include "screens/ExerciseParts.h"
#include "screens/ScreenKit.h"

namespace numerale {
namespace {

constexpr Vec2 kAnswerSize{164, 64};

ObjectRef addAnswerTemplate(const ObjectRef& canvas, std::string_view name, Color color) {
    Button& answer = kit::pressable(canvas, name, kit::at({0.5f, 0.5f}, kAnswerSize), color);
    // Most of the width: the widest answer, a Roman numeral of fifteen letters, stays readable.
    Label& caption = kit::caption(answer, "", 24);
    caption.object().setLayout(kit::inset(3, 2, 3, 2));
    caption.romanian = true;
    answer.object().setActive(false);
    return answer.object();
}

}  // namespace

void buildUnderstandScreen(Engine& engine, Practice& practice) {
    const parts::ExerciseScreen screen =
        parts::buildExerciseScreen(engine, practice, engine.texts().text("understanding.title"), 104);

    const ObjectRef answers =
        kit::box(screen.canvas, "Answers", kit::inset(Theme::kMargin, 16, Theme::kMargin, 300));
    GridLayout& grid = answers.addComponent<GridLayout>();
    grid.cellSize = kAnswerSize;
    grid.spacing = {Theme::kGap, Theme::kGap};
    grid.columns = 2;
    grid.verticalAlignment = VerticalAlignment::Top;

    UnderstandingActivity& activity =
        kit::holder(screen.canvas, "UnderstandingActivity").addComponent<UnderstandingActivity>(practice);
    activity.buttonTemplates = {addAnswerTemplate(screen.canvas, "AnswerA", Theme::kPrimary),
                                addAnswerTemplate(screen.canvas, "AnswerB", Theme::kWrite),
                                addAnswerTemplate(screen.canvas, "AnswerC", Theme::kSpeak)};
    activity.buttonContainer = answers;
    parts::wireExercise(activity, screen, 218);
    screen.loader->object().bringToFront();
}

}  // namespace numerale
