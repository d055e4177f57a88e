#include "screens/ProgressScreen.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/VerticalLayout.h"
#include "progress/HistoryFiles.h"
#include "progress/ProgressView.h"
#include "screens/ChartParts.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

constexpr float kContentWidth = Theme::kStage.x - 2 * Theme::kMargin;
// The chart's area, and the room left of it and below it for the labels of the scale and of the days:
// fourteen days a column apart wide enough for their slanted dates not to touch, and the eleven steps of
// the scale far enough apart for their labels not to.
constexpr Vec2 kChartArea{300, 150};
constexpr Vec2 kChartAreaOffset{50, 46};
constexpr float kChartTop = 82;
constexpr float kListTop = kChartTop + kChartArea.y + kChartAreaOffset.y + 10;
constexpr float kDayRowHeight = 22;
constexpr float kDayRowSpacing = 2;
// The three columns of the list: the day, its answers and its share right at the first try.
// Below the due line: the category, its chart, its days and the way to their other pages.
constexpr float kPractisedTop = 100;
constexpr float kPagerHeight = 48;
constexpr float kPagerFromBottom = 12;
static_assert(kPractisedTop + kListTop + kDayRowHeight +
                  ProgressView::kDaysPerPage * (kDayRowHeight + kDayRowSpacing) <=
              Theme::kStage.y - kPagerFromBottom - kPagerHeight);
constexpr float kDateWidth = 150;
constexpr float kFigureWidth = 88;

struct DayColumn {
    std::string_view name;
    float width;
    HorizontalAlignment alignment;
};
constexpr DayColumn kDayColumns[] = {{"Date", kDateWidth, HorizontalAlignment::Left},
                                     {"Answered", kFigureWidth, HorizontalAlignment::Right},
                                     {"FirstTry", kFigureWidth, HorizontalAlignment::Right}};

// A line of the list's columns, left to right, in `style` and with the given texts.
void addDayColumns(const ObjectRef& row, const std::string_view (&texts)[3], kit::TextStyle style) {
    float left = 8;
    for (size_t i = 0; i < 3; ++i) {
        style.alignment = kDayColumns[i].alignment;
        kit::text(row, kDayColumns[i].name, texts[i],
                  kit::at({0, 0.5f}, {kDayColumns[i].width, kDayRowHeight}, {left, 0}), style);
        left += kDayColumns[i].width;
    }
}

// A day of the list, which ProgressView fills and names for screen readers.
ObjectRef addDayRowTemplate(const ObjectRef& canvas) {
    const ObjectRef row = kit::box(canvas, "DayRow", kit::at({0.5f, 0.5f}, {kContentWidth, kDayRowHeight}));
    kit::paint(row, Theme::kPrimaryLight, "rounded").blocksPointer = false;
    kit::accessible(row, "listitem");
    addDayColumns(row, {"", "", ""}, {Theme::kSmallestFont, Theme::kText});
    row.setActive(false);
    return row;
}

// The name of the category shown, between the arrows that go round the categories practised.
void addCategoryArrows(const ObjectRef& practised, ProgressView& view) {
    const ObjectRef row = kit::box(practised, "CategoryRow", kit::atTop({kContentWidth, 48}, 0));
    view.previousCategory =
        kit::iconButton(row, "PreviousCategory", "back", kit::localized(row, "progress.previousCategory"),
                        kit::at({0, 0.5f}, {48, 48}), Theme::kPrimary,
                        parts::calling(view, &ProgressView::showPreviousCategory))
            .object();
    Button& next = kit::iconButton(row, "NextCategory", "back", kit::localized(row, "progress.nextCategory"),
                                   kit::at({1, 0.5f}, {48, 48}), Theme::kPrimary,
                                   parts::calling(view, &ProgressView::showNextCategory));
    next.object().child("Icon").setScale({-1, 1, 1});  // the same arrow, pointing the other way
    view.nextCategory = next.object();
    view.categoryName = kit::text(row, "CategoryName", "", kit::inset(56, 0, 56, 0),
                                  {Theme::kHeadingFont, Theme::kPrimary, true});
    kit::heading(view.categoryName.get()->object(), 2);
}

// The days of the category shown, newest first, under the line that names the columns.
void addDayList(const ObjectRef& practised, ProgressView& view) {
    const ObjectRef heading =
        kit::box(practised, "DayColumns", kit::atTop({kContentWidth, kDayRowHeight}, kListTop));
    addDayColumns(heading,
                  {kit::localized(heading, "progress.day"), kit::localized(heading, "progress.answered"),
                   kit::localized(heading, "progress.firstTry")},
                  {Theme::kSmallestFont, Theme::kMutedText, true});
    view.dayRows =
        kit::box(practised, "Days",
                 kit::atTop({kContentWidth, ProgressView::kDaysPerPage * (kDayRowHeight + kDayRowSpacing)},
                            kListTop + kDayRowHeight));
    kit::accessible(view.dayRows, "list", kit::localized(view.dayRows, "progress.days"));
    VerticalLayout& column = view.dayRows.addComponent<VerticalLayout>();
    column.spacing = kDayRowSpacing;
    column.verticalAlignment = VerticalAlignment::Top;
    column.controlChildWidth = true;
}

