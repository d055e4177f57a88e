/*
 * Puts the chart panel on a canvas, gives its drawing area a fixed size, and lets the tests reach
 * and point at what is drawn. showScreen has to come first: the accessors start from the engine's
 * first root and look the objects up again on each call. hover and moveAway act through the
 * pointer and step frames so that the chart can react.
 */
#include "progress/ChartScreen.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "screens/LevelParts.h"
#include "screens/ScreenParts.h"

namespace numerale {

void buildChartScreen(Engine& engine, Practice& practice, const ChartScreenLayout& layout) {
    const ObjectRef panel = parts::addChartPanel(parts::addCanvas(engine), practice);
    const ObjectRef chart = panel.child("ChartCard/Chart");
    chart.child("graphContainer").setSize(kContainerSize);
    // The part is renamed, not removed, so a lookup by its old name misses it while the object
    // stays in the tree.
    if (!layout.missingPart.empty()) {
        const ObjectRef part = chart.child(layout.missingPart);
        part.setName(part.name() + "-renamed");
    }
    panel.setActive(layout.chartShown);
}

void ChartTest::showScreen(const ChartScreenLayout& layout) {
    // The layout is captured by value, so the builder does not depend on the caller's object,
    // which may be the temporary of the default argument.
    fixture.show("intelege", [this, layout](Engine& engine) { buildChartScreen(engine, practice, layout); });
    fixture.step();
}

// Through the tree rather than by a search for shown objects: the chart may be hidden.
ObjectRef ChartTest::chartObject() {
    return fixture.engine().roots().front().child("ChartPanel/ChartCard/Chart");
}

BarChart& ChartTest::chart() { return *chartObject().getComponent<BarChart>(); }

LevelChart& ChartTest::controller() { return *chartObject().getComponent<LevelChart>(); }

ObjectRef ChartTest::container() { return chart().area; }

ObjectRef ChartTest::gridLines() { return chart().gridLines; }

ObjectRef ChartTest::tooltip() { return chart().tooltip; }

std::vector<ObjectRef> ChartTest::shownChildren(const ObjectRef& parent, const std::string& name) {
    std::vector<ObjectRef> found;
    for (const ObjectRef& child : parent.children()) {
        // The child's own flag decides: children under a hidden panel still count, switched-off
        // ones of the same name do not.
        if (child.name() == name && child.activeSelf()) found.push_back(child);
    }
    return found;
}

std::vector<std::string> ChartTest::textsOf(const std::vector<ObjectRef>& labelled) {
    std::vector<std::string> texts;
    for (const ObjectRef& object : labelled) texts.push_back(object.getComponent<Label>()->text);
    return texts;
}

Color ChartTest::colorOf(const ObjectRef& bar) { return bar.getComponent<Image>()->color; }

std::string ChartTest::hover(const ObjectRef& bar) {
    fixture.step();  // the bar drawn, so that the pointer finds it
    fixture.engine().pointerMove(0, bar.screenRect().center());
    fixture.step();
    return tooltip().activeSelf() ? tooltip().child("text").getComponent<Label>()->text : std::string();
}

Vec2 ChartTest::tooltipBackgroundAround(std::string_view text) {
    const float fontSize = tooltip().child("text").getComponent<Label>()->fontSize;
    const TextSize measured = fixture.engine().textMetrics().measure(text, fontSize);
    // The 8 is the total for an axis: a text of 20 by 10 gives 28 by 18.
    return {measured.width + 8, measured.height + 8};
}

void ChartTest::moveAway() {
    fixture.engine().pointerMove(0, {5, 5});
    fixture.step();
}

}  // namespace numerale
