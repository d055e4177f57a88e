#include "screens/LevelParts.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/VerticalLayout.h"
#include "progress/BarChart.h"
#include "progress/Heart.h"
#include "progress/LevelChart.h"
#include "progress/MistakeList.h"
#include "progress/SummaryRow.h"
#include "screens/ChartParts.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/ScreenNames.h"

namespace numerale::parts {
namespace {

// The summary panel grows to 125 %: it is drawn at four fifths of the screen, so that grown it covers it.
constexpr float kSummaryGrowth = 1.25f;
constexpr Vec2 kSummarySize{Theme::kStage.x / kSummaryGrowth, Theme::kStage.y / kSummaryGrowth};
// Texts in whole pixels, as the page sets up its font's sizes ahead: grown, about the body's size (17.5 on
// screen) and about a fifth more than a heading's (26.25) for the title.
constexpr float kSummaryFont = 14;
constexpr float kSummaryTitleFont = 21;
constexpr float kSummaryTouch = 44;  // 55 on screen
constexpr float kSummaryCardInset = 10;
constexpr Vec2 kSummaryCard{kSummarySize.x - 2 * kSummaryCardInset, kSummarySize.y - 2 * kSummaryCardInset};
constexpr float kSummaryRowHeight = 32;
constexpr float kSummaryRowSpacing = 4;
constexpr float kSummaryPagerHeight = 48;  // its buttons' height
constexpr float kChartWidth = 250;
constexpr float kChartHeight = 196;
// The card of the missed items, and their list on it, between its title and the way to the other pages:
// room for a page of the highest rows.
constexpr Vec2 kMistakesCard{340, 600};
constexpr float kMistakeListTop = 52;
constexpr float kMistakeListBottom = 134;
constexpr float kMistakeRowSpacing = 6;
static_assert(MistakeList::kRowsPerPage * MistakeList::kHighestRow +
                  (MistakeList::kRowsPerPage - 1) * kMistakeRowSpacing <=
              kMistakesCard.y - kMistakeListTop - kMistakeListBottom);

ObjectRef addHeartTemplate(const ObjectRef& canvas) {
    const ObjectRef heart = kit::box(canvas, "Heart", kit::at({0.5f, 0.5f}, {36, 36}));
    kit::decoration(heart, "HeartEmpty", RectLayout::stretched(), Theme::kHeartEmpty, "heart");
    const ObjectRef full =
        kit::decoration(heart, "HeartFull", RectLayout::stretched(), Theme::kHeart, "heart");
    heart.addComponent<Heart>().full = full;
    heart.setActive(false);
    return heart;
}

// A category row of the summary: its key and score, and three stars, each a toggle whose graphic is a full
// star over an empty one, which screen readers take for a picture.
ObjectRef addRowTemplate(const ObjectRef& canvas, std::string_view name, Color background) {
    const ObjectRef row = kit::box(canvas, name, kit::at({0.5f, 0.5f}, {240, kSummaryRowHeight}));
    kit::paint(row, background, "rounded").blocksPointer = false;
    kit::accessible(row, "listitem");
    SummaryRow& stars = row.addComponent<SummaryRow>();
    stars.title = kit::text(row, "RowTitle", "", kit::inset(10, 0, 96, 0),
                            {kSummaryFont, Theme::kText, true, false, HorizontalAlignment::Left});
    for (int32_t i = 0; i < 3; ++i) {
        const ObjectRef star =
            kit::box(row, "Star" + std::to_string(i),
                     kit::at({1, 0.5f}, {26, 26}, {-8 - 28.0f * static_cast<float>(2 - i), 0}));
        kit::decoration(star, "StarEmpty", RectLayout::stretched(), Theme::kStarEmpty, "star");
        Toggle& toggle = star.addComponent<Toggle>();
        toggle.interactable = false;
        toggle.graphic = kit::decoration(star, "StarFull", RectLayout::stretched(), Theme::kStar, "star");
        kit::accessible(star, "img");  // named by its row, full or empty
        stars.toggles.push_back(toggle);
    }
    row.setActive(false);
    return row;
}

// A control of the summary, its caption as small as the summary's text; gives the caption.
Label& addSummaryButton(const ObjectRef& card, std::string_view name, std::string_view caption,
                        const RectLayout& layout, Color color, std::function<void()> onClick) {
    return kit::caption(kit::pressable(card, name, layout, color, std::move(onClick)), caption, kSummaryFont);
}

// A text of a row of missed items, in lines as high as `MistakeList` makes it.
Label& addRowLines(const ObjectRef& row, std::string_view name, Color color) {
    return kit::text(
        row, name, "", kit::at({0.5f, 0.5f}, {0, 0}),
        {Theme::kSmallFont, color, false, true, HorizontalAlignment::Left, VerticalAlignment::Top});
}

// A row of the list of missed items, its texts one under the other: the written form, the words and what
// the learner gave.
ObjectRef addMistakeRowTemplate(const ObjectRef& canvas) {
    const ObjectRef row = kit::box(canvas, "MistakeRow", kit::at({0.5f, 0.5f}, {316, 0}));
    kit::paint(row, Theme::kPrimaryLight, "rounded").blocksPointer = false;
    kit::accessible(row, "listitem");
    VerticalLayout& column = row.addComponent<VerticalLayout>();
    column.paddingLeft = column.paddingRight = 10;
    column.paddingTop = column.paddingBottom = MistakeList::kRowPadding;
    column.spacing = MistakeList::kRowSpacing;
    column.verticalAlignment = VerticalAlignment::Top;
    column.controlChildWidth = true;
    kit::text(row, "Written", "", kit::at({0.5f, 0.5f}, {0, MistakeList::kWrittenHeight}),
              {Theme::kBodyFont, Theme::kText, true, false, HorizontalAlignment::Left})
        .romanian = true;
    addRowLines(row, "Words", Theme::kText).romanian = true;
    addRowLines(row, "Given", Theme::kMutedText);
    row.setActive(false);
    return row;
}

// The list of missed items "MistakesPanel", closed until the summary opens it: the page of rows, or the line
// that nothing was missed, and the way to the other pages.
ObjectRef addMistakesPanel(const ObjectRef& canvas, LevelSummary& summary) {
    const ObjectRef rowTemplate = addMistakeRowTemplate(canvas);
    const ObjectRef panel =
        kit::cover(canvas, "MistakesPanel", Theme::kShade, kit::localized(canvas, "mistakes.title"));
    const ObjectRef card = kit::box(panel, "MistakesCard", kit::at({0.5f, 0.5f}, kMistakesCard));
    kit::paint(card, Theme::kCard, "rounded");
    kit::text(card, "MistakesTitle", kit::localized(card, "mistakes.title"), kit::atTop({300, 32}, 12),
              {Theme::kHeadingFont, Theme::kPrimary, true});

    MistakeList& list = panel.addComponent<MistakeList>();
    list.rowTemplate = rowTemplate;
    list.rows = kit::box(card, "MistakeRows", kit::inset(12, kMistakeListBottom, 12, kMistakeListTop));
    kit::accessible(list.rows, "list");
    VerticalLayout& column = list.rows.addComponent<VerticalLayout>();
    column.spacing = kMistakeRowSpacing;
    column.verticalAlignment = VerticalAlignment::Top;
    column.controlChildWidth = true;
    list.none = kit::text(card, "NoMistakes", kit::localized(card, "mistakes.none"),
                          kit::atTop({300, 40}, 64), {Theme::kBodyFont, Theme::kMutedText})
                    .object();

    addPager(card, kit::atBottom({316, 48}, 78), list);
    kit::button(card, "MistakesClose", kit::localized(card, "common.close"),
                kit::atBottom({160, Theme::kButtonHeight}, 14), Theme::kPrimary,
                [panel] { panel.setActive(false); })
        .shortcut = "Escape";
    summary.mistakes = list;
    panel.setActive(false);
    return panel;
}

// A line of the summary: its caption, to which the summary adds its figure after a space.
Label& addSummaryLine(const ObjectRef& card, std::string_view name, std::string_view caption, float fromTop) {
    return kit::text(card, name, std::string(caption) + " ", kit::atTop({230, 22}, fromTop),
                     {kSummaryFont, Theme::kText, false, false, HorizontalAlignment::Left});
}

}  // namespace

ActivityFrame addActivityFrame(Engine& engine, Practice& practice, std::string_view title) {
    addSoundObject(engine, practice);
    const ObjectRef canvas = addCanvas(engine);
    ItemSource& generator = addGenerator(canvas, practice);
    ScreenLoader& loader = addFadePanel(canvas, practice);
    Button& back = addTopBar(canvas, title, {});
    addLanguageToTopBar(back.object().parent());
    return {&practice, canvas, &generator, &loader, &back};
}

ItemSource& addGenerator(const ObjectRef& canvas, Practice& practice) {
    return kit::box(canvas, "Generator", RectLayout::stretched()).addComponent<ItemSource>(practice);
}

Label& addTitleCard(const ObjectRef& canvas, Vec2 size, float fromTop, kit::TextStyle style) {
    const ObjectRef card = kit::box(canvas, "TitleCard", kit::atTop(size, fromTop));
    kit::paint(card, Theme::kCard, "rounded");
    Label& title = kit::text(card, "Title", "", kit::inset(12, 6, 12, 6), style);
    title.romanian = true;  // the item's words
    title.object().setScale({0, 0, 0});
    kit::heading(title.object(), 2).announce = true;
    return title;
}

LivesController& addLives(const ObjectRef& canvas, Practice& practice, float fromTop) {
    const ObjectRef heart = addHeartTemplate(canvas);
    const ObjectRef row = kit::box(canvas, "Lives", kit::atTop({320, 36}, fromTop));
    HorizontalLayout& layout = row.addComponent<HorizontalLayout>();
    layout.spacing = 4;
    layout.controlChildHeight = true;
    kit::accessible(row, "img");  // named by the controller with the lives left
    LivesController& lives = row.addComponent<LivesController>(practice);
    lives.heartTemplate = heart;
    lives.row = row;
    lives.rowLayout = layout;
    return lives;
}

LevelSummary& addSummary(const ObjectRef& canvas, Practice& practice,
                         const ComponentRef<ScreenLoader>& loader) {
    const ObjectRef rowA = addRowTemplate(canvas, "RowA", Theme::kPrimaryLight);
    const ObjectRef rowB = addRowTemplate(canvas, "RowB", Theme::kBackground);

    const ObjectRef stats = kit::box(canvas, "Stats", kit::at({0.5f, 0.5f}, kSummarySize));
    kit::paint(stats,
               Theme::kShade);  // over the whole screen once grown: the level can no longer be answered
    kit::accessible(stats, "dialog", kit::localized(stats, "summary.title"));
    stats.setScale({0, 0, 0});
    LevelSummary& summary = stats.addComponent<LevelSummary>(practice);
    const ObjectRef card =
        kit::box(stats, "SummaryCard",
                 kit::inset(kSummaryCardInset, kSummaryCardInset, kSummaryCardInset, kSummaryCardInset));
    kit::paint(card, Theme::kCard, "rounded");
    kit::text(card, "SummaryTitle", kit::localized(card, "summary.title"), kit::atTop({230, 30}, 14),
              {kSummaryTitleFont, Theme::kPrimary, true});
    summary.panel = stats;
    summary.totalTime = addSummaryLine(card, "TimpTotal", kit::localized(card, "summary.totalTime"), 54);
    summary.itemCount = addSummaryLine(card, "NrItemi", kit::localized(card, "summary.items"), 78);
    summary.averageTime = addSummaryLine(card, "TimpMediu", kit::localized(card, "summary.averageTime"), 102);
    // The categories' rows above the two rows of controls, a page at a time when they do not all fit.
    constexpr float kRowsTop = 130;
    constexpr float kRowsBottom = 110;
    const ObjectRef rows = kit::box(card, "Rows", kit::inset(12, kRowsBottom, 12, kRowsTop));
    kit::accessible(rows, "list");
    VerticalLayout& list = rows.addComponent<VerticalLayout>();
    list.spacing = kSummaryRowSpacing;
    list.verticalAlignment = VerticalAlignment::Top;
    list.controlChildWidth = true;
    summary.rows = rows;
    summary.rowTemplates = {rowA, rowB};
    summary.rowsRoom = kSummaryCard.y - kRowsTop - kRowsBottom;
    summary.rowPitch = kSummaryRowHeight + kSummaryRowSpacing;
    summary.pagerHeight = kSummaryPagerHeight;
    addPager(card, kit::atBottom({kSummaryCard.x - 24, kSummaryPagerHeight}, kRowsBottom), summary,
             {"Înapoi", "Înainte", 64, kSummaryFont});
    summary.pager.setActive(false);

    const ObjectRef chart = addChartPanel(canvas, practice);  // over the summary
    const ObjectRef mistakes = addMistakesPanel(canvas, summary);
    const float width = 76;
    const float lowerRow = 12;
    const float upperRow = lowerRow + kSummaryTouch + 6;
    addSummaryButton(card, "OpenMistakes", kit::localized(card, "mistakes.title"),
                     kit::at({0, 0}, {90, kSummaryTouch}, {8, upperRow}), Theme::kSpeak,
                     [mistakes] { mistakes.setActive(true); });
    addSummaryButton(card, "Drill", kit::localized(card, "summary.drill"),
                     kit::at({1, 0}, {154, kSummaryTouch}, {-8, upperRow}), Theme::kStart,
                     calling(summary, &LevelSummary::drillMistakes))
        .wrap = true;  // in two lines, at the size of the other captions
    summary.drillButton = card.child("Drill");
    summary.drillButton.setActive(false);
    addSummaryButton(card, "Restart", kit::localized(card, "summary.restart"),
                     kit::at({0, 0}, {width, kSummaryTouch}, {8, lowerRow}), Theme::kStart,
                     calling(summary, &LevelSummary::restart));
    addSummaryButton(
        card, "OpenChart", kit::localized(card, "summary.chart"),
        kit::at({0.5f, 0}, {width, kSummaryTouch}, {0, lowerRow}), Theme::kWrite,
        [chart, graph = ComponentRef<LevelChart>(chart.child("ChartCard/Chart").getComponent<LevelChart>())] {
            chart.setActive(true);
            if (LevelChart* drawn = graph.get()) drawn->showResults();
        });
    // The summary's way back: the browser's Back, once the summary covers the screen's own arrow.
    addSummaryButton(card, "Menu", kit::localized(card, "summary.menu"),
                     kit::at({1, 0}, {width, kSummaryTouch}, {-8, lowerRow}), Theme::kPrimary,
                     calling(loader, &ScreenLoader::load, std::string(ScreenNames::setUp)));
    addHistoryNotice(canvas);  // over the summary and its panels: it tells of a level that was not stored
    card.child("Menu").getComponent<Button>()->shortcut = "BrowserBack";
    return summary;
}

ObjectRef addChartPanel(const ObjectRef& canvas, Practice& practice) {
    const ObjectRef panel =
        kit::cover(canvas, "ChartPanel", Theme::kShade, kit::localized(canvas, "chart.panel"));
    const ObjectRef card = kit::box(panel, "ChartCard", kit::at({0.5f, 0.5f}, {340, 440}));
    kit::paint(card, Theme::kCard, "rounded");
    kit::text(card, "ChartTitle", kit::localized(card, "chart.title"), kit::atTop({300, 52}, 12),
              {Theme::kBodyFont, Theme::kText, true, true});

    BarChart& graph = addChart(card, kit::inset(0, 104, 0, 70), {kChartWidth, kChartHeight}, {62, 70},
                               kit::localized(card, "chart.spoken"));
    graph.object().addComponent<LevelChart>(practice).graph = graph;
    addChartLegend(card, kit::atBottom({312, 24}, 76));
    kit::button(card, "ChartClose", kit::localized(card, "common.close"),
                kit::atBottom({160, Theme::kButtonHeight}, 12), Theme::kPrimary,
                [panel] { panel.setActive(false); })
        .shortcut = "Escape";
    panel.setActive(false);
    return panel;
}

}  // namespace numerale::parts
