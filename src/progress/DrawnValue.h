#pragma once

#include <string>

#include "platform/engine/layout/Geometry.h"

namespace numerale {

// One drawn value of a chart (a bar, say), placed in the chart's container units.
class DrawnValue {
  public:
    virtual ~DrawnValue() = default;

    // Places the object for a value at `position` within a step of `step`, with the text
    // its tooltip shows; each call replaces what the previous one set.
    virtual void place(Vec2 position, float step, const std::string& tooltipText) = 0;
    // Removes what the object drew.
    virtual void cleanUp() = 0;
    virtual void setColor(Color color) = 0;
};

}  // namespace numerale
