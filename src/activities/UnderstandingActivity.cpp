#include "activities/UnderstandingActivity.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "content/Categories.h"
#include "content/Practice.h"
#include "content/WrittenShape.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Button.h"

namespace numerale {
namespace {

// What a distractor shares with the item, until a count of fruitless draws of the turn: first its shape and
// its first digit (what the learner hears first); then its notation and first digit; then its shape alone,
// its notation alone, and at last its category alone.
struct Likeness {
    int32_t untilFruitless;
    bool leading;
    bool shape;
    bool notation;
};
constexpr std::array<Likeness, 5> kLikenesses{
    {{500, true, true, true},
     {650, true, false, true},
     {720, false, true, true},
     {780, false, false, true},
     {UnderstandingActivity::kFruitlessDrawsPerTurn, false, false, false}}};

// From this many fruitless draws on, a draw's leading value (the number, the hour, the lei) first takes a
// number of digits at random, each as likely: a written form of few digits among many (a number of five
// digits at Hard, of up to seven) then has lookalikes enough.
constexpr int32_t kAnyLengthFrom = 300;

int32_t digitCount(int32_t value) {
    int32_t digits = 1;
    for (int32_t rest = value; rest >= 10; rest /= 10) ++digits;
    return digits;
}

// The values of `range` that have a number of digits drawn from those that its values have.
Range ofARandomLength(RandomSource& random, Range range) {
    if (range.lowest < 0) return range;
    const int32_t digits = random.range(digitCount(range.lowest), digitCount(range.highest) + 1);
    int32_t lowest = 1;
    for (int32_t d = 1; d < digits; ++d) lowest *= 10;
    const int32_t highest = digits >= 10 ? range.highest : lowest * 10 - 1;
    return {std::max(range.lowest, digits == 1 ? 0 : lowest), std::min(range.highest, highest)};
}

const Likeness& likenessAfter(int32_t fruitless) {
    for (const Likeness& likeness : kLikenesses) {
        if (fruitless < likeness.untilFruitless) return likeness;
    }
    return kLikenesses.back();
}

}  // namespace

void UnderstandingActivity::start() {
    turn.beginLevel();
    if (practice_->mode == Mode::Audio) showTextButtonAndShrinkSoundButton();
    beginTurn();
    // At least one button, so that there is always a right one to pick.
    const int32_t buttonCount = std::max(1, practice_->answerButtons);
    for (int32_t i = 0; i < buttonCount; ++i) {
        buttons.push_back(makeButton(i));
        fillWithDistractor(i, false);
    }
    rightButton = pickRightButton();
    makeRightButton(rightButton);
}

void UnderstandingActivity::nextTurn() {
    if (!beginTurn()) return;
    for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i) fillWithDistractor(i, true);
    rightButton = pickRightButton();
    makeRightButton(rightButton);
}

bool UnderstandingActivity::beginTurn() {
    if (!presentNextItem()) return false;
    wordsInTurn.clear();
    writtenInTurn_.clear();
    filledInTurn_.clear();
    fruitlessDrawsInTurn_ = 0;
    wordsInTurn.insert(turn.item.wordsAloud());
    writtenInTurn_.insert(turn.item.written);
    shape_ = WrittenShape::of(turn.item.written);
    notation_ = WrittenShape::notationOf(turn.item.written);
    leading_ = std::string(WrittenShape::leadingOf(turn.item.written));
    return true;
}

// The first templates in order, then templates picked at random.
ObjectRef UnderstandingActivity::makeButton(int32_t index) {
    const auto templates = static_cast<int32_t>(buttonTemplates.size());
    const int32_t chosen = index < templates ? index : engine().random().range(0, templates);
    const ObjectRef button =
        engine().instantiate(buttonTemplates[static_cast<size_t>(chosen)], buttonContainer);
    button.setActive(true);
    return button;
}

void UnderstandingActivity::fillWithDistractor(int32_t index, bool grow) {
    const ObjectRef& button = buttons[static_cast<size_t>(index)];
    ExerciseItem distractor;
    const bool found = drawDistractor(distractor);
    button.setActive(found);
    if (!found) return;
    if (grow) engine().tweens().scale(*this, button, {1, 1, 1}, kButtonGrowSeconds);
    armButton(button, distractor.writtenShown(),
              [button, picked = distractor.written](UnderstandingActivity& activity) {
                  activity.pickWrong(button, picked);
              });
    filledInTurn_.push_back(index);
}

