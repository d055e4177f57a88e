#pragma once

#include <memory>
#include <string>

#include "platform/engine/layout/Geometry.h"
#include "progress/DrawnValue.h"

namespace numerale {

// A way of drawing a chart's values: it makes one visual object per value.
class ValueVisual {
  public:
    virtual ~ValueVisual() = default;

    virtual std::unique_ptr<DrawnValue> drawValue(Vec2 position, float step,
                                                  const std::string& tooltipText) = 0;
    // Removes whatever the visual drew beside its objects, before a new draw.
    virtual void cleanUp() = 0;
};

}  // namespace numerale
