#include "shell/ReviewChoice.h"

#include <utility>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "progress/HistoryKeeper.h"
#include "shell/ScreenNames.h"

namespace numerale {

// The day is read from the device (the day answers given now are recorded on), not from the history's day,
// so that the count is today's on the very first screen.
void ReviewChoice::start() {
    for (ReviewItem& item :
         practice_->history.reviews().dueOn(HistoryKeeper::reviewDay(practice_->history, engine())))
        due_.push_back(MissedItem{std::move(item.category), std::move(item.item), {}});
    if (const Label* shown = subtitle.get()) plainSubtitle_ = shown->text;
    object().setActive(!due_.empty());
    showChoice();
}

void ReviewChoice::toggle() {
    chosen_ = !chosen_;
    showChoice();
}

void ReviewChoice::openActivity(const std::string& scene) {
    ScreenLoader* load = loader.get();
    if (load == nullptr) return;
    if (!chosen_) {
        load->openSetUpFor(scene);
        return;
    }
    std::vector<MissedItem> items = itemsFor(scene);
    if (items.empty()) {
        // Only the writing activity leaves categories out: the learner stays to choose another one.
        if (Label* shown = subtitle.get())
            shown->text = std::string(engine().texts().text(kNothingToWriteSubtitle));
        return;
    }
    // The level's scores count in the categories of its items alone, as a drill's do.
    practice_->scores.clear();
    for (const MissedItem& item : items) practice_->scores.add(item.category, CategoryScore(0, 0));
    practice_->drill = std::move(items);
    practice_->activityScreen = scene;
    load->load(scene);
}

std::vector<MissedItem> ReviewChoice::itemsFor(const std::string& scene) const {
    std::vector<MissedItem> items;
    for (const MissedItem& item : due_) {
        if (items.size() == kMostItemsADrill) break;
        const Category* category = Categories::find(item.category);
        if (category == nullptr || (scene == ScreenNames::writing && !category->writable)) continue;
        items.push_back(item);
    }
    return items;
}

std::string ReviewChoice::chosenSubtitle(const Catalog& texts, size_t due) {
    if (due <= kMostItemsADrill) return std::string(texts.text(kChosenSubtitle));
    return texts.format("review.some", {std::to_string(due - kMostItemsADrill),
                                        std::to_string(kMostItemsADrill), std::to_string(due)});
}

void ReviewChoice::showChoice() {
    if (Label* shown = caption.get()) {
        const Catalog& texts = engine().texts();
        shown->text = chosen_ ? std::string(texts.text(kGiveUpCaption))
                              : texts.format("review.due", {std::to_string(due_.size())});
    }
    if (Label* shown = subtitle.get())
        shown->text = chosen_ ? chosenSubtitle(engine().texts(), due_.size()) : plainSubtitle_;
}

void ReviewChoice::remapReferences(ReferenceRemap& remap) {
    remap(loader);
    remap(caption);
    remap(subtitle);
}

}  // namespace numerale
