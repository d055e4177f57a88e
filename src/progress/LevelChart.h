#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "progress/BarChart.h"

namespace numerale {

struct Practice;

// Draws the level's results on the chart of its object: per category that had items, in the order of the
// category map, the percentage answered right at the first try, labelled with the category's key.
class LevelChart : public ComponentOf<LevelChart> {
  public:
    explicit LevelChart(Practice& practice) : practice_(&practice) {}

    ComponentRef<BarChart> graph;

    // For the summary's control, once the level has ended; it reads the scores afresh at every call.
    void showResults();

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void logValues(const std::vector<int32_t>& values);
    Practice* practice_;
};

}  // namespace numerale
