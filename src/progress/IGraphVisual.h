#pragma once

#include <memory>
#include <string>

#include "platform/engine/layout/Geometry.h"
#include "progress/IGraphVisualObject.h"

namespace numerale {

// A way of drawing a chart's values: it makes one visual object per value.
class IGraphVisual {
  public:
    virtual ~IGraphVisual() = default;

    virtual std::unique_ptr<IGraphVisualObject> CreateGraphVisualObject(Vec2 graphPosition,
                                                                        float graphPositionWidth,
                                                                        const std::string& tooltipText) = 0;
    // Removes whatever the visual drew beside its objects, before a new draw.
    virtual void CleanUp() = 0;
};

}  // namespace numerale
