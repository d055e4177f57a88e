#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoadingData.h"
#include "progress/GraphController.h"
#include "progress/Window_Graph.h"
#include "support/EngineFixture.h"

namespace numerale {

// How the fixture screen lays out the summary's chart.
struct ChartScreenLayout {
    Vec2 containerSize{400, 300};
    Vec3 panelScale{1, 1, 1};  // the summary panel grows from 0 to 1.25 when the level ends
    bool chartShown = true;
    std::string missingPart;  // a part of the chart left out of the screen's data
};

// A summary panel "Stats" holding the chart object "Chart" (a Window_Graph and a GraphController) with its
// container and templates, as an activity screen lays them out: templates anchored at the container's
// lower-left corner, the value grid line turned to run upwards, a tooltip whose text is 20 units high.
void buildChartScreen(Engine& engine, const ChartScreenLayout& layout);

// The tooltip's text size: with the headless metrics a character is 10 units wide and a line 24 high.
constexpr float kTooltipFontSize = 20.0f;

class ChartTest : public ::testing::Test {
  protected:
    void SetUp() override { LoadingData::resetToInitialValues(); }
    void TearDown() override { LoadingData::resetToInitialValues(); }

    // Loads the screen and runs its first frame.
    void showScreen(const ChartScreenLayout& layout = {});

    Window_Graph& chart();
    GraphController& controller();
    ObjectRef container();
    ObjectRef dashContainer();
    ObjectRef tooltip();

    // The shown children of `parent` with this name, in drawing order.
    static std::vector<ObjectRef> shownChildren(const ObjectRef& parent, const std::string& name);
    std::vector<ObjectRef> bars() { return shownChildren(container(), "bar"); }
    std::vector<ObjectRef> labelsX() { return shownChildren(container(), "labelTemplateX"); }
    std::vector<ObjectRef> labelsY() { return shownChildren(container(), "labelTemplateY"); }
    std::vector<ObjectRef> dashesX() { return shownChildren(dashContainer(), "dashTemplateX"); }
    std::vector<ObjectRef> dashesY() { return shownChildren(dashContainer(), "dashTemplateY"); }
    static std::vector<std::string> textsOf(const std::vector<ObjectRef>& labelled);
    static Color colorOf(const ObjectRef& bar);
    // The tooltip's text while the pointer is over the bar, after a frame has drawn it; empty when hidden.
    std::string hover(const ObjectRef& bar);
    void moveAway();

    EngineFixture fixture;
};

}  // namespace numerale
