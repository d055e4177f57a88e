#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/MissedItems.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "shell/ScreenLoader.h"

namespace numerale {

struct Practice;

// The activity choice's review of the items due today: its button reads "Recapitulare (N)" while N items are
// due and is hidden while none are. A tap on it makes the next activity chosen a review (the subtitle says
// so, and the button offers to give it up): that activity then starts at once, without its set-up screen, as
// a drill of the due items it can ask (the writing activity skips the categories it cannot write), at most
// kMostItemsADrill of them, the most overdue first; while more are due, the subtitle says how many remain for
// later. With no review chosen, an activity opens its set-up screen as usual; an activity that can ask none
// of the due items is not opened, and the subtitle says why.
class ReviewChoice : public ComponentOf<ReviewChoice> {
  public:
    explicit ReviewChoice(Practice& practice) : practice_(&practice) {}
    // Texts' keys in the interface's catalog.
    static constexpr std::string_view kChosenSubtitle = "review.chosen";
    static constexpr std::string_view kGiveUpCaption = "review.giveUp";
    static constexpr std::string_view kNothingToWriteSubtitle = "review.nothingToWrite";
    static constexpr size_t kMostItemsADrill = 20;

    // The subtitle while a review is chosen, for `due` items due.
    static std::string chosenSubtitle(const Catalog& texts, size_t due);

    ComponentRef<ScreenLoader> loader;
    ComponentRef<Label> caption;   // the button's own
    ComponentRef<Label> subtitle;  // the screen's, which says what to do while a review is chosen

    void start() override;
    void toggle();
    void openActivity(const std::string& scene);
    void remapReferences(ReferenceRemap& remap) override;

  private:
    // The due items that `scene`'s activity can ask, earliest due first.
    std::vector<MissedItem> itemsFor(const std::string& scene) const;
    void showChoice();

    std::vector<MissedItem> due_;
    bool chosen_ = false;
    std::string plainSubtitle_;
    Practice* practice_;
};

}  // namespace numerale
