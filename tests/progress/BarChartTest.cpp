/*
 * Tests the bar chart through an engine fixture: what a draw creates, where each piece lies, which
 * labels and colours it gets, and how the tooltip follows the pointer. A draw takes values, an
 * optional visual, the number of values to show and two label functions, and replaces what the
 * draw before it made. The expected numbers rest on a container of 400 by 300 units, in which the
 * horizontal step is 400 / (shown values + 1) and one unit of value is 3 units high. The later
 * tests choose their own screen layout, for a chart that is hidden, incomplete or copied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "progress/BarChart.h"
#include "progress/ChartScreen.h"
#include "screens/Theme.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Keeps the order of the list, so the ordered matchers below also check that the parts run from
// left to right or from bottom to top.
std::vector<Vec2> positionsOf(const std::vector<ObjectRef>& objects) {
    std::vector<Vec2> positions;
    for (const ObjectRef& object : objects) positions.push_back(object.layout().anchoredPosition);
    return positions;
}

std::vector<Vec2> sizesOf(const std::vector<ObjectRef>& objects) {
    std::vector<Vec2> sizes;
    for (const ObjectRef& object : objects) sizes.push_back(object.layout().sizeDelta);
    return sizes;
}

// A colour in 8-bit channels, as the chart's colours are given.
std::vector<int> bytesOf(Color color) {
    std::vector<int> bytes;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Rounding is needed because a product that lands slightly under 197 would be cut to 196
        // by a plain cast.
        bytes.push_back(static_cast<int>(std::lround(channel * 255.0f)));
    }
    return bytes;
}

// The name of the object drawn last of all those inside `area`.
std::string lastDrawnInside(Engine& engine, const ObjectRef& area) {
    std::string last;
    for (const SnapshotNode& node : engine.snapshot().nodes) {
        // Walking up the parents accepts descendants at any depth and `area` itself. Later nodes
        // overwrite earlier ones, and the result stays empty if no node is inside.
        for (ObjectRef at(&engine, node.id); at; at = at.parent()) {
            if (at == area) last = node.name;
        }
    }
    return last;
}

// An x label that shows which list index it names.
std::string keyed(int32_t listIndex) { return "k" + std::to_string(listIndex); }

// The heights of the eleven steps of the scale in a container 300 high.
const std::vector<Vec2> kScaleLabelPlaces = {{-7, 0},   {-7, 30},  {-7, 60},  {-7, 90},  {-7, 120}, {-7, 150},
                                             {-7, 180}, {-7, 210}, {-7, 240}, {-7, 270}, {-7, 300}};

class ChartDrawing : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        showScreen();
    }
    void draw(std::vector<int32_t> values, int32_t visibleAmount = 0, BarChart::AxisLabelX labelX = {},
              BarChart::AxisLabelY labelY = {}) {
        // The null visual selects the chart's own bars, and an amount of 0 shows the whole list.
        // Default-constructed label functions are empty, which the chart reads as no change.
        chart().draw(std::move(values), nullptr, visibleAmount, std::move(labelX), std::move(labelY));
    }
};

TEST_F(ChartDrawing, SetUpHidesTheTemplatesAndTheTooltipAndDrawsNothing) {
    for (const ObjectRef& original :
         {chart().labelTemplateX, chart().labelTemplateY, chart().gridLineTemplateX,
          chart().gridLineTemplateY, chart().tooltip}) {
        EXPECT_TRUE(original.alive());
        EXPECT_FALSE(original.activeSelf()) << original.name();
    }
    // The chart starts with a single 0 in its list although no bar has been drawn.
    EXPECT_THAT(chart().values, ElementsAre(0));
    EXPECT_NE(chart().bars, nullptr);
    EXPECT_THAT(chart().drawnParts, IsEmpty());
    EXPECT_THAT(chart().drawnValues, IsEmpty());
    EXPECT_EQ(container().childCount(), 5);  // the grid lines, the axis, the two label templates, the tooltip
    EXPECT_EQ(fixture.engine().snapshot().find("bar"), nullptr);
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

// The relative luminance of a colour, as the contrast of the web's accessibility guidelines reads it.
double luminance(Color color) {
    // Undoes the sRGB curve, which is straight for very dark channels and a power above them; the
    // weights below apply to linear light only.
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// A bar of any colour is seen against the white card it stands on: at least 3 : 1.
TEST(ChartColours, EachContrastsWithTheCardAtLeastThreeToOne) {
    for (const Color bar : {BarChart::red, BarChart::yellow, BarChart::green}) {
        // The card is the lighter of the two and so goes on top of the fraction. With a luminance
        // of 1 for the card, a bar may reach 1.05 / 3 - 0.05 = 0.3 at most.
        EXPECT_GE((luminance(Theme::kCard) + 0.05) / (luminance(bar) + 0.05), 3.0);
    }
}

TEST_F(ChartDrawing, ThreeValuesInAFourHundredByThreeHundredContainer) {
    draw({20, 50, 90});

    // 400 / (3 + 1) = 100: one step more than there are values leaves the first and last bar
    // equally far from the edges.
    EXPECT_FLOAT_EQ(chart().valueStep, 100.0f);
    EXPECT_EQ(chart().shownValueCount, 3);
    const std::vector<ObjectRef> drawnBars = bars();
    ASSERT_EQ(drawnBars.size(), 3u);
    for (const ObjectRef& bar : drawnBars) {
        EXPECT_EQ(bar.layout().anchorMin, (Vec2{0, 0}));
        EXPECT_EQ(bar.layout().anchorMax, (Vec2{0, 0}));
        // With the pivot at the middle of the bottom edge, the position is the foot of the bar and
        // the height extends upwards only.
        EXPECT_EQ(bar.layout().pivot, (Vec2{0.5f, 0}));
    }
    EXPECT_THAT(positionsOf(drawnBars), ElementsAre(Vec2{100, 0}, Vec2{200, 0}, Vec2{300, 0}));
    // The width is 80 percent of the step, and the height is value / 100 of the container: 20
    // gives 60, 50 gives 150 and 90 gives 270.
    EXPECT_THAT(sizesOf(drawnBars), ElementsAre(Vec2{80, 60}, Vec2{80, 150}, Vec2{80, 270}));
    EXPECT_THAT(bytesOf(colorOf(drawnBars[0])), ElementsAre(197, 48, 48, 255));
    EXPECT_THAT(bytesOf(colorOf(drawnBars[1])), ElementsAre(183, 121, 31, 255));
    EXPECT_THAT(bytesOf(colorOf(drawnBars[2])), ElementsAre(47, 133, 90, 255));

    EXPECT_THAT(positionsOf(labelsX()), ElementsAre(Vec2{100, -7}, Vec2{200, -7}, Vec2{300, -7}));
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("0", "1", "2"));
    EXPECT_THAT(positionsOf(dashesX()), ElementsAre(Vec2{100, -3}, Vec2{200, -3}, Vec2{300, -3}));
    // The first number is the length of the line, which spans the container's height of 300 here
    // and its width of 400 for the lines of the scale.
    EXPECT_THAT(sizesOf(dashesX()), ElementsAre(Vec2{300, 1}, Vec2{300, 1}, Vec2{300, 1}));

    EXPECT_THAT(positionsOf(labelsY()), ElementsAreArray(kScaleLabelPlaces));
    EXPECT_THAT(textsOf(labelsY()),
                ElementsAre("0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"));
    std::vector<Vec2> scaleDashPlaces;
    // Each line of the scale shares the height of its label and differs only in x.
    for (const Vec2& place : kScaleLabelPlaces) scaleDashPlaces.push_back({-4, place.y});
    EXPECT_THAT(positionsOf(dashesY()), ElementsAreArray(scaleDashPlaces));
    for (const Vec2& size : sizesOf(dashesY())) EXPECT_EQ(size, (Vec2{400, 1}));
    // Every label and grid line of the draw, and only those, are the chart's to destroy next time.
    EXPECT_EQ(chart().drawnParts.size(), 3u + 3u + 11u + 11u);
}

TEST_F(ChartDrawing, TheLearnerSeesTheBarsStandOnTheContainersBottomEdge) {
    draw({20, 50, 90});
    fixture.step();
    const Rect area = container().screenRect();
    const std::vector<ObjectRef> drawnBars = bars();
    const float heights[] = {60, 150, 270};
    for (size_t i = 0; i < drawnBars.size(); ++i) {
        const Rect bar = drawnBars[i].screenRect();
        // Distances are taken from the container's own rectangle, so the test does not depend on
        // where the card lies on the screen.
        EXPECT_FLOAT_EQ(bar.center().x - area.x, 100.0f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(bar.width, 80.0f);
        EXPECT_FLOAT_EQ(bar.height, heights[i]);
        EXPECT_FLOAT_EQ(bar.y + bar.height, area.y + area.height);  // screen y grows downwards
    }
}

TEST_F(ChartDrawing, DrawnWhileThePanelIsScaledToZeroItTakesTheContainersOwnUnits) {
    // A scale of zero makes the container's size on screen zero, so a chart that measured in
    // screen units would get a step of 0 here.
    fixture.object("ChartCard").setScale({0, 0, 0});
    fixture.step();
    draw({20, 50, 90});
    EXPECT_FLOAT_EQ(chart().valueStep, 100.0f);
    EXPECT_THAT(sizesOf(bars()), ElementsAre(Vec2{80, 60}, Vec2{80, 150}, Vec2{80, 270}));

    fixture.object("ChartCard").setScale({1.25f, 1.25f, 1});
    fixture.step();
    // Scaling acts on the finished bars, without another draw: 80 * 1.25 = 100 and 270 * 1.25 =
    // 337.5.
    const Rect tallest = bars()[2].screenRect();
    EXPECT_FLOAT_EQ(tallest.width, 100.0f);
    EXPECT_FLOAT_EQ(tallest.height, 337.5f);
}

TEST_F(ChartDrawing, TheScaleStepsAreComputedInSinglePrecision) {
    std::vector<float> asked;
    // The chart keeps the function after the draw, so the vector captured by reference has to
    // outlive any later call.
    draw({}, 0, {}, [&asked](float value) {
        asked.push_back(value);
        return std::string("y");
    });
    static_assert(30.000002f != 30.0f && 60.000004f != 60.0f, "the steps differ from whole tens");
    // ElementsAre compares the floats exactly, whereas EXPECT_FLOAT_EQ would accept 30 for
    // 30.000002. The odd digits are what float rounding yields: 0.3f * 100 is 30.000002f.
    EXPECT_THAT(asked, ElementsAre(0.0f, 10.0f, 20.0f, 30.000002f, 40.0f, 50.0f, 60.000004f, 70.0f, 80.0f,
                                   90.0f, 100.0f));
}

TEST_F(ChartDrawing, AnEmptyListDrawsOnlyTheScaleWithTheWholeWidthAsItsStep) {
    draw({});
    // 400 / (0 + 1): the added one also keeps an empty list from dividing by zero.
    EXPECT_FLOAT_EQ(chart().valueStep, 400.0f);
    EXPECT_THAT(bars(), IsEmpty());
    EXPECT_THAT(labelsX(), IsEmpty());
    EXPECT_THAT(dashesX(), IsEmpty());
    EXPECT_EQ(labelsY().size(), 11u);
    EXPECT_EQ(dashesY().size(), 11u);
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

struct ColourCase {
    int32_t value;
    Color color;
    float height;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << "value " << c.value; }

// ChartTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class ChartColours : public ChartDrawing, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ChartColours, ABarsColourChangesAtThirtyFourAndSixtyEight) {
    draw({GetParam().value});
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(colorOf(bars()[0]), GetParam().color) << GetParam().value;
    // One value gives a step of 400 / 2 = 200, which puts the bar in the middle and makes it 200 *
    // 0.8 = 160 wide.
    EXPECT_EQ(bars()[0].layout().anchoredPosition, (Vec2{200, 0}));
    EXPECT_FLOAT_EQ(bars()[0].layout().sizeDelta.x, 160.0f);
    EXPECT_FLOAT_EQ(bars()[0].layout().sizeDelta.y, GetParam().height);
}

// Each threshold is tried on both sides, 33 against 34 and 67 against 68, along with the ends 0
// and 100. The heights are three times the value, as 100 fills the container.
INSTANTIATE_TEST_SUITE_P(Thresholds, ChartColours,
                         ::testing::Values(ColourCase{0, BarChart::red, 0}, ColourCase{33, BarChart::red, 99},
                                           ColourCase{34, BarChart::yellow, 102},
                                           ColourCase{67, BarChart::yellow, 201},
                                           ColourCase{68, BarChart::green, 204},
                                           ColourCase{100, BarChart::green, 300}));

TEST_F(ChartDrawing, TheDefaultLabelsAreTheListIndexAndTheValueRoundedHalfToEven) {
    draw({5});
    EXPECT_EQ(chart().labelOfValue(12), "12");
    // 12.5 and 37.5 lie exactly between two whole numbers and go to the even one, 12 and 38. The
    // inexact 30.000002 must not show in the label.
    EXPECT_EQ(chart().labelOfScale(12.5f), "12");
    EXPECT_EQ(chart().labelOfScale(37.5f), "38");
    EXPECT_EQ(chart().labelOfScale(30.000002f), "30");
}

TEST_F(ChartDrawing, FiveValuesWithTwoVisibleDrawTheLastTwo) {
    draw({10, 20, 30, 40, 50}, 2, keyed);
    EXPECT_EQ(chart().shownValueCount, 2);
    // The step counts the shown values, not the whole list: 400 / (2 + 1).
    EXPECT_FLOAT_EQ(chart().valueStep, 400.0f / 3.0f);
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_FLOAT_EQ(bars()[0].layout().anchoredPosition.x, 400.0f / 3.0f);
    EXPECT_FLOAT_EQ(bars()[1].layout().anchoredPosition.x, 800.0f / 3.0f);
    // Taking the width from valueStep avoids writing a rounded decimal for 106.67, since whole
    // sizes are compared here.
    EXPECT_THAT(sizesOf(bars()),
                ElementsAre(Vec2{chart().valueStep * 0.8f, 120}, Vec2{chart().valueStep * 0.8f, 150}));
    // The label function gets the index in the whole list, so the last two of five are 3 and 4,
    // not 0 and 1.
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("k3", "k4"));
    EXPECT_EQ(chart().drawnValues.size(), 2u);
}

TEST_F(ChartDrawing, AVisibleAmountOfZeroOrLessOrPastTheListDrawsEveryValue) {
    // 5 equals the length of the list, and 6 and 100 exceed it; the count shown must then be the
    // length, not the amount asked for.
    for (const int32_t visibleAmount : {0, -1, 5, 6, 100}) {
        draw({10, 20, 30, 40, 50}, visibleAmount);
        EXPECT_EQ(chart().shownValueCount, 5) << visibleAmount;
        EXPECT_EQ(bars().size(), 5u) << visibleAmount;
    }
}

TEST_F(ChartDrawing, AbsentLabelFunctionsKeepTheLastOnes) {
    draw({10, 20, 30}, 2, keyed, [](float value) { return "v" + std::to_string(static_cast<int>(value)); });
    draw({40, 50, 60}, 2);
    // Only the draw before this one passed the functions. With the last two of three values shown,
    // the indices are 1 and 2.
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("k1", "k2"));
    EXPECT_EQ(textsOf(labelsY()).back(), "v100");
}

TEST_F(ChartDrawing, ANewDrawLeavesNothingOfTheOneBefore) {
    draw({10, 20, 30});
    // Copies are taken because the next draw replaces the chart's own list; the references can
    // still be asked whether their objects live.
    const std::vector<ObjectRef> before = chart().drawnParts;
    const std::vector<ObjectRef> barsBefore = bars();
    draw({70});
    for (const ObjectRef& gone : before) EXPECT_FALSE(gone.alive());
    for (const ObjectRef& gone : barsBefore) EXPECT_FALSE(gone.alive());
    fixture.step();
    // The grid lines' container, the axis, the templates and the tooltip, then one bar, one x label and the
    // scale.
    EXPECT_EQ(container().childCount(), 5 + 1 + 1 + 11);
    // The 2 are the grid line templates, which stay under the grid lines' container; the rest are
    // one line for the bar and eleven for the scale.
    EXPECT_EQ(gridLines().childCount(), 2 + 1 + 11);
}

TEST_F(ChartDrawing, AnAbsentListIsRefusedWithAnErrorAndChangesNothing) {
    draw({10, 20});
    const std::vector<ObjectRef> drawnBars = bars();
    const std::vector<ObjectRef> created = chart().drawnParts;
    // An absent list differs from an empty one, which would clear the bars. The amount of 1 and
    // the label function are passed to show that they are dropped along with the list.
    chart().draw(std::nullopt, nullptr, 1, keyed, {});
    EXPECT_THAT(fixture.engine().log().errorLines(), ElementsAre("No values to draw"));
    EXPECT_THAT(chart().values, ElementsAre(10, 20));
    EXPECT_EQ(chart().shownValueCount, 2);
    EXPECT_EQ(bars(), drawnBars);
    EXPECT_EQ(chart().drawnParts, created);
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("0", "1"));
}

// Records what the chart asks of a visual other than bars.
class RecordingVisual : public ValueVisual {
  public:
    explicit RecordingVisual(std::vector<std::string>& heard) : heard_(heard) {}

    // Stands for one drawn value. It writes to the same list as its visual, so the order of calls
    // across both can be checked.
    class Dot : public DrawnValue {
      public:
        explicit Dot(std::vector<std::string>& heard) : heard_(heard) {}
        void place(Vec2 position, float width, const std::string& text) override {
            // The casts cut the fraction, so 133.33 is recorded as 133 and 266.67 as 266.
            heard_.push_back("info " + std::to_string(static_cast<int>(position.x)) + "," +
                             std::to_string(static_cast<int>(position.y)) + " " +
                             std::to_string(static_cast<int>(width)) + " " + text);
        }
        void cleanUp() override { heard_.push_back("dot clean-up"); }
        void setColor(Color color) override { heard_.push_back(color == BarChart::red ? "red" : "other"); }

      private:
        std::vector<std::string>& heard_;
    };

    // The caller owns the returned object. No colour is passed in; the chart sets it afterwards on
    // that object, which is why a colour follows each info line.
    std::unique_ptr<DrawnValue> drawValue(Vec2 position, float width, const std::string& text) override {
        auto dot = std::make_unique<Dot>(heard_);
        dot->place(position, width, text);
        return dot;
    }
    void cleanUp() override { heard_.push_back("visual clean-up"); }

  private:
    // Held by reference, so the list must outlive the visual and its dots, which the chart still
    // uses at the next draw.
    std::vector<std::string>& heard_;
};

TEST_F(ChartDrawing, AnotherVisualDrawsTheValuesAndCleansThemUpAtTheNextDraw) {
    std::vector<std::string> heard;
    chart().draw(std::vector<int32_t>{10, 50}, std::make_shared<RecordingVisual>(heard), 0, {}, {});
    // The visual is cleaned up before its first value. It gets the full step of 400 / 3 as its
    // width, so the narrowing to 80 percent belongs to the bars, and y is the top of the value: 10
    // * 3 = 30.
    EXPECT_THAT(heard,
                ElementsAre("visual clean-up", "info 133,30 133 10", "red", "info 266,150 133 50", "other"));
    EXPECT_THAT(bars(), IsEmpty());
    EXPECT_EQ(labelsX().size(), 2u);

    heard.clear();
    chart().draw(std::vector<int32_t>{10, 50}, std::make_shared<RecordingVisual>(heard), 1, {}, {});
    // Both old dots go before the new value is drawn. Showing one value makes the step 400 / 2 =
    // 200, and 50 lies at a height of 150.
    EXPECT_THAT(heard, ElementsAre("dot clean-up", "dot clean-up", "visual clean-up", "info 200,150 200 50",
                                   "other"));
    EXPECT_THAT(bars(), IsEmpty());
}

TEST_F(ChartDrawing, PointingAtABarShowsItsTooltipAtItsTopCentreOverEverythingElse) {
    draw({20, 57, 90});
    EXPECT_EQ(hover(bars()[1]), "57");
    // The top of the bar for 57 is at 57 * 3 = 171.
    EXPECT_EQ(tooltip().layout().anchoredPosition, (Vec2{200, 171}));
    EXPECT_EQ(tooltip().child("background").layout().sizeDelta, tooltipBackgroundAround("57"));
    // A later sibling is drawn over the earlier ones, so the tooltip must come after the bars and
    // labels that the draw added.
    EXPECT_EQ(tooltip().siblingIndex(), container().childCount() - 1);
    EXPECT_EQ(lastDrawnInside(fixture.engine(), container()), "text");  // over every bar, label and line

    EXPECT_EQ(hover(bars()[0]), "20");
    EXPECT_EQ(tooltip().layout().anchoredPosition, (Vec2{100, 60}));
    moveAway();
    EXPECT_FALSE(tooltip().activeSelf());
}

TEST_F(ChartDrawing, AFingerShowsTheTooltipWhileItIsDown) {
    draw({20, 57, 90});
    fixture.step();
    // Presses without a hover first, as a touch does. The tooltip has to go when the finger lifts,
    // although the release is still over the bar.
    fixture.engine().pointerPress(0, bars()[2].screenRect().center());
    fixture.step();
    EXPECT_TRUE(tooltip().activeSelf());
    EXPECT_EQ(tooltip().child("text").getComponent<Label>()->text, "90");
    fixture.engine().pointerRelease(0, bars()[2].screenRect().center());
    fixture.step();
    EXPECT_FALSE(tooltip().activeSelf());
}

TEST_F(ChartDrawing, ARedrawUnderThePointerHidesTheTooltipOfTheBarItRemoves) {
    draw({20, 57, 90});
    EXPECT_EQ(hover(bars()[1]), "57");
    draw({20, 57, 90});
    // No step runs between the draw and this check, and the pointer has not moved, so the draw
    // itself has to hide the tooltip.
    EXPECT_FALSE(tooltip().activeSelf());
}

// Shows no screen by itself; each test calls showScreen with the layout it needs.
class ChartOnItsScreen : public ChartTest {};

TEST_F(ChartOnItsScreen, AChartHiddenAtFirstDrawsWhenAskedAndIsSetUpOnce) {
    ChartScreenLayout hidden;
    hidden.chartShown = false;
    showScreen(hidden);
    // The panel has not been active yet, so the draw cannot rely on activation to have made the
    // chart ready.
    chart().draw(std::vector<int32_t>{40}, nullptr, 0, {}, {});
    EXPECT_EQ(bars().size(), 1u);
    fixture.object("Canvas").child("ChartPanel").setActive(true);
    fixture.step();
    // Becoming active later must neither remove the bar nor add another.
    EXPECT_EQ(bars().size(), 1u);
    EXPECT_FALSE(chart().labelTemplateX.activeSelf());
    EXPECT_NE(fixture.engine().snapshot().find("bar"), nullptr);
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

TEST_F(ChartOnItsScreen, AMissingPartIsReportedAtSetUp) {
    ChartScreenLayout withoutTooltip;
    withoutTooltip.missingPart = "graphContainer/tooltip";
    showScreen(withoutTooltip);
    // A missing tooltip costs one error line at set-up, and the bars are still drawn afterwards.
    EXPECT_THAT(fixture.engine().log().errorLines(),
                ElementsAre("BarChart: no \"tooltip\" under graphContainer"));
    chart().draw(std::vector<int32_t>{40}, nullptr, 0, {}, {});
    EXPECT_EQ(bars().size(), 1u);
}

TEST_F(ChartOnItsScreen, WithoutItsContainerTheChartDrawsNothingAnywhere) {
    ChartScreenLayout withoutContainer;
    withoutContainer.missingPart = "graphContainer";
    showScreen(withoutContainer);
    EXPECT_THAT(fixture.engine().log().errorLines(),
                ElementsAre("BarChart: no \"graphContainer\" under Chart"));
    // Counted after the screen is built, so a stray object made by the draw would raise the number
    // wherever it was put.
    const int32_t objects = fixture.engine().liveObjectCount();
    chart().draw(std::vector<int32_t>{40}, nullptr, 0, {}, {});
    EXPECT_EQ(fixture.engine().liveObjectCount(), objects);
}

TEST_F(ChartOnItsScreen, ACopiedChartDrawsIntoItsOwnContainer) {
    showScreen();
    const ObjectRef original = fixture.object("Chart");
    const ObjectRef copy = fixture.engine().instantiate(original, fixture.object("ChartCard"));
    BarChart& copied = *copy.getComponent<BarChart>();
    // The copy is made from a chart that is already on its screen, so its references must lead to
    // its own children and not to those of the original.
    EXPECT_EQ(copied.area, copy.child("graphContainer"));
    copied.draw(std::vector<int32_t>{40, 60}, nullptr, 0, {}, {});
    EXPECT_EQ(shownChildren(copy.child("graphContainer"), "bar").size(), 2u);
    EXPECT_THAT(bars(), IsEmpty());
    // Drawing through the copy must leave the original's container and its list of drawn values
    // empty.
    EXPECT_THAT(chart().drawnValues, IsEmpty());
}

}  // namespace
}  // namespace numerale
