#include "progress/ChartScreen.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace numerale {
namespace {

RectLayout atLowerLeft(Vec2 size, Vec2 pivot) {
    RectLayout layout;
    layout.anchorMin = {0, 0};
    layout.anchorMax = {0, 0};
    layout.pivot = pivot;
    layout.sizeDelta = size;
    return layout;
}

// A part named as the chart looks for it, or under another name when the layout leaves it out.
ObjectRef addPart(Engine& engine, const ChartScreenLayout& layout, const ObjectRef& parent, const char* name,
                  const RectLayout& box) {
    const ObjectRef part =
        engine.createObject(layout.missingPart == name ? std::string(name) + "-renamed" : name, parent);
    part.setLayout(box);
    return part;
}

void addLabelTemplate(Engine& engine, const ChartScreenLayout& layout, const ObjectRef& container,
                      const char* name, Vec2 pivot) {
    Label& label =
        addPart(engine, layout, container, name, atLowerLeft({60, 20}, pivot)).addComponent<Label>();
    label.text = "template";
    label.fontSize = 16;
}

ObjectRef addDashTemplate(Engine& engine, const ChartScreenLayout& layout, const ObjectRef& dashes,
                          const char* name) {
    const ObjectRef dash = addPart(engine, layout, dashes, name, atLowerLeft({10, 2}, {0, 0.5f}));
    Image& line = dash.addComponent<Image>();
    line.color = {0.8f, 0.8f, 0.8f, 1};
    line.blocksPointer = false;
    return dash;
}

// Its boxes let the pointer through, so that the bar under the pointer keeps it.
void addTooltip(Engine& engine, const ChartScreenLayout& layout, const ObjectRef& container) {
    const ObjectRef tooltip = addPart(engine, layout, container, "tooltip", atLowerLeft({0, 0}, {0.5f, 0}));
    const ObjectRef background = engine.createObject("background", tooltip);
    background.setLayout(atLowerLeft({10, 10}, {0.5f, 0}));
    Image& box = background.addComponent<Image>();
    box.color = {0, 0, 0, 0.8f};
    box.blocksPointer = false;
    const ObjectRef text = engine.createObject("text", tooltip);
    text.setLayout(atLowerLeft({60, 24}, {0.5f, 0}));
    text.addComponent<Label>().fontSize = kTooltipFontSize;
}

}  // namespace

void buildChartScreen(Engine& engine, const ChartScreenLayout& layout) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    const ObjectRef stats = engine.createObject("Stats", canvas);
    stats.setLayout(RectLayout::centred({600, 500}));
    stats.setScale(layout.panelScale);

    const ObjectRef chartObject = engine.createObject("Chart", stats);
    chartObject.setLayout(RectLayout::stretched());
    chartObject.setActive(layout.chartShown);
    const ObjectRef container =
        addPart(engine, layout, chartObject, "graphContainer", RectLayout::centred(layout.containerSize));
    container.addComponent<Image>().color = {1, 1, 1, 0.2f};

    addLabelTemplate(engine, layout, container, "labelTemplateX", {0.5f, 1});
    addLabelTemplate(engine, layout, container, "labelTemplateY", {1, 0.5f});
    const ObjectRef dashes = addPart(engine, layout, container, "dashContainer", RectLayout::stretched());
    addDashTemplate(engine, layout, dashes, "dashTemplateX").setRotation(90);
    addDashTemplate(engine, layout, dashes, "dashTemplateY");
    addTooltip(engine, layout, container);

    chartObject.addComponent<Window_Graph>();
    chartObject.addComponent<GraphController>();
}

void ChartTest::showScreen(const ChartScreenLayout& layout) {
    fixture.show("intelege", [layout](Engine& engine) { buildChartScreen(engine, layout); });
    fixture.step();
}

// Through the tree rather than by a search for shown objects: the chart may be hidden.
Window_Graph& ChartTest::chart() {
    return *fixture.engine().roots().front().child("Stats/Chart").getComponent<Window_Graph>();
}

GraphController& ChartTest::controller() {
    return *fixture.engine().roots().front().child("Stats/Chart").getComponent<GraphController>();
}

ObjectRef ChartTest::container() { return chart().graphContainer; }

ObjectRef ChartTest::dashContainer() { return chart().dashContainer; }

ObjectRef ChartTest::tooltip() { return chart().tooltipObject; }

std::vector<ObjectRef> ChartTest::shownChildren(const ObjectRef& parent, const std::string& name) {
    std::vector<ObjectRef> found;
    for (const ObjectRef& child : parent.children()) {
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

void ChartTest::moveAway() {
    fixture.engine().pointerMove(0, {5, 5});
    fixture.step();
}

}  // namespace numerale
