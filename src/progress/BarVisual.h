#pragma once

#include <memory>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "progress/DrawnBar.h"
#include "progress/ValueVisual.h"

namespace numerale {

// Draws each value as a bar standing on the container's bottom edge, centred on the value's x and as high
// as its y, that shows the chart's tooltip while the pointer is over it.
class BarVisual : public ValueVisual {
  public:
    BarVisual(ObjectRef area, Color barColor, float barWidthShare, BarTooltip tooltip);

    ObjectRef area;       // where bars are placed
    Color barColor;       // of a new bar
    float barWidthShare;  // the share of a value's step that its bar covers
    BarTooltip tooltip;

    std::unique_ptr<DrawnValue> drawValue(Vec2 position, float step, const std::string& tooltipText) override;
    // Bars are the objects' own: nothing else to remove.
    void cleanUp() override {}

    // A new bar named "bar" in the container, anchored at its lower-left corner with the pivot at the middle
    // of the bar's bottom edge, so that once its visual object places and sizes it, it stands on y = 0
    // centred on the value's x.
    ObjectRef createBar();
};

}  // namespace numerale
