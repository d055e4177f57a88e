#include "progress/BarVisual.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "progress/BarChart.h"
#include "progress/DrawnBar.h"

namespace numerale {

BarVisual::BarVisual(ObjectRef container, Color color, float widthShare, BarChart& drawnOn)
    : area(container), barColor(color), barWidthShare(widthShare), chart(drawnOn) {}

std::unique_ptr<DrawnValue> BarVisual::drawValue(Vec2 position, float step, const std::string& tooltipText) {
    const ObjectRef bar = createBar();
    auto visualObject = std::make_unique<DrawnBar>(bar, barWidthShare, chart);
    visualObject->place(position, step, tooltipText);
    return visualObject;
}

ObjectRef BarVisual::createBar() {
    Engine& engine = *area.engine();
    const ObjectRef bar = engine.createObject("bar", area);
    bar.addComponent<Image>().color = barColor;
    bar.setAnchors({0, 0}, {0, 0});
    bar.setPivot({0.5f, 0});
    bar.addComponent<PointerEventTrigger>();
    return bar;
}

}  // namespace numerale
