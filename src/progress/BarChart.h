#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "progress/DrawnValue.h"
#include "progress/ValueVisual.h"

namespace numerale {

class NumberFormat;

// A chart of integer values on a fixed scale of 0 to 100, drawn into the child "area" of its
// object: one visual object per value (bars by default), an x label and grid line under each, and eleven
// labelled steps of the scale. To screen readers each x label is named with its value too ("Numere: 57%"):
// with the container a list, the chart reads as the list of its values. Positions are in the container's own
// units, from its lower-left corner with y up. Labels and grid lines are copies of templates that the chart
// finds by name, as it finds the tooltip; the screen's data anchors them at the container's lower-left
// corner.
class BarChart : public ComponentOf<BarChart> {
  public:
    using AxisLabelX = std::function<std::string(int32_t listIndex)>;
    using AxisLabelY = std::function<std::string(float value)>;

    // Each at least 3 : 1 against the white it is drawn on (5.7, 3.6 and 4.5), so that a bar is seen whatever
    // its colour: a red, a dark yellow and a green.
    static constexpr Color red{197 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1.0f};
    static constexpr Color yellow{183 / 255.0f, 121 / 255.0f, 31 / 255.0f, 1.0f};
    static constexpr Color green{47 / 255.0f, 133 / 255.0f, 90 / 255.0f, 1.0f};
    // Values from these up take the next colour: red below 34, yellow below 68, green from there.
    static constexpr int32_t kYellowFrom = 34;
    static constexpr int32_t kGreenFrom = 68;

    // Labels of the scale in percent, as `format` writes numbers ("30%"); `format` must outlive the chart.
    static AxisLabelY percentLabels(const NumberFormat& format);

    BarChart() = default;
    // A copy finds its own parts when it is set up: nothing the original drew belongs to it.
    BarChart(const BarChart& original) : ComponentOf(original) {}

    ObjectRef area;
    ObjectRef labelTemplateX;
    ObjectRef labelTemplateY;
    ObjectRef gridLines;
    ObjectRef gridLineTemplateX;        // a grid line at each value's x; its width spans the chart's height
    ObjectRef gridLineTemplateY;        // a grid line at each step of the scale
    ObjectRef tooltip;                  // with a label "text" and a box "background" behind it
    std::vector<ObjectRef> drawnParts;  // the labels and grid lines of the last draw
    std::vector<std::unique_ptr<DrawnValue>> drawnValues;  // leftmost drawn value first
    std::shared_ptr<ValueVisual> bars;
    std::vector<int32_t> values;
    std::shared_ptr<ValueVisual> visual;  // of the last draw
    int32_t shownValueCount = 0;          // values drawn by the last draw
    AxisLabelX labelOfValue;
    AxisLabelY labelOfScale;
    float valueStep = 0.0f;  // the horizontal step between values

    void awake() override;

    // Draws the chart anew: the last `visibleAmount` values (all of them for 0 or less). An absent visual
    // means bars; an absent label function means the one of the last draw, or the default (x: the list
    // index, y: the value rounded half to even). An absent list is refused with an error line.
    void draw(std::optional<std::vector<int32_t>> values, std::shared_ptr<ValueVisual> visual,
              int32_t visibleAmount, AxisLabelX labelX, AxisLabelY labelY);
    // For the bars: the tooltip at `anchoredPosition` (a bar's top centre), over everything else.
    void showTooltip(const std::string& tooltipText, Vec2 anchoredPosition);
    void hideTooltip();

  private:
    // Once: when the object is first shown, or at the first draw if that comes before.
    void setUpOnce();
    ObjectRef findPart(const ObjectRef& parent, std::string_view name);
    void clearDrawing();
    void drawValues(float height);
    void drawScale(Vec2 size);
    // A shown copy of `original` in `parent` at `position`, destroyed at the next draw.
    ObjectRef placeCopy(const ObjectRef& original, const ObjectRef& parent, Vec2 position);
    // The list index of the leftmost drawn value.
    int32_t firstVisibleIndex() const;
    int32_t valueCount() const { return static_cast<int32_t>(values.size()); }
    Vec2 valuePosition(int32_t drawingIndex, int32_t value, float height) const;
    static Color colorFor(int32_t value);

    bool setUp_ = false;
};

}  // namespace numerale