bool UnderstandingActivity::drawDistractor(ExerciseItem& distractor) {
    while (fruitlessDrawsInTurn_ < kFruitlessDrawsPerTurn) {
        const bool near = drawLookalike(distractor);
        if (!near) distractor = drawOfTheItemsCategory();
        if ((near || looksLikeTheItem(distractor)) && writtenInTurn_.count(distractor.written) == 0) {
            // Words that differ only in case sound the same: "ȘAPTE" (7) and "Șapte" (VII) are one answer by
            // ear.
            std::string aloud = distractor.wordsAloud();
            if (wordsInTurn.count(aloud) == 0) {
                wordsInTurn.insert(std::move(aloud));
                writtenInTurn_.insert(distractor.written);
                return true;
            }
        }
        ++fruitlessDrawsInTurn_;
    }
    return false;
}

bool UnderstandingActivity::drawLookalike(ExerciseItem& distractor) {
    const Category* category = Categories::find(turn.category);
    if (category == nullptr || category->lookalike == nullptr || fruitlessDrawsInTurn_ >= kAnyLengthFrom) {
        return false;
    }
    std::optional<ExerciseItem> near = category->lookalike(engine().random(), turn.item);
    if (!near) return false;
    distractor = std::move(*near);
    return true;
}

ExerciseItem UnderstandingActivity::drawOfTheItemsCategory() {
    const Category* category = Categories::find(turn.category);
    if (category == nullptr) return items->draw();
    // Drawn as the level draws its items; a drilled item may be of any difficulty, so its lookalikes are too.
    Difficulty difficulty = practice_->difficultyOf(*category);
    if (items->drills()) difficulty = static_cast<Difficulty>(fruitlessDrawsInTurn_ % 3);
    RandomSource& random = engine().random();
    const Range range = category->rangeAt(difficulty);
    return category->build(
        random, fruitlessDrawsInTurn_ < kAnyLengthFrom ? range : ofARandomLength(random, range), difficulty);
}

bool UnderstandingActivity::looksLikeTheItem(const ExerciseItem& drawn) const {
    const Likeness& wanted = likenessAfter(fruitlessDrawsInTurn_);
    return (!wanted.leading || WrittenShape::leadingOf(drawn.written) == leading_) &&
           (!wanted.shape || WrittenShape::of(drawn.written) == shape_) &&
           (!wanted.notation || WrittenShape::notationOf(drawn.written) == notation_);
}

// With every button filled this is a draw below the number of buttons. A turn that could fill none still
// shows the first button, with the item.
int32_t UnderstandingActivity::pickRightButton() {
    const auto filled = static_cast<int32_t>(filledInTurn_.size());
    const int32_t right =
        filled == 0 ? 0 : filledInTurn_[static_cast<size_t>(engine().random().range(0, filled))];
    engine().log().log(std::to_string(right));
    return right;
}

void UnderstandingActivity::makeRightButton(int32_t index) {
    const ObjectRef& button = buttons[static_cast<size_t>(index)];
    button.setActive(true);
    engine().tweens().scale(*this, button, {1, 1, 1}, kButtonGrowSeconds);
    armButton(button, turn.item.writtenShown(),
              [](UnderstandingActivity& activity) { activity.pickRight(); });
}

void UnderstandingActivity::armButton(const ObjectRef& button, const std::string& text,
                                      std::function<void(UnderstandingActivity&)> handler) {
    setFirstLabelText(button, text);
    button.setOpacity(1.0f);
    Button* clickable = button.getComponent<Button>();
    if (clickable == nullptr) return;
    clickable->interactable = true;
    handleClicks(*clickable, std::move(handler));
}

// Replaces the button's run-time click handlers; those bound by the template (its click sound) stay. The
// handler reaches this component through a handle, so a button that outlives it clicks into nothing.
void UnderstandingActivity::handleClicks(Button& clickable,
                                         std::function<void(UnderstandingActivity&)> handler) {
    clickable.onClick.removeListeners();
    clickable.onClick.addListener(
        [activity = ComponentRef<UnderstandingActivity>(this), handler = std::move(handler)] {
            if (UnderstandingActivity* live = activity.get()) handler(*live);
        });
}

void UnderstandingActivity::pickRight() {
    if (!acceptRightAnswer(turn.item.written, [this] { nextTurn(); })) return;
    for (const ObjectRef& button : buttons)
        engine().tweens().scale(*this, button, {0, 0, 0}, kButtonGrowSeconds);
}

void UnderstandingActivity::pickWrong(const ObjectRef& button, const std::string& picked) {
    if (!acceptWrongAnswer(picked)) return;
    if (Button* clickable = button.getComponent<Button>()) clickable->interactable = false;
    button.setOpacity(kTriedOpacity);
}

void UnderstandingActivity::remapReferences(ReferenceRemap& remap) {
    ExerciseActivity::remapReferences(remap);
    remap(buttonTemplates);
    remap(buttonContainer);
    remap(buttons);
}

}  // namespace numerale
