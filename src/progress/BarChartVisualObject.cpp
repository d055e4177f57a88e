#include "progress/BarChartVisualObject.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "progress/Window_Graph.h"

namespace numerale {

BarChartVisualObject::BarChartVisualObject(ObjectRef bar, float widthMultiplier,
                                           ComponentRef<Window_Graph> chart)
    : barObject(bar), barWidthMultiplier(widthMultiplier), windowGraph(chart) {}

void BarChartVisualObject::SetGraphVisualObjectInfo(Vec2 graphPosition, float graphPositionWidth,
                                                    const std::string& tooltipText) {
    barObject.setAnchoredPosition({graphPosition.x, 0});
    barObject.setSize({graphPositionWidth * barWidthMultiplier, graphPosition.y});

    PointerEventTrigger* pointer = barObject.getComponent<PointerEventTrigger>();
    if (pointer == nullptr) return;
    // Through the handle: the bar's exit comes as it is destroyed, possibly with the chart going too.
    const ComponentRef<Window_Graph> chart = windowGraph;
    pointer->onEnter.removeListeners();
    pointer->onEnter.addListener([chart, tooltipText, graphPosition] {
        if (Window_Graph* shown = chart.get()) shown->ShowTooltip(tooltipText, graphPosition);
    });
    pointer->onExit.removeListeners();
    pointer->onExit.addListener([chart] {
        if (Window_Graph* shown = chart.get()) shown->HideTooltip();
    });
}

void BarChartVisualObject::CleanUp() { barObject.destroy(); }

void BarChartVisualObject::SetBarColor(Color color) {
    if (Image* image = barObject.getComponent<Image>()) image->color = color;
}

}  // namespace numerale
