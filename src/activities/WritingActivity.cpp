#include "activities/WritingActivity.h"

#include <algorithm>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayout.h"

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

// The part of `written` that the learner of `category` types: all of it unless the category says.
std::string_view typedPartOf(const Category* category, std::string_view written) {
    return category != nullptr && category->typedPart != nullptr ? category->typedPart(written) : written;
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
    // A key that types a word after a space (a sum's currency, a measure's unit) is taken back whole.
    const std::string_view typed = turn.given;
    const size_t space = typed.rfind(' ');
    const std::string_view word =
        space == std::string_view::npos ? std::string_view() : typed.substr(space + 1);
    const bool keyWord =
        !word.empty() && std::none_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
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
    if (Label* rest = beside.get()) {
        const std::string_view written = turn.item.written;
        rest->text = std::string(written.substr(typedPartOf(category, written).size()));
    }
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
                                    std::string_view writtenForm) {
    const Category* known = Categories::find(category);
    const std::string_view written = typedPartOf(known, writtenForm);
    if (typedText == written) return true;
    // A long number may be typed as it is shown, with its digits grouped.
    const std::string plain = NumberFormat::ungroupDigits(typedText);
    const std::string_view typed = plain;
    if (typed == written) return true;
    return known != nullptr && known->alsoRight != nullptr && known->alsoRight(typed, written);
}

std::string_view WritingActivity::remarkOn(std::string_view category, std::string_view typed,
                                           std::string_view written) {
    const Category* known = Categories::find(category);
    if (known == nullptr || known->remarkOn == nullptr) return {};
    return known->remarkOn(typed, written);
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
    commaKey.setActive(needed.money || needed.measure);
    setActive(moneyKeys, needed.money);
    setActive(measureKeys, needed.measure);
    // Every key group at once would take a fifth row of four, which a phone's screen has no room for.
    constexpr int32_t kKeysInFourRows = 16;
    for (const ObjectRef& keys : layoutNormal) {
        GridLayout* grid = keys.getComponent<GridLayout>();
        if (grid == nullptr) continue;
        const std::vector<ObjectRef> shown = keys.children();
        const auto count =
            std::count_if(shown.begin(), shown.end(), [](const ObjectRef& key) { return key.activeSelf(); });
        grid->columns = count > kKeysInFourRows ? 5 : 4;
    }
    slashKey.setActive(needed.slash);
    // A measure may be typed with a decimal point, which is right but earns a remark.
    dotKey.setActive(needed.dot || needed.measure);
    colonKey.setActive(needed.colon);
    layoutSwitch.setActive(needed.romanLayout);
}

void WritingActivity::answerWrong() { acceptWrongAnswer(turn.given); }

// A remark on how the answer was typed stays in the answer's box for the next item, until the learner types.
void WritingActivity::answerRight() {
    const std::string_view remarkKey = remarkOn(turn.category, turn.given, turn.item.written);
    const std::string remark(remarkKey.empty() ? std::string_view() : engine().texts().text(remarkKey));
    acceptRightAnswer(turn.given, [this, remark] {
        nextItem();
        Label* shown = emptyAnswer.get();
        if (remark.empty() || shown == nullptr || !turn.takesAnswers()) return;
        shown->text = remark;
        shown->object().setActive(true);
    });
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
    remap(beside);
    remap(commaKey);
    remap(moneyKeys);
    remap(measureKeys);
    remap(slashKey);
    remap(dotKey);
    remap(colonKey);
    remap(layoutSwitch);
    remap(layoutNormal);
    remap(layoutRoman);
}

}  // namespace numerale
