/*
 * Fills the practice's scores, has the LevelChart show them, and checks the result in the drawn
 * bars and labels, the tooltip, the names given to screen readers and the log. The screen is
 * loaded before a test adds its scores, so the chart has to read them when showResults is called.
 * The log gives the category keys first and then the values between two marker lines. The last
 * test does without the chart screen and its BarChart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/Practice.h"
#include "platform/widgets/Accessible.h"
#include "progress/ChartScreen.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResultsChart : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        showScreen();
    }

    // The lines from the first category key logged on.
    std::vector<std::string> logFrom(const std::string& first) {
        const std::vector<std::string> lines = fixture.logLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            // The whole line must match, and lines logged earlier, such as while loading, are
            // dropped. If the key was never logged the result is empty, so a comparison with
            // expected lines fails rather than passes.
            if (lines[i] == first)
                return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
        }
        return {};
    }
};

TEST_F(ResultsChart, DrawsTheCategoriesWithItemsLabelledByNameOnAPercentScale) {
    practice.scores.add("Numere", CategoryScore(1, 5));
    // Nothing was asked here, so there is no share to work out: the category gets no bar, no label
    // and no line in the log.
    practice.scores.add("Ore", CategoryScore(0, 0));
    practice.scores.add("Bani", CategoryScore(1, 2));
    practice.scores.add("Fractii", CategoryScore(9, 10));
    controller().showResults();

    EXPECT_EQ(controller().graph.get(), &chart());
    EXPECT_THAT(chart().values, ElementsAre(20, 50, 90));
    // The labels show the display name, Fracții, while the log further down has the key, Fractii.
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("Numere", "Bani", "Fracții"));
    EXPECT_THAT(textsOf(labelsY()),
                ElementsAre("0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"));
    // The container's width of 400 is divided by one more than the number of bars: 400 / 4 = 100.
    EXPECT_FLOAT_EQ(chart().valueStep, 100.0f);
    EXPECT_EQ(colorOf(bars()[0]), BarChart::red);
    EXPECT_EQ(colorOf(bars()[1]), BarChart::yellow);
    EXPECT_EQ(colorOf(bars()[2]), BarChart::green);
    // The grid lines' container, the axis, the templates, the tooltip, and what the draw added: three bars,
    // three x labels and the eleven steps of the scale.
    EXPECT_EQ(container().childCount(), 5 + 3 + 3 + 11);
    // Two objects are there before a draw; it adds a dash for each of the three bars and the
    // eleven steps of the scale.
    EXPECT_EQ(gridLines().childCount(), 2 + 3 + 11);
    EXPECT_EQ(hover(bars()[1]), "50%");
    // Not only while a bar is held: to screen readers the chart is the list of its columns and values.
    EXPECT_EQ(container().getComponent<Accessible>()->role, "list");
    std::vector<std::string> read;
    for (const ObjectRef& label : labelsX()) {
        EXPECT_EQ(label.getComponent<Accessible>()->role, "listitem");
        read.push_back(label.getComponent<Accessible>()->name);
    }
    EXPECT_THAT(read, ElementsAre("Numere: 20%", "Bani: 50%", "Fracții: 90%"));

    EXPECT_THAT(logFrom("Numere"), ElementsAre("Numere", "Bani", "Fractii", "GRAPH VALUES", "20", "50", "90",
                                               "END GRAPH VALUES"));
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

struct PercentCase {
    int32_t rightFirstTry;
    int32_t presented;
    int32_t percent;
    Color color;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PercentCase; otherwise a failure would print the parameter as raw bytes.
void PrintTo(const PercentCase& c, std::ostream* out) { *out << c.rightFirstTry << " of " << c.presented; }

class ResultsChartPercent : public ResultsChart, public ::testing::WithParamInterface<PercentCase> {};

// The two halves tell the rounding apart: 12.5 goes down to 12 and 37.5 up to 38, where rounding
// halves up would give 13 for the first. The cases also fix where green begins, with 67 still
// yellow and 68 green; the step from red to yellow lies somewhere after 33 and no later than 38.
TEST_P(ResultsChartPercent, RoundsTheShareHalfToEvenBeforeChoosingTheColour) {
    const PercentCase& c = GetParam();
    practice.scores.add("Ordinale", CategoryScore(c.rightFirstTry, c.presented));
    controller().showResults();
    const std::string percent = std::to_string(c.percent);
    EXPECT_THAT(chart().values, ElementsAre(c.percent));
    EXPECT_EQ(colorOf(bars()[0]), c.color) << c.rightFirstTry << " of " << c.presented;
    EXPECT_EQ(hover(bars()[0]), percent + "%");
    EXPECT_THAT(logFrom("Ordinale"), ElementsAre("Ordinale", "GRAPH VALUES", percent, "END GRAPH VALUES"));
}

INSTANTIATE_TEST_SUITE_P(Shares, ResultsChartPercent,
                         ::testing::Values(PercentCase{1, 8, 12, BarChart::red},      // 12.5
                                           PercentCase{3, 8, 38, BarChart::yellow},   // 37.5
                                           PercentCase{1, 3, 33, BarChart::red},      // 33.33
                                           PercentCase{2, 3, 67, BarChart::yellow},   // 66.67
                                           PercentCase{17, 25, 68, BarChart::green},  // 68
                                           PercentCase{4, 7, 57, BarChart::yellow}));

TEST_F(ResultsChart, WithNoCategoryAskedOnlyTheScaleIsDrawn) {
    practice.scores.add("Numere", CategoryScore(0, 0));
    practice.scores.add("Date", CategoryScore(0, 0));
    controller().showResults();
    EXPECT_THAT(bars(), IsEmpty());
    EXPECT_THAT(labelsX(), IsEmpty());
    EXPECT_EQ(labelsY().size(), 11u);
    EXPECT_EQ(dashesY().size(), 11u);
    // With no bars the divisor is 1, so the step is the full width and there is no division by
    // zero.
    EXPECT_FLOAT_EQ(chart().valueStep, 400.0f);
    EXPECT_THAT(logFrom("GRAPH VALUES"), ElementsAre("GRAPH VALUES", "END GRAPH VALUES"));
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

TEST_F(ResultsChart, ABarsTooltipShowsItsPercentAtItsTop) {
    practice.scores.add("Numere", CategoryScore(9, 10));
    practice.scores.add("Romane", CategoryScore(8, 10));
    controller().showResults();
    EXPECT_EQ(bars()[1].layout().sizeDelta.y, 240.0f);  // 0.8 of 300
    EXPECT_EQ(colorOf(bars()[1]), BarChart::green);
    EXPECT_EQ(hover(bars()[1]), "80%");
    // The second of two bars stands at twice the step of 400 / 3, about 266.67, and the tooltip
    // sits at the bar's height, 240.
    EXPECT_EQ(tooltip().layout().anchoredPosition, (Vec2{400.0f * 2 / 3, 240}));
    EXPECT_EQ(tooltip().child("background").layout().sizeDelta, tooltipBackgroundAround("80%"));
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("Numere", "Romane"));
}

TEST_F(ResultsChart, EachCallReadsTheScoresAfresh) {
    practice.scores.add("Numere", CategoryScore(1, 2));
    controller().showResults();
    practice.scores.find("Numere")->rightFirstTry = 2;
    // Asked four times and never right is a real 0%, so it keeps a bar of no height and a label,
    // unlike a category that was not asked.
    practice.scores.add("Ore", CategoryScore(0, 4));
    controller().showResults();
    EXPECT_THAT(chart().values, ElementsAre(100, 0));
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("Numere", "Ore"));
    EXPECT_EQ(bars()[1].layout().sizeDelta.y, 0.0f);
    // A second draw replaces the first one's bar; if it were left, there would be three.
    EXPECT_EQ(bars().size(), 2u);
}

TEST_F(ResultsChart, ItsKeyLabelsNameNoKeyPastTheLevelsCategories) {
    practice.scores.add("Numere", CategoryScore(1, 2));
    controller().showResults();
    // Drawing past the controller gives three columns to one category, so the label lookup is
    // asked for positions 1 and 2, which have no key and must give an empty text.
    chart().draw(std::vector<int32_t>{10, 20, 30}, nullptr, 0, {}, {});
    EXPECT_THAT(textsOf(labelsX()), ElementsAre("Numere", "", ""));
}

TEST(ResultsChartAlone, WithoutAChartOnItsObjectItLogsTheValuesAndAnError) {
    Practice practice;
    practice.scores.add("Numere", CategoryScore(1, 2));
    EngineFixture fixture;
    fixture.show("intelege", [&practice](Engine& engine) {
        engine.createObject("Chart").addComponent<LevelChart>(practice);
    });
    // The missing chart does not stop the values from being logged, and it is reported as one
    // error that names the object.
    fixture.object("Chart").getComponent<LevelChart>()->showResults();
    EXPECT_TRUE(fixture.engine().log().contains("END GRAPH VALUES"));
    EXPECT_THAT(fixture.engine().log().errorLines(), ElementsAre("LevelChart: no BarChart on Chart"));
}

}  // namespace
}  // namespace numerale
