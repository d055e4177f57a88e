#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

namespace numerale {

// One category row of the level summary: its label and three stars. A star is a picture of the score, not a
// switch: its name tells screen readers whether it is full, and follows it.
class SummaryRow : public ComponentOf<SummaryRow> {
  public:
    // Texts' keys in the interface's catalog.
    static constexpr std::string_view kFullStarName = "summary.fullStar";
    static constexpr std::string_view kEmptyStarName = "summary.emptyStar";

    std::vector<ComponentRef<Toggle>> toggles;
    ComponentRef<Label> title;

    void awake() override { nameStars(); }
    void appendText(std::string_view msg);
    // Switches on the first `nr` stars, for 1 to 3; any other value does nothing. Never switches one off.
    void fillStars(int32_t nr);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void nameStars();
};

}  // namespace numerale
