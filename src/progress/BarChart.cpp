/*
 * Turns a list of integers into a bar chart built from copies of template objects under one
 * container. `draw` stores its arguments in members, clears the previous drawing, derives the
 * horizontal step from the container's width, then draws the values and the scale from those
 * members. Set-up has to come first, so both `awake` and `draw` ask for it and a flag lets it run
 * once. Whatever a draw creates is recorded in `drawnParts` or `drawnValues`, which the next draw
 * empties.
 */
#include "progress/BarChart.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Label.h"
#include "progress/BarVisual.h"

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

// Rounding hides the single-precision noise of the scale: 30.000002 reads "30".
std::string roundedValueLabel(float value) {
    return std::to_string(NumberFormat::roundHalfEven(static_cast<double>(value)));
}

// Changes only the length of a grid line; its thickness stays as the template has it.
void setWidth(const ObjectRef& box, float width) { box.setSize({width, box.layout().sizeDelta.y}); }

}  // namespace

BarChart::AxisLabelY BarChart::percentLabels(const NumberFormat& format) {
    return [&format](float value) { return format.general(value) + "%"; };
}

void BarChart::awake() { setUpOnce(); }

void BarChart::setUpOnce() {
    if (setUp_) return;
    // Set before the search, so that missing parts are reported once and not at every draw.
    setUp_ = true;
    // Parents come before their children: `area` is searched for `gridLines`, which is then
    // searched for its own templates.
    area = findPart(object(), "graphContainer");
    labelTemplateX = findPart(area, "labelTemplateX");
    labelTemplateY = findPart(area, "labelTemplateY");
    gridLines = findPart(area, "dashContainer");
    tooltip = findPart(area, "tooltip");
    gridLineTemplateX = findPart(gridLines, "dashTemplateX");
    gridLineTemplateY = findPart(gridLines, "dashTemplateY");
    for (const ObjectRef& original : {labelTemplateX, labelTemplateY, gridLineTemplateX, gridLineTemplateY}) {
        original.setActive(false);
    }
    // The calls look the chart up each time instead of keeping `this`, because bars copy them into
    // pointer listeners that may still run while the chart is being destroyed.
    const ComponentRef<BarChart> self = *this;
    BarTooltip barTooltip{[self](const std::string& text, Vec2 anchoredPosition) {
                              if (BarChart* chart = self.get()) chart->showTooltip(text, anchoredPosition);
                          },
                          [self] {
                              if (BarChart* chart = self.get()) chart->hideTooltip();
                          }};
    bars = std::make_shared<BarVisual>(area, kWhite, kBarWidthMultiplier, std::move(barTooltip));
    // `draw` runs set-up before it stores its own list, so this placeholder never replaces a
    // caller's values.
    values = {0};
    hideTooltip();
}

// A missing part is the screen's data at fault: said at set-up, so that it is found before a learner looks
// for the chart. The parts under a missing one go without saying.
ObjectRef BarChart::findPart(const ObjectRef& parent, std::string_view name) {
    const ObjectRef part = parent.child(name);
    if (!part && parent)
        engine().log().error("BarChart: no \"" + std::string(name) + "\" under " + parent.name());
    return part;
}

void BarChart::draw(std::optional<std::vector<int32_t>> drawn, std::shared_ptr<ValueVisual> drawnAs,
                    int32_t visibleAmount, AxisLabelX labelX, AxisLabelY labelY) {
    setUpOnce();
    // Refused before anything is cleared, so the last drawing stays on screen.
    if (!drawn) {
        engine().log().error("No values to draw");
        return;
    }
    values = std::move(*drawn);
    visual = drawnAs ? std::move(drawnAs) : bars;
    // With 10 values, an amount of 7 shows 7, while 0 or 12 shows all 10.
    shownValueCount = visibleAmount <= 0 || visibleAmount > valueCount() ? valueCount() : visibleAmount;
    if (labelX) labelOfValue = std::move(labelX);
    if (!labelOfValue) labelOfValue = listIndexLabel;
    if (labelY) labelOfScale = std::move(labelY);
    if (!labelOfScale) labelOfScale = roundedValueLabel;

    clearDrawing();
    // Without its container the chart has nowhere to draw; set-up said so.
    if (!area) return;
    const Vec2 size = area.resolvedSize();
    // One step more than there are values leaves a full step free at both sides: 7 values in a
    // width of 400 are 50 apart, from x = 50 to x = 350. It also keeps the divisor at 1 for an
    // empty list.
    valueStep = size.x / static_cast<float>(shownValueCount + 1);
    drawValues(size.y);
    drawScale(size);
}

