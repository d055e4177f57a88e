#include "progress/DrawnBar.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "progress/BarChart.h"

namespace numerale {

DrawnBar::DrawnBar(ObjectRef drawn, float widthShare, ComponentRef<BarChart> drawnOn)
    : bar(drawn), barWidthShare(widthShare), chart(drawnOn) {}

void DrawnBar::place(Vec2 position, float step, const std::string& tooltipText) {
    bar.setAnchoredPosition({position.x, 0});
    bar.setSize({step * barWidthShare, position.y});

    PointerEventTrigger* pointer = bar.getComponent<PointerEventTrigger>();
    if (pointer == nullptr) return;
    // Through the handle: the bar's exit comes as it is destroyed, possibly with the chart going too.
    const ComponentRef<BarChart> drawnOn = chart;
    pointer->onEnter.removeListeners();
    pointer->onEnter.addListener([drawnOn, tooltipText, position] {
        if (BarChart* shown = drawnOn.get()) shown->showTooltip(tooltipText, position);
    });
    pointer->onExit.removeListeners();
    pointer->onExit.addListener([drawnOn] {
        if (BarChart* shown = drawnOn.get()) shown->hideTooltip();
    });
}

void DrawnBar::cleanUp() { bar.destroy(); }

void DrawnBar::setColor(Color color) {
    if (Image* image = bar.getComponent<Image>()) image->color = color;
}

}  // namespace numerale
