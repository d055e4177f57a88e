#include "progress/BarChartVisual.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventTrigger.h"
#include "progress/BarChartVisualObject.h"
#include "progress/Window_Graph.h"

namespace numerale {

BarChartVisual::BarChartVisual(ObjectRef container, Color color, float widthMultiplier, Window_Graph& chart)
    : graphContainer(container), barColor(color), barWidthMultiplier(widthMultiplier), windowGraph(chart) {}

std::unique_ptr<IGraphVisualObject> BarChartVisual::CreateGraphVisualObject(Vec2 graphPosition,
                                                                            float graphPositionWidth,
                                                                            const std::string& tooltipText) {
    const ObjectRef bar = CreateBar();
    auto visualObject = std::make_unique<BarChartVisualObject>(bar, barWidthMultiplier, windowGraph);
    visualObject->SetGraphVisualObjectInfo(graphPosition, graphPositionWidth, tooltipText);
    return visualObject;
}

ObjectRef BarChartVisual::CreateBar() {
    Engine& engine = *graphContainer.engine();
    const ObjectRef bar = engine.createObject("bar", graphContainer);
    bar.addComponent<Image>().color = barColor;
    bar.setAnchors({0, 0}, {0, 0});
    bar.setPivot({0.5f, 0});
    bar.addComponent<PointerEventTrigger>();
    return bar;
}

}  // namespace numerale
