#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectRef.h"
#include "progress/DrawnValue.h"

namespace numerale {

class BarChart;

// One bar of a bar chart: its place and size, its colour, and the chart's tooltip while the pointer is
// over it.
class DrawnBar : public DrawnValue {
  public:
    DrawnBar(ObjectRef bar, float barWidthShare, ComponentRef<BarChart> chart);

    ObjectRef bar;
    float barWidthShare;
    ComponentRef<BarChart> chart;

    // The bar centred on `position.x`, as high as `position.y`; entering it shows `tooltipText` at
    // its top centre and leaving it hides the tooltip. The pair of pointer actions replaces the previous one.
    void place(Vec2 position, float step, const std::string& tooltipText) override;
    void cleanUp() override;
    void setColor(Color color) override;
};

}  // namespace numerale
