#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectRef.h"
#include "progress/IGraphVisualObject.h"

namespace numerale {

class Window_Graph;

// One bar of a bar chart: its place and size, its colour, and the chart's tooltip while the pointer is
// over it.
class BarChartVisualObject : public IGraphVisualObject {
  public:
    BarChartVisualObject(ObjectRef barObject, float barWidthMultiplier,
                         ComponentRef<Window_Graph> windowGraph);

    ObjectRef barObject;
    float barWidthMultiplier;
    ComponentRef<Window_Graph> windowGraph;

    // The bar centred on `graphPosition.x`, as high as `graphPosition.y`; entering it shows `tooltipText` at
    // its top centre and leaving it hides the tooltip. The pair of pointer actions replaces the previous one.
    void SetGraphVisualObjectInfo(Vec2 graphPosition, float graphPositionWidth,
                                  const std::string& tooltipText) override;
    void CleanUp() override;
    void SetBarColor(Color color) override;
};

}  // namespace numerale