// The panel of the history in a file, closed at first, and the way to it at the right of the top `bar`.
void addHistoryFiles(const ObjectRef& canvas, Practice& practice, const ObjectRef& bar, ProgressView& view) {
    const ObjectRef panel =
        kit::cover(canvas, "HistoryFilesPanel", Theme::kShade, kit::localized(canvas, "files.title"));
    HistoryFiles& files =
        kit::holder(canvas, std::string(HistoryFiles::kObjectName)).addComponent<HistoryFiles>(practice);
    files.panel = panel;
    files.view = view;
    const ObjectRef card = kit::box(panel, "HistoryFilesCard", kit::at({0.5f, 0.5f}, {320, 440}));
    kit::paint(card, Theme::kCard, "rounded");
    kit::text(card, "HistoryFilesTitle", kit::localized(card, "files.title"), kit::atTop({280, 40}, 16),
              {Theme::kHeadingFont, Theme::kText, true});
    kit::text(card, "HistoryFilesText", kit::localized(card, "files.explanation"), kit::atTop({280, 120}, 60),
              {Theme::kBodyFont, Theme::kText, false, true});
    kit::button(card, "SaveHistory", kit::localized(card, "files.save"),
                kit::atTop({280, Theme::kButtonHeight}, 188), Theme::kStart,
                parts::calling(files, &HistoryFiles::Save));
    kit::button(card, "LoadHistory", kit::localized(card, "files.load"),
                kit::atTop({280, Theme::kButtonHeight}, 252), Theme::kPrimary,
                parts::calling(files, &HistoryFiles::Load));
    files.status = kit::text(card, "HistoryFilesStatus", "", kit::atTop({280, 66}, 314),
                             {Theme::kSmallFont, Theme::kText, false, true});
    kit::button(card, "HistoryFilesClose", kit::localized(card, "common.close"),
                kit::atBottom({160, Theme::kButtonHeight}, 16), Theme::kMutedText,
                parts::calling(files, &HistoryFiles::Close))
        .shortcut = "Escape";
    panel.setActive(false);
    kit::iconButton(bar, "OpenHistoryFiles", "file", kit::localized(bar, "files.title"),
                    kit::at({1, 0.5f}, {48, 48}, {-Theme::kMargin, 0}), Theme::kPrimary,
                    parts::calling(files, &HistoryFiles::Open));
}

}  // namespace

void buildProgressScreen(Engine& engine, Practice& practice) {
    parts::addSoundObject(engine, practice);
    const ObjectRef canvas = parts::addCanvas(engine);
    ScreenLoader& loader = parts::addFadePanel(canvas, practice);
    const ObjectRef bar =
        parts::addTopBar(canvas, kit::localized(canvas, "progress.title"),
                         parts::calling(loader, &ScreenLoader::load, std::string(ScreenNames::choice)))
            .object()
            .parent();

    ProgressView& view = kit::holder(canvas, "Progress").addComponent<ProgressView>(practice);
    view.dayRowTemplate = addDayRowTemplate(canvas);
    view.dueLine = kit::text(canvas, "DueLine", "", kit::atTop({kContentWidth, 28}, 64),
                             {Theme::kBodyFont, Theme::kText});
    view.none = kit::text(canvas, "NothingPractised", kit::localized(canvas, "progress.nothingPractised"),
                          kit::atTop({kContentWidth - 24, 96}, 140),
                          {Theme::kBodyFont, Theme::kMutedText, false, true})
                    .object();

    view.practised = kit::box(canvas, "Practised", kit::inset(0, 0, 0, kPractisedTop));
    addCategoryArrows(view.practised, view);
    kit::text(view.practised, "ChartCaption", kit::localized(view.practised, "progress.chart"),
              kit::atTop({kContentWidth, 24}, 52), {Theme::kSmallFont, Theme::kMutedText});
    RectLayout chart = kit::atTop({Theme::kStage.x, kChartArea.y + kChartAreaOffset.y}, kChartTop);
    view.graph = parts::addChart(view.practised, chart, kChartArea, kChartAreaOffset,
                                 kit::localized(view.practised, "progress.chart"));
    addDayList(view.practised, view);
    parts::addPager(view.practised, kit::atBottom({kContentWidth, kPagerHeight}, kPagerFromBottom), view);
    addHistoryFiles(canvas, practice, bar, view);

    loader.object().bringToFront();
}

}  // namespace numerale
