#include "activities/WritingActivity.h"

#include <algorithm>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/widgets/Button.h"

namespace numerale {
namespace {

// The key groups that the selected categories need.
KeyGroups neededKeyGroups(const Practice& practice) {
    KeyGroups needed;
    for (const std::string& key : practice.scores.keys()) {
        if (const Category* category = Categories::find(key)) needed |= category->keyGroups;
    }
    return needed;
}

// Whether at least one category is selected and every selected one is written on the Roman layout.
bool onlyRomanLayout(const Practice& practice) {
    const std::vector<std::string> keys = practice.scores.keys();
    return !keys.empty() && std::all_of(keys.begin(), keys.end(), [](const std::string& key) {
        const Category* category = Categories::find(key);
        return category != nullptr && category->keyGroups.romanLayout;
    });
}

}  // namespace

void WritingActivity::start() {
    showNeededKeys();
    if (onlyRomanLayout(*practice_)) {
        layoutSwitch.setActive(false);
        switchLayout();
    }
    turn.beginLevel();
    showTextButtonAndShrinkSoundButton();
    if (presentNextItem()) followItem();
}

void WritingActivity::append(std::string_view part) {
    if (turn.takesAnswers()) showTyped(turn.given + std::string(part));
}

void WritingActivity::eraseAll() {
    if (turn.takesAnswers()) showTyped("");
}

void WritingActivity::eraseLast() {
    if (!turn.takesAnswers()) return;
    // A key that types a word after a space (a sum's currency) is taken back whole.
    const std::string_view typed = turn.given;
    const size_t space = typed.rfind(' ');
    const std::string_view word =
        space == std::string_view::npos ? std::string_view() : typed.substr(space + 1);
    const bool keyWord = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    showTyped(std::string(typed.substr(0, keyWord ? space : Utf8::lastCodePointStart(typed))));
}

void WritingActivity::typeKey(std::string_view key) {
    for (const bool romanLayout : {roman, !roman}) {
        for (const ObjectRef& part : romanLayout ? layoutRoman : layoutNormal) {
            for (Button* typing : part.componentsInChildren<Button>(true)) {
                if (typing->shortcut != key || !typing->object().activeSelf()) continue;
                if (romanLayout != roman) switchLayout();
                typing->onClick.invoke();
                return;
            }
        }
    }
}

bool WritingActivity::receiveMessage(std::string_view method, const std::string& text) {
    if (method != kTypedMessage) return false;
    typeKey(text);
    return true;
}

void WritingActivity::followItem() {
    const Category* category = Categories::find(turn.category);
    const bool romanItem = category != nullptr && category->keyGroups.romanLayout;
    if (romanItem != roman) switchLayout();
}

void WritingActivity::check() {
    if (turn.given.empty()) {
        if (Label* asked = emptyAnswer.get(); asked != nullptr && turn.takesAnswers()) {
            asked->text = std::string(engine().texts().text(kAskForAnAnswer));
            asked->object().setActive(true);
        }
        return;
    }
    if (isRightAnswer(turn.category, turn.given, turn.item.written)) {
        answerRight();
    } else {
        answerWrong();
    }
}

bool WritingActivity::isRightAnswer(std::string_view category, std::string_view typedText,
                                    std::string_view written) {
    if (typedText == written) return true;
    // A long number may be typed as it is shown, with its digits grouped.
    const std::string plain = NumberFormat::ungroupDigits(typedText);
    const std::string_view typed = plain;
    if (typed == written) return true;
    const Category* known = Categories::find(category);
    return known != nullptr && known->alsoRight != nullptr && known->alsoRight(typed, written);
}

void WritingActivity::switchLayout() {
    roman = !roman;
    setActive(layoutRoman, roman);
    setActive(layoutNormal, !roman);
    setFirstLabelText(layoutSwitch, engine().texts().text(roman ? "writing.digitKeys" : "writing.romanKeys"));
    if (!roman) showNeededKeys();
}

// Once seen, the answer cannot be given at the first try: the item no longer scores, and costs no life.
void WritingActivity::showHint() {
    if (!turn.takesAnswers()) return;
    turn.forfeit();
    replaceTitleText([this] { return turn.item.writtenShown(); });
}

void WritingActivity::nextItem() {
    if (!presentNextItem()) return;
    showTyped("");
    followItem();
}

void WritingActivity::showNeededKeys() {
    const KeyGroups needed = neededKeyGroups(*practice_);
    setActive(moneyKeys, needed.money);
    slashKey.setActive(needed.slash);
    dotKey.setActive(needed.dot);
    colonKey.setActive(needed.colon);
    layoutSwitch.setActive(needed.romanLayout);
}

void WritingActivity::answerWrong() { acceptWrongAnswer(turn.given); }

void WritingActivity::answerRight() {
    acceptRightAnswer(turn.given, [this] { nextItem(); });
}

void WritingActivity::showTyped(std::string text) {
    if (const Label* asked = emptyAnswer.get()) asked->object().setActive(false);
    turn.given = std::move(text);
    if (Label* shown = input.get()) shown->text = NumberFormat::groupDigits(turn.given);
}

void WritingActivity::setActive(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) object.setActive(active);
}

void WritingActivity::remapReferences(ReferenceRemap& remap) {
    ExerciseActivity::remapReferences(remap);
    remap(input);
    remap(emptyAnswer);
    remap(moneyKeys);
    remap(slashKey);
    remap(dotKey);
    remap(colonKey);
    remap(layoutSwitch);
    remap(layoutNormal);
    remap(layoutRoman);
}

}  // namespace numerale
