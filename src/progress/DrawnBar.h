#pragma once

#include <functional>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "progress/DrawnValue.h"

namespace numerale {

// The chart's tooltip as its bars show it: its text at a bar's top centre while the pointer is over the bar.
// The chart gives both calls, which do nothing once it is gone.
struct BarTooltip {
    std::function<void(const std::string& text, Vec2 anchoredPosition)> show;
    std::function<void()> hide;
};

// One bar of a bar chart: its place and size, its colour, and the chart's tooltip while the pointer is
// over it.
class DrawnBar : public DrawnValue {
  public:
    DrawnBar(ObjectRef bar, float barWidthShare, BarTooltip tooltip);

    ObjectRef bar;
    float barWidthShare;
    BarTooltip tooltip;

    // The bar centred on `position.x`, as high as `position.y`; entering it shows `tooltipText` at
    // its top centre and leaving it hides the tooltip. The pair of pointer actions replaces the previous one.
    void place(Vec2 position, float step, const std::string& tooltipText) override;
    void cleanUp() override;
    void setColor(Color color) override;
};

}  // namespace numerale
