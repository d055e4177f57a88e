#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/layout/RectLayout.h"
#include "progress/BarChart.h"

namespace numerale::parts {

// A chart of percentages "Chart" in `parent` at `layout`: its area `areaSize` wide and high, `areaOffset`
// from the chart box's lower-left corner (the room left and below holds the labels of the scale and of the
// columns), with the templates, grid lines and tooltip that its BarChart finds by name.
BarChart& addChart(const ObjectRef& parent, const RectLayout& layout, Vec2 areaSize, Vec2 areaOffset,
                   std::string_view spokenName);
// What the bars' colours mean, "ChartLegend" in `parent` at `layout`: a swatch and its range of each.
void addChartLegend(const ObjectRef& parent, const RectLayout& layout);

}  // namespace numerale::parts
