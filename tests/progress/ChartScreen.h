#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/Practice.h"
#include "progress/BarChart.h"
#include "progress/LevelChart.h"
#include "support/EngineFixture.h"

namespace numerale {

// How the fixture screen differs from the app's.
struct ChartScreenLayout {
    bool chartShown = true;   // the chart panel opened, as the summary's "Grafic" opens it
    std::string missingPart;  // the path under "Chart" of a part left out of the screen's data
};

// The app's chart panel "ChartPanel" on a canvas of its own, its chart object "ChartCard/Chart" (a
// BarChart and a LevelChart) drawing into a container of `kContainerSize`: round sizes, so that
// the places the chart computes read plainly.
void buildChartScreen(Engine& engine, Practice& practice, const ChartScreenLayout& layout);
constexpr Vec2 kContainerSize{400, 300};

class ChartTest : public ::testing::Test {
  protected:
    Practice practice;

    // Loads the screen and runs its first frame.
    void showScreen(const ChartScreenLayout& layout = {});

    ObjectRef chartObject();
    BarChart& chart();
    LevelChart& controller();
    ObjectRef container();
    ObjectRef gridLines();
    ObjectRef tooltip();

    // The shown children of `parent` with this name, in drawing order.
    static std::vector<ObjectRef> shownChildren(const ObjectRef& parent, const std::string& name);
    std::vector<ObjectRef> bars() { return shownChildren(container(), "bar"); }
    std::vector<ObjectRef> labelsX() { return shownChildren(container(), "labelTemplateX"); }
    std::vector<ObjectRef> labelsY() { return shownChildren(container(), "labelTemplateY"); }
    std::vector<ObjectRef> dashesX() { return shownChildren(gridLines(), "dashTemplateX"); }
    std::vector<ObjectRef> dashesY() { return shownChildren(gridLines(), "dashTemplateY"); }
    static std::vector<std::string> textsOf(const std::vector<ObjectRef>& labelled);
    static Color colorOf(const ObjectRef& bar);
    // The tooltip's text while the pointer is over the bar, after a frame has drawn it; empty when hidden.
    std::string hover(const ObjectRef& bar);
    // The size of the tooltip's background around `text`: the text as the engine's metrics measure it at
    // the tooltip's font size, and 8 around it on each axis.
    Vec2 tooltipBackgroundAround(std::string_view text);
    void moveAway();

    EngineFixture fixture;
};

}  // namespace numerale
