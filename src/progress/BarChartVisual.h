#pragma once

#include <memory>
#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectRef.h"
#include "progress/IGraphVisual.h"

namespace numerale {

class Window_Graph;

// Draws each value as a bar standing on the container's bottom edge, centred on the value's x and as high
// as its y, that shows the chart's tooltip while the pointer is over it.
class BarChartVisual : public IGraphVisual {
  public:
    BarChartVisual(ObjectRef graphContainer, Color barColor, float barWidthMultiplier,
                   Window_Graph& windowGraph);

    ObjectRef graphContainer;  // where bars are placed
    Color barColor;            // of a new bar
    float barWidthMultiplier;  // the share of a value's step that its bar covers
    ComponentRef<Window_Graph> windowGraph;

    std::unique_ptr<IGraphVisualObject> CreateGraphVisualObject(Vec2 graphPosition, float graphPositionWidth,
                                                                const std::string& tooltipText) override;
    // Bars are the objects' own: nothing else to remove.
    void CleanUp() override {}

    // A new bar named "bar" in the container, anchored at its lower-left corner with the pivot at the middle
    // of the bar's bottom edge, so that once its visual object places and sizes it, it stands on y = 0
    // centred on the value's x.
    ObjectRef CreateBar();
};

}  // namespace numerale
