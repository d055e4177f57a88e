#include "screens/WriteScreen.h"

#include <string>

#include "activities/WritingActivity.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/GridLayout.h"
#include "screens/ExerciseParts.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"

namespace numerale {
namespace {

constexpr Vec2 kKeySize{78, 52};
// A press of the erasing key this long erases the whole answer.
constexpr float kEraseAllSeconds = 0.6f;

// A key that types `typed`, showing `caption`; the key `shortcut` of a physical keyboard taps it.
ObjectRef addKey(const ObjectRef& keyboard, WritingActivity& activity, std::string_view caption,
                 std::string typed, std::string_view shortcut, Color color = Theme::kPrimary) {
    Button& key = kit::button(keyboard, std::string("Key ") + std::string(caption), caption,
                              kit::at({0.5f, 0.5f}, kKeySize), color,
                              parts::calling(activity, &WritingActivity::append, std::move(typed)));
    key.shortcut = std::string(shortcut);
    return key.object();
}

ObjectRef addKeyboard(const ObjectRef& canvas, std::string_view name) {
    const ObjectRef keyboard = kit::box(canvas, name, kit::inset(Theme::kMargin, 82, Theme::kMargin, 332));
    GridLayout& grid = keyboard.addComponent<GridLayout>();
    grid.cellSize = kKeySize;
    grid.spacing = {6, 6};
    grid.columns = 4;
    grid.stretchCellWidth = true;
    grid.verticalAlignment = VerticalAlignment::Top;
    return keyboard;
}

}  // namespace

void buildWriteScreen(Engine& engine, Practice& practice) {
    const parts::ExerciseScreen screen =
        parts::buildExerciseScreen(engine, practice, engine.texts().text("writing.title"), 84);
    WritingActivity& activity =
        kit::holder(screen.canvas, "WritingActivity").addComponent<WritingActivity>(practice);

    // What was typed, or after a check of nothing what to do, with the key that erases: a character a tap,
    // the whole answer a long press.
    const ObjectRef answer = kit::box(screen.canvas, "Answer", kit::atTop({336, 52}, 272));
    kit::paint(answer, Theme::kCard, "rounded");
    activity.input = kit::text(answer, "Typed", "", kit::inset(14, 0, 64, 0),
                               {26, Theme::kText, true, false, HorizontalAlignment::Left});
    activity.input->romanian = true;
    activity.emptyAnswer =
        kit::text(answer, "EmptyAnswer", "", kit::inset(14, 0, 64, 0),
                  {Theme::kBodyFont, Theme::kMutedText, true, false, HorizontalAlignment::Left});
    kit::accessible(activity.emptyAnswer->object(), "status").announce = true;
    activity.emptyAnswer->object().setActive(false);
    activity.beside =
        kit::text(answer, "Beside", "", kit::inset(14, 0, 64, 0),
                  {Theme::kBodyFont, Theme::kMutedText, true, false, HorizontalAlignment::Right});
    activity.beside->romanian = true;  // the rest of the item's written form ("de cărți")
    Button& erase = kit::iconButton(answer, "Erase", "eraser", kit::localized(answer, "writing.erase"),
                                    kit::at({1, 0.5f}, {48, 48}, {-4, 0}), Theme::kMutedText,
                                    parts::calling(activity, &WritingActivity::eraseLast));
    erase.shortcut = "Backspace";
    erase.holdSeconds = kEraseAllSeconds;
    erase.onHold.bind(erase.object(), [eraseAll = parts::calling(activity, &WritingActivity::eraseAll)](
                                          ObjectRef) { eraseAll(); });

    const ObjectRef normal = addKeyboard(screen.canvas, "NormalKeys");
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"})
        addKey(normal, activity, digit, digit, digit);
    activity.colonKey = addKey(normal, activity, ":", ":", ":", Theme::kWrite);
    activity.dotKey = addKey(normal, activity, ".", ".", ".", Theme::kWrite);
    activity.slashKey = addKey(normal, activity, "/", "/", "/", Theme::kWrite);
    activity.commaKey = addKey(normal, activity, ",", ",", ",", Theme::kWrite);
    activity.moneyKeys = {addKey(normal, activity, "lei", " lei", "L", Theme::kWrite)};
    activity.measureKeys = {addKey(normal, activity, "%", " %", "%", Theme::kWrite),
                            addKey(normal, activity, "\u2212", "\u2212", "-", Theme::kWrite),
                            addKey(normal, activity, "°C", " °C", "C", Theme::kWrite)};
    const ObjectRef roman = addKeyboard(screen.canvas, "RomanKeys");
    for (const char* numeral : {"I", "V", "X", "L", "C", "D", "M"})
        addKey(roman, activity, numeral, numeral, numeral);
    roman.setActive(false);
    activity.layoutNormal = {normal};
    activity.layoutRoman = {roman};

    const ObjectRef bottom =
        kit::box(screen.canvas, "BottomKeys", kit::inset(Theme::kMargin, 16, Theme::kMargin, 568));
    activity.layoutSwitch = kit::button(bottom, "Layout", kit::localized(bottom, "writing.romanKeys"),
                                        kit::at({0, 0.5f}, {120, 56}), Theme::kSpeak,
                                        parts::calling(activity, &WritingActivity::switchLayout))
                                .object();
    kit::button(bottom, "Check", kit::localized(bottom, "writing.check"), kit::at({1, 0.5f}, {200, 56}),
                Theme::kStart, parts::calling(activity, &WritingActivity::check))
        .shortcut = "Enter";

    parts::wireExercise(activity, screen, 196);
    kit::iconButton(screen.canvas.child("ItemControls"), "Hint", "sun",
                    kit::localized(screen.canvas.child("ItemControls"), "writing.hint"),
                    kit::at({0.5f, 0.5f}, {64, 64}, {132, 0}), Theme::kStar,
                    parts::calling(activity, &WritingActivity::showHint));
    screen.loader->object().bringToFront();
}

}  // namespace numerale
