#include "screens/ChartParts.h"

#include <string>
#include <string_view>
#include <utility>

#include "screens/ScreenKit.h"

namespace numerale::parts {
namespace {

// Everything the chart draws is anchored at its area's lower-left corner.
RectLayout atLowerLeft(Vec2 size, Vec2 pivot) {
    RectLayout layout = kit::at({0, 0}, size);
    layout.pivot = pivot;
    return layout;
}

Label& addChartLabel(const ObjectRef& area, std::string_view name, float rotation) {
    Label& label =
        kit::text(area, name, "", atLowerLeft({72, 18}, {1, 0.5f}),
                  {Theme::kSmallestFont, Theme::kMutedText, false, false, HorizontalAlignment::Right});
    label.object().setRotation(rotation);
    return label;
}

void addChartDash(const ObjectRef& dashes, std::string_view name, float rotation) {
    const ObjectRef dash =
        kit::decoration(dashes, name, atLowerLeft({10, 1}, {0, 0.5f}), Theme::kStarEmpty, "rect");
    dash.setRotation(rotation);
}

}  // namespace

BarChart& addChart(const ObjectRef& parent, const RectLayout& layout, Vec2 areaSize, Vec2 areaOffset,
                   std::string_view spokenName) {
    const ObjectRef chart = kit::box(parent, "Chart", layout);
    const ObjectRef area = kit::box(chart, "graphContainer", kit::at({0, 0}, areaSize, areaOffset));
    kit::accessible(area, "list", spokenName);  // of its columns, each named with its value
    const ObjectRef dashes = kit::box(area, "dashContainer", RectLayout::stretched());
    addChartDash(dashes, "dashTemplateX", 90);  // drawn up from the bottom: its width spans the height
    addChartDash(dashes, "dashTemplateY", 0);
    kit::decoration(area, "Axis", atLowerLeft({areaSize.x, 2}, {0, 0.5f}), Theme::kMutedText, "rect");
    kit::accessible(addChartLabel(area, "labelTemplateX", 45).object(), "listitem");
    addChartLabel(area, "labelTemplateY", 0);
    const ObjectRef tooltip = kit::box(area, "tooltip", atLowerLeft({0, 0}, {0.5f, 0}));
    kit::decoration(tooltip, "background", atLowerLeft({10, 10}, {0.5f, 0}), Theme::kText, "rounded");
    kit::text(tooltip, "text", "", atLowerLeft({56, 24}, {0.5f, 0}),
              {Theme::kSmallestFont, Theme::kOnColour, true});
    return chart.addComponent<BarChart>();
}

void addChartLegend(const ObjectRef& parent, const RectLayout& layout) {
    const ObjectRef legend = kit::box(parent, "ChartLegend", layout);
    const std::string lowest = "0–" + std::to_string(BarChart::kYellowFrom - 1) + " %";
    const std::string middle =
        std::to_string(BarChart::kYellowFrom) + "–" + std::to_string(BarChart::kGreenFrom - 1) + " %";
    const std::string highest = std::to_string(BarChart::kGreenFrom) + "–100 %";
    const std::pair<Color, std::string> keys[] = {
        {BarChart::red, lowest}, {BarChart::yellow, middle}, {BarChart::green, highest}};
    const float width = layout.sizeDelta.x / 3;
    for (size_t i = 0; i < 3; ++i) {
        const ObjectRef key = kit::box(legend, "LegendKey" + std::to_string(i),
                                       kit::at({0, 0.5f}, {width, 24}, {width * static_cast<float>(i), 0}));
        kit::decoration(key, "Swatch", kit::at({0, 0.5f}, {14, 14}, {6, 0}), keys[i].first, "rect");
        kit::text(key, "Range", keys[i].second, kit::inset(26, 0, 2, 0),
                  {Theme::kSmallestFont, Theme::kText, false, false, HorizontalAlignment::Left});
    }
}

}  // namespace numerale::parts
