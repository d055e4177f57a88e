#pragma once

#include <string>

#include "platform/engine/layout/Geometry.h"

namespace numerale {

// One drawn value of a chart (a bar, say), placed in the chart's container units.
class IGraphVisualObject {
  public:
    virtual ~IGraphVisualObject() = default;

    // Places the object for a value at `graphPosition` within a step of `graphPositionWidth`, with the text
    // its tooltip shows; each call replaces what the previous one set.
    virtual void SetGraphVisualObjectInfo(Vec2 graphPosition, float graphPositionWidth,
                                          const std::string& tooltipText) = 0;
    // Removes what the object drew.
    virtual void CleanUp() = 0;
    virtual void SetBarColor(Color color) = 0;
};

}  // namespace numerale
