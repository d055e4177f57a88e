/*
 * Turns the scores of the level into two parallel lists, percentages and names, and hands them to
 * the bar chart on the same object. The names travel inside a label function that the chart calls
 * with a bar's index. The values are also written to the log, whether or not a chart is found.
 */
#include "progress/LevelChart.h"

#include <string>
#include <utility>

#include "content/Categories.h"
#include "content/FirstTryPercentage.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {
namespace {

// Each value is labelled with the name of its category.
BarChart::AxisLabelX nameLabels(std::vector<std::string> names) {
    // The function owns the names, so it still works after showResults has returned.
    return [names = std::move(names)](int32_t listIndex) {
        // A list drawn later by another caller may be longer than the names: no name, no text.
        return listIndex >= 0 && static_cast<size_t>(listIndex) < names.size()
                   ? names[static_cast<size_t>(listIndex)]
                   : std::string();
    };
}

}  // namespace

void LevelChart::showResults() {
    graph = object().getComponent<BarChart>();
    std::vector<int32_t> values;
    std::vector<std::string> names;
    for (const std::string& key : practice_->scores.keys()) {
        const CategoryScore* score = practice_->scores.find(key);
        // Categories without items are left out of both lists, which keeps a value and its name at
        // the same index.
        if (score == nullptr || score->presented <= 0) continue;
        values.push_back(firstTryPercentage(*score));
        names.emplace_back(Categories::briefName(key, engine().texts()));
        engine().log().log(key);
    }
    // Logged before the draw, which moves the values away.
    logValues(values);

    BarChart* chart = graph.get();
    if (chart == nullptr) {
        engine().log().error("LevelChart: no BarChart on " + object().name());
        return;
    }
    chart->draw(std::move(values), nullptr, -1, nameLabels(std::move(names)),
                BarChart::percentLabels(engine().numberFormat()));
}

void LevelChart::logValues(const std::vector<int32_t>& values) {
    engine().log().log("GRAPH VALUES");
    for (const int32_t value : values) engine().log().log(std::to_string(value));
    engine().log().log("END GRAPH VALUES");
}

void LevelChart::remapReferences(ReferenceRemap& remap) { remap(graph); }

}  // namespace numerale