void BarChart::clearDrawing() {
    for (const ObjectRef& created : drawnParts) created.destroy();
    drawnParts.clear();
    // Dropping a `DrawnBar` does not remove its bar from the screen, so `cleanUp` must run before
    // the list is emptied.
    for (const std::unique_ptr<DrawnValue>& drawn : drawnValues) drawn->cleanUp();
    drawnValues.clear();
    visual->cleanUp();
}

void BarChart::drawValues(float height) {
    // Two counters: `listIndex` picks the value and its label, `drawingIndex` its place. With 7 of
    // 10 values shown they run from 3 to 9 and from 0 to 6.
    for (int32_t listIndex = firstVisibleIndex(), drawingIndex = 0; listIndex < valueCount();
         ++listIndex, ++drawingIndex) {
        const int32_t value = values[static_cast<size_t>(listIndex)];
        const Vec2 position = valuePosition(drawingIndex, value, height);
        std::unique_ptr<DrawnValue> drawn =
            visual->drawValue(position, valueStep, labelOfScale(static_cast<float>(value)));
        // Replaces the white that `BarVisual` gives a new bar.
        drawn->setColor(colorFor(value));
        drawnValues.push_back(std::move(drawn));

        const ObjectRef label = placeCopy(labelTemplateX, area, {position.x, -kAxisLabelGap});
        setFirstLabelText(label, labelOfValue(listIndex));
        if (Accessible* named = label.getComponent<Accessible>())
            named->name = labelOfValue(listIndex) + ": " + labelOfScale(static_cast<float>(value));
        setWidth(placeCopy(gridLineTemplateX, gridLines, {position.x, -kValueDashGap}), height);
    }
}

void BarChart::drawScale(Vec2 size) {
    for (int32_t step = 0; step <= kScaleSteps; ++step) {
        // In single precision, as the labels show it: step 3 reads 30.000002 and step 6 60.000004.
        const float share = static_cast<float>(step) / static_cast<float>(kScaleSteps);
        // Step 5 in a height of 200 lies at y = 100 and is labelled with the value 50.
        const float y = share * size.y;
        const float value = kScaleMinimum + share * (kScaleMaximum - kScaleMinimum);
        setFirstLabelText(placeCopy(labelTemplateY, area, {-kAxisLabelGap, y}), labelOfScale(value));
        setWidth(placeCopy(gridLineTemplateY, gridLines, {-kScaleDashGap, y}), size.x);
    }
}

ObjectRef BarChart::placeCopy(const ObjectRef& original, const ObjectRef& parent, Vec2 position) {
    const ObjectRef copy = engine().instantiate(original, parent);
    // Templates are switched off at set-up, so each copy is switched on here.
    copy.setActive(true);
    copy.setAnchoredPosition(position);
    drawnParts.push_back(copy);
    return copy;
}

void BarChart::showTooltip(const std::string& tooltipText, Vec2 anchoredPosition) {
    tooltip.setActive(true);
    tooltip.setAnchoredPosition(anchoredPosition);
    if (Label* text = tooltip.child("text").getComponent<Label>()) {
        text->text = tooltipText;
        // Measured after the new text is set, so that the background fits it: a text of 30 by 12
        // gets a box of 38 by 20.
        const TextSize textSize = text->preferredSize();
        tooltip.child("background")
            .setSize({textSize.width + kTooltipPadding, textSize.height + kTooltipPadding});
    }
    tooltip.bringToFront();
}

void BarChart::hideTooltip() { tooltip.setActive(false); }

// `draw` keeps the shown count within the list; the lower bound of 0 matters if these public
// fields are changed separately.
int32_t BarChart::firstVisibleIndex() const { return std::max(valueCount() - shownValueCount, 0); }

Vec2 BarChart::valuePosition(int32_t drawingIndex, int32_t value, float height) const {
    // In single precision, the value's share of the scale first.
    const float share = (static_cast<float>(value) - kScaleMinimum) / (kScaleMaximum - kScaleMinimum);
    // With a step of 50 and a height of 200, the third drawn value, 57, lands at about (150, 114).
    // Values are not clamped, so one above 100 rises past the container's top.
    return {valueStep + static_cast<float>(drawingIndex) * valueStep, share * height};
}

Color BarChart::colorFor(int32_t value) {
    // Tested from the highest threshold down, since a value of 70 would pass the yellow test too.
    if (value >= kGreenFrom) return green;
    if (value >= kYellowFrom) return yellow;
    return red;
}

}  // namespace numerale
