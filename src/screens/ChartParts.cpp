#include "screens/ChartParts.h"

#include <string_view>

#include "screens/ScreenKit.h"

namespace numerale::parts {
namespace {

// Everything the chart draws is anchored at its area's lower-left corner.
RectLayout atLowerLeft(Vec2 size, Vec2 pivot) {
    RectLayout layout = kit::at({0, 0}, size);
    layout.pivot = pivot;
    return layout;
}

void addChartLabel(const ObjectRef& area, std::string_view name, float rotation) {
    Label& label =
        kit::text(area, name, "", atLowerLeft({72, 18}, {1, 0.5f}),
                  {Theme::kSmallestFont, Theme::kMutedText, false, false, HorizontalAlignment::Right});
    label.object().setRotation(rotation);
}

void addChartDash(const ObjectRef& dashes, std::string_view name, float rotation) {
    const ObjectRef dash =
        kit::decoration(dashes, name, atLowerLeft({10, 1}, {0, 0.5f}), Theme::kStarEmpty, "rect");
    dash.setRotation(rotation);
}

}  // namespace

Window_Graph& addChart(const ObjectRef& parent, const RectLayout& layout, Vec2 areaSize, Vec2 areaOffset) {
    const ObjectRef chart = kit::box(parent, "Chart", layout);
    const ObjectRef area = kit::box(chart, "graphContainer", kit::at({0, 0}, areaSize, areaOffset));
    const ObjectRef dashes = kit::box(area, "dashContainer", RectLayout::stretched());
    addChartDash(dashes, "dashTemplateX", 90);  // drawn up from the bottom: its width spans the height
    addChartDash(dashes, "dashTemplateY", 0);
    kit::decoration(area, "Axis", atLowerLeft({areaSize.x, 2}, {0, 0.5f}), Theme::kMutedText, "rect");
    addChartLabel(area, "labelTemplateX", 45);
    addChartLabel(area, "labelTemplateY", 0);
    const ObjectRef tooltip = kit::box(area, "tooltip", atLowerLeft({0, 0}, {0.5f, 0}));
    kit::decoration(tooltip, "background", atLowerLeft({10, 10}, {0.5f, 0}), Theme::kText, "rounded");
    kit::text(tooltip, "text", "", atLowerLeft({56, 24}, {0.5f, 0}),
              {Theme::kSmallestFont, Theme::kOnColour, true});
    return chart.addComponent<Window_Graph>();
}

}  // namespace numerale::parts
