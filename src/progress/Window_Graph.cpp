#include "progress/Window_Graph.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Label.h"
#include "progress/BarChartVisual.h"

namespace numerale {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBarWidthMultiplier = 0.8f;
// The scale, whatever the values: its bottom at y = 0 and its top at the container's height.
constexpr float kScaleMinimum = 0.0f;
constexpr float kScaleMaximum = 100.0f;
constexpr int32_t kScaleSteps = 10;
// How far labels and grid lines sit outside the chart's area, below it or to its left.
constexpr float kAxisLabelGap = 7.0f;
constexpr float kValueDashGap = 3.0f;
constexpr float kScaleDashGap = 4.0f;
// Around the tooltip's text on each axis, both sides together.
constexpr float kTooltipPadding = 8.0f;

std::string listIndexLabel(int32_t listIndex) { return std::to_string(listIndex); }

std::string roundedValueLabel(float value) {
    return std::to_string(NumberFormat::roundHalfEven(static_cast<double>(value)));
}

void setWidth(const ObjectRef& box, float width) { box.setSize({width, box.layout().sizeDelta.y}); }

}  // namespace

Window_Graph::AxisLabelY Window_Graph::percentLabels(const NumberFormat& format) {
    return [&format](float value) { return format.general(value) + "%"; };
}

void Window_Graph::awake() { setUpOnce(); }

void Window_Graph::setUpOnce() {
    if (setUp_) return;
    setUp_ = true;
    graphContainer = findPart(object(), "graphContainer");
    labelTemplateX = findPart(graphContainer, "labelTemplateX");
    labelTemplateY = findPart(graphContainer, "labelTemplateY");
    dashContainer = findPart(graphContainer, "dashContainer");
    tooltipObject = findPart(graphContainer, "tooltip");
    dashTemplateX = findPart(dashContainer, "dashTemplateX");
    dashTemplateY = findPart(dashContainer, "dashTemplateY");
    for (const ObjectRef& original : {labelTemplateX, labelTemplateY, dashTemplateX, dashTemplateY}) {
        original.setActive(false);
    }
    barChartVisual = std::make_shared<BarChartVisual>(graphContainer, kWhite, kBarWidthMultiplier, *this);
    valueList = {0};
    HideTooltip();
}

// A missing part is the screen's data at fault: said at set-up, so that it is found before a learner looks
// for the chart. The parts under a missing one go without saying.
ObjectRef Window_Graph::findPart(const ObjectRef& parent, std::string_view name) {
    const ObjectRef part = parent.child(name);
    if (!part && parent)
        engine().log().error("Window_Graph: no \"" + std::string(name) + "\" under " + parent.name());
    return part;
}

void Window_Graph::ShowGraph(std::optional<std::vector<int32_t>> values, std::shared_ptr<IGraphVisual> visual,
                             int32_t visibleAmount, AxisLabelX labelX, AxisLabelY labelY) {
    setUpOnce();
    if (!values) {
        engine().log().error("valueList is null!");
        return;
    }
    valueList = std::move(*values);
    graphVisual = visual ? std::move(visual) : barChartVisual;
    maxVisibleValueAmount = visibleAmount <= 0 || visibleAmount > valueCount() ? valueCount() : visibleAmount;
    if (labelX) getAxisLabelX = std::move(labelX);
    if (!getAxisLabelX) getAxisLabelX = listIndexLabel;
    if (labelY) getAxisLabelY = std::move(labelY);
    if (!getAxisLabelY) getAxisLabelY = roundedValueLabel;

    clearDrawing();
    // Without its container the chart has nowhere to draw; set-up said so.
    if (!graphContainer) return;
    const Vec2 size = graphContainer.resolvedSize();
    xSize = size.x / static_cast<float>(maxVisibleValueAmount + 1);
    drawValues(size.y);
    drawScale(size);
}

void Window_Graph::clearDrawing() {
    for (const ObjectRef& created : createdObjectList) created.destroy();
    createdObjectList.clear();
    for (const std::unique_ptr<IGraphVisualObject>& drawn : graphVisualObjectList) drawn->CleanUp();
    graphVisualObjectList.clear();
    graphVisual->CleanUp();
}

void Window_Graph::drawValues(float height) {
    for (int32_t listIndex = firstVisibleIndex(), drawingIndex = 0; listIndex < valueCount();
         ++listIndex, ++drawingIndex) {
        const int32_t value = valueList[static_cast<size_t>(listIndex)];
        const Vec2 position = valuePosition(drawingIndex, value, height);
        std::unique_ptr<IGraphVisualObject> drawn =
            graphVisual->CreateGraphVisualObject(position, xSize, getAxisLabelY(static_cast<float>(value)));
        drawn->SetBarColor(colorFor(value));
        graphVisualObjectList.push_back(std::move(drawn));

        const ObjectRef label = placeCopy(labelTemplateX, graphContainer, {position.x, -kAxisLabelGap});
        setFirstLabelText(label, getAxisLabelX(listIndex));
        if (Accessible* named = label.getComponent<Accessible>())
            named->name = getAxisLabelX(listIndex) + ": " + getAxisLabelY(static_cast<float>(value));
        setWidth(placeCopy(dashTemplateX, dashContainer, {position.x, -kValueDashGap}), height);
    }
}

void Window_Graph::drawScale(Vec2 size) {
    for (int32_t step = 0; step <= kScaleSteps; ++step) {
        // In single precision, as the labels show it: step 3 reads 30.000002 and step 6 60.000004.
        const float share = static_cast<float>(step) / static_cast<float>(kScaleSteps);
        const float y = share * size.y;
        const float value = kScaleMinimum + share * (kScaleMaximum - kScaleMinimum);
        setFirstLabelText(placeCopy(labelTemplateY, graphContainer, {-kAxisLabelGap, y}),
                          getAxisLabelY(value));
        setWidth(placeCopy(dashTemplateY, dashContainer, {-kScaleDashGap, y}), size.x);
    }
}

ObjectRef Window_Graph::placeCopy(const ObjectRef& original, const ObjectRef& parent, Vec2 position) {
    const ObjectRef copy = engine().instantiate(original, parent);
    copy.setActive(true);
    copy.setAnchoredPosition(position);
    createdObjectList.push_back(copy);
    return copy;
}

void Window_Graph::ShowTooltip(const std::string& tooltipText, Vec2 anchoredPosition) {
    tooltipObject.setActive(true);
    tooltipObject.setAnchoredPosition(anchoredPosition);
    if (Label* text = tooltipObject.child("text").getComponent<Label>()) {
        text->text = tooltipText;
        const TextSize textSize = text->preferredSize();
        tooltipObject.child("background")
            .setSize({textSize.width + kTooltipPadding, textSize.height + kTooltipPadding});
    }
    tooltipObject.bringToFront();
}

void Window_Graph::HideTooltip() { tooltipObject.setActive(false); }

int32_t Window_Graph::firstVisibleIndex() const { return std::max(valueCount() - maxVisibleValueAmount, 0); }

Vec2 Window_Graph::valuePosition(int32_t drawingIndex, int32_t value, float height) const {
    // In single precision, the value's share of the scale first.
    const float share = (static_cast<float>(value) - kScaleMinimum) / (kScaleMaximum - kScaleMinimum);
    return {xSize + static_cast<float>(drawingIndex) * xSize, share * height};
}

Color Window_Graph::colorFor(int32_t value) {
    if (value >= kGreenFrom) return green;
    if (value >= kYellowFrom) return yellow;
    return red;
}

}  // namespace numerale
