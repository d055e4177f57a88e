#include "screens/MainMenuScreen.h"

#include <array>
#include <string>

#include "content/Categories.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/VerticalLayout.h"
#include "screens/AppScreens.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/CategController.h"
#include "shell/ChangeLayoutForWritten.h"
#include "shell/DiacriticeAlert.h"
#include "shell/DiacriticeOptions.h"
#include "shell/DifficultyController.h"
#include "shell/ModeController.h"

namespace numerale {
namespace {

constexpr Vec2 kCategorySize{Theme::kStage.x - 2 * Theme::kMargin, 48};
constexpr float kSwitchWidth = 168;
constexpr float kUpperPanelTop = 56;
constexpr float kRowHeight = 48;
constexpr float kLowerPanelTop = kUpperPanelTop + 3 * kRowHeight + 4;

// The lowering and raising arrows of a selector at the sides of its label, which `selector` drives; each
// named for screen readers.
void addArrows(const ObjectRef& row, ThreeStepSelector& selector, std::string_view lowerName,
               std::string_view raiseName) {
    selector.butoane[0] =
        kit::iconButton(row, "Lower", "back", lowerName, kit::at({0, 0.5f}, {48, 48}), Theme::kPrimary,
                        parts::calling(selector, &ThreeStepSelector::DownDif))
            .object();
    Button& raise = kit::iconButton(row, "Raise", "back", raiseName, kit::at({1, 0.5f}, {48, 48}),
                                    Theme::kPrimary, parts::calling(selector, &ThreeStepSelector::UpDif));
    raise.object().child("Icon").setScale({-1, 1, 1});  // the same arrow, pointing the other way
    selector.butoane[1] = raise.object();
}

// A row of the upper panel: its caption on the left, its control on the right.
ObjectRef addRow(const ObjectRef& panel, std::string_view name, std::string_view caption, int32_t index) {
    const ObjectRef row = kit::box(panel, name,
                                   kit::atTop({Theme::kStage.x - 2 * Theme::kMargin, kRowHeight},
                                              kRowHeight * static_cast<float>(index)));
    kit::text(row, "RowCaption", caption, kit::at({0, 0.5f}, {132, 44}),
              {Theme::kSmallFont, Theme::kText, true, true, HorizontalAlignment::Left});
    return row;
}

// A slider from the scene loader's range, with its value written beside it.
Slider& addCountSlider(const ObjectRef& row, int32_t lowest, int32_t highest, int32_t value,
                       std::string_view spokenName) {
    Label& shown = kit::text(row, "Value", std::to_string(value), kit::at({1, 0.5f}, {36, 44}),
                             {Theme::kHeadingFont, Theme::kPrimary, true});
    Slider& slider = kit::slider(row, "Slider", kit::inset(140, 0, 40, 0), static_cast<float>(lowest),
                                 static_cast<float>(highest), static_cast<float>(value), true);
    slider.accessibleName = std::string(spokenName);
    slider.onValueChanged.bind(shown.object(), [](ObjectRef label, float now) {
        label.getComponent<Label>()->text = std::to_string(static_cast<int32_t>(now));
    });
    return slider;
}

void addModeRow(const ObjectRef& panel) {
    const ObjectRef row = addRow(panel, "ModeRow", "Cum primești numărul", 0);
    const ObjectRef selector = kit::box(row, "Mode", kit::inset(140, 2, 0, 2));
    ModeController& mode = selector.addComponent<ModeController>();
    mode.msg = kit::text(selector, "ModeLabel", "", kit::inset(50, 0, 50, 0),
                         {Theme::kBodyFont, Theme::kPrimary, true});
    addArrows(selector, mode, "Modul anterior", "Modul următor");
}

// A category's row: on the left its switch (its name, over a closed face that shrinks away to show it
// selected), on the right the options shown while it is selected: the difficulty, or a word that says it is
// chosen. Side by side, so that no control holds or covers another.
void addCategoryRow(const ObjectRef& list, const Category& category) {
    const bool selected = category.key == CategoryKeys::numere;  // as the set-up screen opens
    const ObjectRef row =
        kit::box(list, std::string(category.key) + "Row", kit::at({0.5f, 0.5f}, kCategorySize));
    const ObjectRef face = kit::box(row, category.key, kit::at({0, 0.5f}, {kSwitchWidth, kCategorySize.y}));
    Toggle& toggle = face.addComponent<Toggle>();
    toggle.accessibleName = std::string(category.spoken);
    CategController& controller = face.addComponent<CategController>();
    controller.categ = std::string(category.key);
    kit::paint(face, Theme::kPrimaryLight, "rounded").blocksPointer = false;
    const ObjectRef closed = kit::box(face, "Closed", RectLayout::stretched());
    kit::paint(closed, Theme::kCard, "rounded").blocksPointer = false;
    closed.setScale(selected ? Vec3{0, 0, 0} : Vec3{1, 1, 1});
    toggle.graphic =
        kit::decoration(face, "Tick", kit::at({0, 0.5f}, {22, 22}, {12, 0}), Theme::kStart, "check");
    kit::text(face, "Caption", category.shown, kit::inset(42, 0, 8, 0),
              {Theme::kButtonFont, Theme::kText, true, true, HorizontalAlignment::Left});

    const ObjectRef open =
        kit::box(row, "Open", kit::at({1, 0.5f}, {kCategorySize.x - kSwitchWidth - 8, kCategorySize.y}));
    if (category.difficulty != nullptr) {
        const ObjectRef selector = kit::box(open, "Difficulty", RectLayout::stretched());
        DifficultyController& difficulty = selector.addComponent<DifficultyController>();
        difficulty.controller = controller;
        difficulty.msg = kit::text(selector, "DifficultyLabel", "", kit::inset(48, 0, 48, 0),
                                   {Theme::kSmallFont, Theme::kPrimary, true});
        addArrows(selector, difficulty, std::string(category.spoken) + ": mai ușor",
                  std::string(category.spoken) + ": mai greu");
    } else {
        kit::text(open, "Chosen", "alese", RectLayout::stretched(), {Theme::kBodyFont, Theme::kPrimary});
    }
    open.setActive(selected);
    open.setScale(selected ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    controller.panel = closed;
    controller.middle = open;

    toggle.setIsOn(selected);  // before its handler: the screen opens with the choice as it is
    toggle.onValueChanged.bind(
        face, [](ObjectRef toggled, bool on) { toggled.getComponent<CategController>()->Toggle(on); });
}

// The notice for a start with no category: its texts come from its component each time it is shown.
ObjectRef addNotice(const ObjectRef& canvas) {
    const ObjectRef notice = kit::cover(canvas, "Notice", Theme::kShade, "Atenție");
    DiacriticeAlert& alert = notice.addComponent<DiacriticeAlert>();
    const ObjectRef card = kit::box(notice, "NoticeCard", kit::at({0.5f, 0.5f}, {300, 210}));
    kit::paint(card, Theme::kCard, "rounded");
    alert.msg = kit::text(card, "NoticeText", "", kit::inset(20, 84, 20, 20),
                          {Theme::kBodyFont, Theme::kText, false, true});
    alert.btn =
        kit::caption(kit::pressable(card, "NoticeClose", kit::atBottom({200, Theme::kButtonHeight}, 20),
                                    Theme::kPrimary, parts::calling<AlertPanel>(alert, &AlertPanel::Close)),
                     "");
    notice.setScale({0, 0, 0});
    notice.setActive(false);
    return notice;
}

}  // namespace

void buildMainMenuScreen(Engine& engine) {
    parts::addSoundObject(engine);
    const ObjectRef canvas = parts::addCanvas(engine);
    SceneLoader& loader = parts::addFadePanel(canvas);
    parts::addTopBar(canvas, "Pregătește nivelul", loader, std::string(AppScreens::kFirst));

    // Shown by the loader in place of the upper panel, for the speaking activity, which has none.
    Label& speakingHint = kit::text(canvas, "SpeakingHint", "Alege ce numere vrei să spui cu voce tare.",
                                    kit::atTop({Theme::kStage.x - 2 * Theme::kMargin, 60}, 64),
                                    {Theme::kBodyFont, Theme::kMutedText, false, true});
    speakingHint.object().setActive(false);

    const ObjectRef upper = kit::box(
        canvas, "UpperPanel", kit::atTop({Theme::kStage.x, kLowerPanelTop - kUpperPanelTop}, kUpperPanelTop));
    kit::paint(upper, Theme::kBackground);
    addModeRow(upper);
    const ObjectRef buttonsRow = addRow(upper, "AnswerButtonsRow", "Variante de răspuns", 1);
    loader.nrItemi =
        addCountSlider(buttonsRow, SceneLoader::kMinAnswerButtons, SceneLoader::kMaxAnswerButtons,
                       LoadingData::nrOptions, "Variante de răspuns");
    const ObjectRef livesRow = addRow(upper, "LivesRow", "Numarul de vieti", 2);
    loader.nrVieti = addCountSlider(livesRow, SceneLoader::kMinLives, SceneLoader::kMaxLives,
                                    LoadingData::nrLives, "Numărul de vieți");

    const ObjectRef lower = kit::box(canvas, "LowerPanel", kit::inset(0, 0, 0, kLowerPanelTop));
    const ObjectRef list = kit::box(lower, "Categories", kit::inset(Theme::kMargin, 84, Theme::kMargin, 0));
    VerticalLayout& rows = list.addComponent<VerticalLayout>();
    rows.spacing = 3;
    rows.verticalAlignment = VerticalAlignment::Top;
    for (const Category& category : Categories::all()) addCategoryRow(list, category);
    kit::button(lower, "Start", "ÎNCEPE", kit::atBottom({Theme::kStage.x - 2 * Theme::kMargin, 60}, 16),
                Theme::kStart, parts::calling(loader, &SceneLoader::LoadFromScript));

    DiacriticeOptions& captions = canvas.addComponent<DiacriticeOptions>();
    captions.msg = livesRow.child("RowCaption").getComponent<Label>();
    ChangeLayoutForWritten& written = canvas.addComponent<ChangeLayoutForWritten>();
    written.nrAlegeri = buttonsRow;
    for (const Category& category : Categories::all()) {
        if (!category.writable) written.unwritable.push_back(list.child(std::string(category.key) + "Row"));
    }

    loader.problemPanel = addNotice(canvas);
    loader.upperPanel = upper;
    loader.speakingHint = speakingHint.object();
    loader.lowerPanel = lower;
    loader.object().bringToFront();
}

}  // namespace numerale
