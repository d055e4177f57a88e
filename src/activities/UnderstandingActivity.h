#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/ExerciseActivity.h"

namespace numerale {

class Button;

// The understanding activity: the learner hears or reads an item's words and picks its written form among
// the practice's `answerButtons` answer buttons. The other buttons carry the written forms of other items of
// the item's own category that look like it (`WrittenShape`: as many digits in the same places, the same
// first digit), so that a learner who catches only the item's kind, or only its first word, cannot tell the
// answer; no two buttons of a turn share written form, nor words, whatever their case.
class UnderstandingActivity : public ComponentOf<UnderstandingActivity, ExerciseActivity> {
  public:
    using ComponentOf::ComponentOf;

    // Draws of a turn that may bring nothing new before the turn goes on with the buttons it could fill: a
    // selection too small for the buttons would otherwise never complete a turn. As they pass, what a draw
    // must share with the item loosens (UnderstandingActivity.cpp): a small pool runs out of lookalikes.
    static constexpr int32_t kFruitlessDrawsPerTurn = 1000;
    // The buttons go with the question answered and come back with the next, as the title does.
    static constexpr float kButtonGrowSeconds = kTitleSeconds;
    // A wrong button the learner tried is drawn faded, as well as disabled, until the next turn.
    static constexpr float kTriedOpacity = 0.4f;

    // Set by the screen's data.
    std::vector<ObjectRef> buttonTemplates;
    ObjectRef buttonContainer;

    std::set<std::string, std::less<>> wordsInTurn;  // the words used in the current turn, as they sound
    std::vector<ObjectRef> buttons;                  // created once, reused every turn
    int32_t rightButton = 0;

    // The first turn: the buttons are made and the first item presented.
    void start() override;
    // The next turn, on the same buttons, which grow in with the new question.
    void nextTurn();
    void pickRight();
    // `picked` is the written form the button carries.
    void pickWrong(const ObjectRef& button, const std::string& picked);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    // The turn's item and the sets of what its buttons may carry; false once the level is over.
    bool beginTurn();
    ObjectRef makeButton(int32_t index);
    // Labels the button with a distractor and makes it a wrong answer; a button that the turn's draws could
    // not fill is hidden for this turn.
    void fillWithDistractor(int32_t index, bool grow);
    // An item whose words and written form are new to this turn, within the turn's draws.
    bool drawDistractor(ExerciseItem& distractor);
    // A distractor that the item's category makes near the item ("21 cărți" for "21 de cărți"), taken
    // whatever its shape, while the turn's draws are few; false when it makes none.
    bool drawLookalike(ExerciseItem& distractor);
    // A draw of the item's category, as alike as the draws so far allow; the generator's for the error item.
    ExerciseItem drawOfTheItemsCategory();
    bool looksLikeTheItem(const ExerciseItem& drawn) const;
    // The right button, among the filled ones; its index goes to the debug log.
    int32_t pickRightButton();
    void makeRightButton(int32_t index);
    // Labels the button with `text`; if it carries a Button, that becomes clickable again, with `handler`.
    void armButton(const ObjectRef& button, const std::string& text,
                   std::function<void(UnderstandingActivity&)> handler);
    void handleClicks(Button& clickable, std::function<void(UnderstandingActivity&)> handler);

    std::set<std::string, std::less<>> writtenInTurn_;  // the written forms shown in the current turn
    // Of the item's written form.
    std::string shape_;
    std::string notation_;
    std::string leading_;
    std::vector<int32_t> filledInTurn_;  // the buttons that carry a distractor
    int32_t fruitlessDrawsInTurn_ = 0;
};

}  // namespace numerale
