#include "progress/DrawnBar.h"

#include <utility>

#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"

namespace numerale {

DrawnBar::DrawnBar(ObjectRef drawn, float widthShare, BarTooltip chartTooltip)
    : bar(drawn), barWidthShare(widthShare), tooltip(std::move(chartTooltip)) {}

void DrawnBar::place(Vec2 position, float step, const std::string& tooltipText) {
    bar.setAnchoredPosition({position.x, 0});
    bar.setSize({step * barWidthShare, position.y});

    PointerEventTrigger* pointer = bar.getComponent<PointerEventTrigger>();
    if (pointer == nullptr) return;
    // The calls, not the bar: the bar's exit comes as it is destroyed, possibly with the chart going too.
    pointer->onEnter.removeListeners();
    pointer->onEnter.addListener(
        [show = tooltip.show, tooltipText, position] { show(tooltipText, position); });
    pointer->onExit.removeListeners();
    pointer->onExit.addListener(tooltip.hide);
}

void DrawnBar::cleanUp() { bar.destroy(); }

void DrawnBar::setColor(Color color) {
    if (Image* image = bar.getComponent<Image>()) image->color = color;
}

}  // namespace numerale
