#include "screens/MainMenuScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/widgets/VerticalLayout.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/CategoryPages.h"
#include "shell/CategorySwitch.h"
#include "shell/DifficultySelector.h"
#include "shell/ModeSelector.h"
#include "shell/NoCategoryNotice.h"
#include "shell/ScreenNames.h"
#include "shell/WritingSetUp.h"

namespace numerale {
namespace {

constexpr float kRowWidth = Theme::kStage.x - 2 * Theme::kMargin;
constexpr float kRowHeight = 48;
constexpr float kRowSpacing = 2;
constexpr float kSwitchWidth = 168;
// Two categories without a difficulty share a row, side by side.
constexpr float kHalfSwitchWidth = (kRowWidth - 6) / 2;
constexpr float kTopBarHeight = 60;
constexpr float kStartHeight = 52;
constexpr float kStartFromBottom = 12;
constexpr float kColumnFromBottom = kStartFromBottom + kStartHeight + 6;

// The lowering and raising arrows of a selector at the sides of its label, which `selector` drives; each
// named for screen readers.
void addArrows(const ObjectRef& row, StepSelector& selector, std::string_view lowerName,
               std::string_view raiseName) {
    selector.buttons[0] = kit::iconButton(row, "Lower", "back", lowerName, kit::at({0, 0.5f}, {48, 48}),
                                          Theme::kPrimary, parts::calling(selector, &StepSelector::lower))
                              .object();
    Button& raise = kit::iconButton(row, "Raise", "back", raiseName, kit::at({1, 0.5f}, {48, 48}),
                                    Theme::kPrimary, parts::calling(selector, &StepSelector::raise));
    raise.object().child("Icon").setScale({-1, 1, 1});  // the same arrow, pointing the other way
    selector.buttons[1] = raise.object();
}

// A row of the set-up's column, as wide as it.
ObjectRef addRow(const ObjectRef& column, std::string_view name) {
    return kit::box(column, name, kit::at({0.5f, 0.5f}, {kRowWidth, kRowHeight}));
}

// A row of a setting: its caption on the left, its control on the right.
ObjectRef addSettingRow(const ObjectRef& column, std::string_view name, std::string_view caption) {
    const ObjectRef row = addRow(column, name);
    kit::text(row, "RowCaption", caption, kit::at({0, 0.5f}, {132, 44}),
              {Theme::kSmallFont, Theme::kText, true, true, HorizontalAlignment::Left});
    return row;
}

// A slider of whole numbers from `lowest` to `highest` at `value`, with what it stands for written beside it
// (`shown` of the slider's value) and `spell` for screen readers.
Slider& addCountSlider(const ObjectRef& row, int32_t lowest, int32_t highest, int32_t value,
                       std::string_view spokenName, std::string (*shown)(int32_t),
                       std::string (*spell)(const Catalog&, float)) {
    kit::text(row, "Value", shown(value), kit::at({1, 0.5f}, {36, 44}),
              {Theme::kHeadingFont, Theme::kPrimary, true});
    Slider& slider = kit::slider(row, "Slider", kit::inset(140, 0, 40, 0), static_cast<float>(lowest),
                                 static_cast<float>(highest), static_cast<float>(value), true);
    slider.accessibleName = std::string(spokenName);
    slider.spell = spell;
    slider.onValueChanged.bind(row, [shown](ObjectRef shownIn, float now) {
        shownIn.child("Value").getComponent<Label>()->text = shown(static_cast<int32_t>(now));
    });
    return slider;
}

std::string plainCount(int32_t value) { return std::to_string(value); }

std::string lengthShown(int32_t place) {
    const int32_t length = ScreenLoader::levelLengthAt(place);
    return length == kWithoutEnd ? "∞" : std::to_string(length);
}

std::string lengthSpelled(const Catalog& texts, float place) {
    const int32_t length = ScreenLoader::levelLengthAt(static_cast<int32_t>(place));
    return length == kWithoutEnd ? std::string(texts.text("setUp.withoutEnd"))
                                 : texts.counted("setUp.items", length);
}

std::string livesSpelled(const Catalog& texts, float lives) {
    return texts.counted("setUp.livesCount", static_cast<int32_t>(lives));
}

std::string buttonsSpelled(const Catalog& texts, float buttons) {
    return texts.counted("setUp.answerButtonsCount", static_cast<int32_t>(buttons));
}

ObjectRef addModeRow(const ObjectRef& column, Practice& practice) {
    const ObjectRef row = addSettingRow(column, "ModeRow", kit::localized(column, "setUp.mode"));
    const ObjectRef selector = kit::box(row, "Mode", kit::inset(140, 0, 0, 0));
    ModeSelector& mode = selector.addComponent<ModeSelector>(practice);
    mode.valueLabel = kit::text(selector, "ModeLabel", "", kit::inset(50, 0, 50, 0),
                                {Theme::kBodyFont, Theme::kPrimary, true});
    addArrows(selector, mode, kit::localized(selector, "setUp.previousMode"),
              kit::localized(selector, "setUp.nextMode"));
    return row;
}

// A category's switch: its name, over a closed face that shrinks away to show it selected.
CategorySwitch& addCategorySwitch(const ObjectRef& row, Practice& practice, const Category& category,
                                  const RectLayout& layout, bool selected) {
    const ObjectRef face = kit::box(row, category.key, layout);
    Toggle& toggle = face.addComponent<Toggle>();
    toggle.accessibleName = std::string(Categories::spokenName(category.key, kit::texts(row)));
    CategorySwitch& controller = face.addComponent<CategorySwitch>(practice);
    controller.key = std::string(category.key);
    kit::paint(face, Theme::kPrimaryLight, "rounded").blocksPointer = false;
    const ObjectRef closed = kit::box(face, "Closed", RectLayout::stretched());
    kit::paint(closed, Theme::kCard, "rounded").blocksPointer = false;
    closed.setScale(selected ? Vec3{0, 0, 0} : Vec3{1, 1, 1});
    toggle.graphic =
        kit::decoration(face, "Tick", kit::at({0, 0.5f}, {22, 22}, {12, 0}), Theme::kStart, "check");
    kit::text(face, "Caption", Categories::shownName(category.key, kit::texts(row)), kit::inset(42, 0, 8, 0),
              {Theme::kButtonFont, Theme::kText, true, true, HorizontalAlignment::Left});
    controller.closedFace = closed;
    toggle.setIsOn(selected);  // before its handler: the screen opens with the choice as it is
    toggle.onValueChanged.bind(
        face, [](ObjectRef toggled, bool on) { toggled.getComponent<CategorySwitch>()->setSelected(on); });
    return controller;
}

// On the right of a category's switch, shown while it is selected: its difficulty, at the one chosen last.
void addDifficultyOptions(const ObjectRef& row, Practice& practice, const Category& category,
                          CategorySwitch& controller, bool selected) {
    const ObjectRef open =
        kit::box(row, "Open", kit::at({1, 0.5f}, {kRowWidth - kSwitchWidth - 8, kRowHeight}));
    const ObjectRef selector = kit::box(open, "Difficulty", RectLayout::stretched());
    DifficultySelector& difficulty = selector.addComponent<DifficultySelector>(practice);
    difficulty.controller = controller;
    // A row of the table at the practice's difficulty, any other at Easy.
    const Category* inTable = Categories::find(category.key);
    difficulty.index = inTable == nullptr ? 0 : static_cast<int32_t>(practice.difficultyOf(*inTable));
    difficulty.valueLabel = kit::text(selector, "DifficultyLabel", "", kit::inset(48, 0, 48, 0),
                                      {Theme::kSmallFont, Theme::kPrimary, true});
    const Catalog& texts = kit::texts(row);
    const std::string_view spoken = Categories::spokenName(category.key, texts);
    addArrows(selector, difficulty, texts.format("setUp.easier", {spoken}),
              texts.format("setUp.harder", {spoken}));
    open.setActive(selected);
    open.setScale(selected ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    controller.options = open;
}

// The categories' rows, in the table's order, each named for its category: a category with a difficulty has
// a row of its own, with its switch on the left and its difficulty on the right, side by side, so that no
// control holds or covers another; two categories without one share a row. Gives each category's row.
std::vector<ObjectRef> addCategoryRows(const ObjectRef& column, Practice& practice,
                                       std::span<const Category> categories) {
    const std::vector<std::string> opening = ScreenLoader::openingCategories(practice);
    std::vector<ObjectRef> rows;
    ObjectRef shared;  // a row with one category without a difficulty, whose right half is free
    for (const Category& category : categories) {
        const bool selected = std::find(opening.begin(), opening.end(), category.key) != opening.end();
        const std::string name = std::string(category.key) + "Row";
        if (category.difficulty) {
            shared = {};
            const ObjectRef row = addRow(column, name);
            CategorySwitch& controller = addCategorySwitch(
                row, practice, category, kit::at({0, 0.5f}, {kSwitchWidth, kRowHeight}), selected);
            addDifficultyOptions(row, practice, category, controller, selected);
            rows.push_back(row);
            continue;
        }
        const bool left = !shared.alive();
        if (left) shared = addRow(column, std::string(category.key) + "Pair");
        const ObjectRef half =
            kit::box(shared, name, kit::at({left ? 0.0f : 1.0f, 0.5f}, {kHalfSwitchWidth, kRowHeight}));
        addCategorySwitch(half, practice, category, RectLayout::stretched(), selected);
        rows.push_back(half);
        if (!left) shared = {};
    }
    return rows;
}

// The categories a page at a time when they do not all fit under the settings the activity keeps, with the
// way to the other pages at the column's foot, over the room of its last row.
void addCategoryPages(const ObjectRef& canvas, const ObjectRef& column, std::vector<ObjectRef> settingRows) {
    CategoryPages& pages = column.addComponent<CategoryPages>();
    pages.settingRows = std::move(settingRows);
    for (const ObjectRef& row : column.children()) {
        if (std::find(pages.settingRows.begin(), pages.settingRows.end(), row) == pages.settingRows.end())
            pages.categoryRows.push_back(row);
    }
    pages.room = Theme::kStage.y - kColumnFromBottom - kTopBarHeight;
    pages.rowPitch = kRowHeight + kRowSpacing;
    // Named apart from the screen's own way back, "Înapoi".
    parts::addPager(canvas, kit::atBottom({kRowWidth, kRowHeight}, kColumnFromBottom), pages,
                    {"setUp.previousPage", "setUp.nextPage", 112});
}

// The notice for a start with no category: its texts come from its component each time it is shown.
ObjectRef addNotice(const ObjectRef& canvas) {
    const ObjectRef notice =
        kit::cover(canvas, "Notice", Theme::kShade, kit::localized(canvas, "setUp.notice"));
    NoCategoryNotice& alert = notice.addComponent<NoCategoryNotice>();
    const ObjectRef card = kit::box(notice, "NoticeCard", kit::at({0.5f, 0.5f}, {300, 210}));
    kit::paint(card, Theme::kCard, "rounded");
    alert.messageLabel = kit::text(card, "NoticeText", "", kit::inset(20, 84, 20, 20),
                                   {Theme::kBodyFont, Theme::kText, false, true});
    alert.buttonLabel =
        kit::caption(kit::pressable(card, "NoticeClose", kit::atBottom({200, Theme::kButtonHeight}, 20),
                                    Theme::kPrimary, parts::calling<AlertPanel>(alert, &AlertPanel::close)),
                     "");
    notice.setScale({0, 0, 0});
    notice.setActive(false);
    return notice;
}

}  // namespace

// Top to bottom: the bar, one column of the settings and the categories (a row that does not apply to the
// activity taken out closes it up), the start.
void buildMainMenuScreen(Engine& engine, Practice& practice) {
    buildMainMenuScreen(engine, practice, Categories::all());
}

void buildMainMenuScreen(Engine& engine, Practice& practice, std::span<const Category> categories) {
    parts::addSoundObject(engine, practice);
    const ObjectRef canvas = parts::addCanvas(engine);
    ScreenLoader& loader = parts::addFadePanel(canvas, practice);
    parts::addLanguageToTopBar(
        parts::addTopBar(canvas, kit::localized(canvas, "setUp.title"),
                         parts::calling(loader, &ScreenLoader::load, std::string(ScreenNames::choice)))
            .object()
            .parent());

    const ObjectRef column = kit::box(
        canvas, "SetUp", kit::inset(Theme::kMargin, kColumnFromBottom, Theme::kMargin, kTopBarHeight));
    VerticalLayout& rows = column.addComponent<VerticalLayout>();
    rows.spacing = kRowSpacing;
    rows.verticalAlignment = VerticalAlignment::Top;

    const ObjectRef modeRow = addModeRow(column, practice);
    const ObjectRef lengthRow = addSettingRow(column, "ExercisesRow", kit::localized(column, "setUp.length"));
    loader.lengthSlider =
        addCountSlider(lengthRow, 0, static_cast<int32_t>(ScreenLoader::kLevelLengths.size()) - 1,
                       ScreenLoader::placeOfLevelLength(practice.levelLength),
                       kit::localized(lengthRow, "setUp.length"), lengthShown, lengthSpelled);
    const ObjectRef buttonsRow =
        addSettingRow(column, "AnswerButtonsRow", kit::localized(column, "setUp.answerButtons"));
    loader.answerButtonsSlider = addCountSlider(
        buttonsRow, ScreenLoader::kMinAnswerButtons, ScreenLoader::kMaxAnswerButtons, practice.answerButtons,
        kit::localized(buttonsRow, "setUp.answerButtons"), plainCount, buttonsSpelled);
    const ObjectRef livesRow = addSettingRow(column, "LivesRow", kit::localized(column, "setUp.lives"));
    loader.livesSlider =
        addCountSlider(livesRow, ScreenLoader::kMinLives, ScreenLoader::kMaxLives, practice.lives,
                       kit::localized(livesRow, "setUp.lives"), plainCount, livesSpelled);
    loader.unspokenRows = {buttonsRow, livesRow};
    const std::vector<ObjectRef> categoryRows = addCategoryRows(column, practice, categories);

    kit::button(canvas, "Start", kit::localized(canvas, "setUp.start"),
                kit::atBottom({kRowWidth, kStartHeight}, kStartFromBottom), Theme::kStart,
                parts::calling(loader, &ScreenLoader::startLevel));

    WritingSetUp& written = canvas.addComponent<WritingSetUp>(practice);
    written.answerButtonsRow = buttonsRow;
    for (size_t i = 0; i < categoryRows.size(); ++i) {
        if (!categories[i].writable) written.unwritableRows.push_back(categoryRows[i]);
    }
    addCategoryPages(canvas, column, {modeRow, lengthRow, buttonsRow, livesRow});

    loader.noCategoryNotice = addNotice(canvas);
    loader.object().bringToFront();
}

}  // namespace numerale
