/*
 * Makes the bars of a chart. `drawValue` creates a bar object in the container, wraps it in a
 * `DrawnBar` and has that place and size it; the chart then recolours or removes the bar through
 * the returned object.
 */
#include "progress/BarVisual.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"

namespace numerale {

BarVisual::BarVisual(ObjectRef container, Color color, float widthShare, BarTooltip chartTooltip)
    : area(container), barColor(color), barWidthShare(widthShare), tooltip(std::move(chartTooltip)) {}

std::unique_ptr<DrawnValue> BarVisual::drawValue(Vec2 position, float step, const std::string& tooltipText) {
    const ObjectRef bar = createBar();
    auto visualObject = std::make_unique<DrawnBar>(bar, barWidthShare, tooltip);
    visualObject->place(position, step, tooltipText);
    return visualObject;
}

ObjectRef BarVisual::createBar() {
    Engine& engine = *area.engine();
    const ObjectRef bar = engine.createObject("bar", area);
    bar.addComponent<Image>().color = barColor;
    bar.setAnchors({0, 0}, {0, 0});
    bar.setPivot({0.5f, 0});
    // `DrawnBar::place` attaches the tooltip calls to this trigger and skips them without it.
    bar.addComponent<PointerEventTrigger>();
    return bar;
}

}  // namespace numerale
