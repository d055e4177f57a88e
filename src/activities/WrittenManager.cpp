#include "activities/WrittenManager.h"

#include <algorithm>

#include "content/Categories.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

// The key groups that the selected categories need.
KeyGroups neededKeyGroups() {
    KeyGroups needed;
    for (const std::string& key : LoadingData::categorii.keys()) {
        if (const Category* category = Categories::find(key)) needed |= category->keyGroups;
    }
    return needed;
}

// Whether at least one category is selected and every selected one is written on the Roman layout.
bool onlyRomanLayout() {
    const std::vector<std::string> keys = LoadingData::categorii.keys();
    return !keys.empty() && std::all_of(keys.begin(), keys.end(), [](const std::string& key) {
        const Category* category = Categories::find(key);
        return category != nullptr && category->keyGroups.romanLayout;
    });
}

}  // namespace

void WrittenManager::start() {
    CheckLayout();
    if (onlyRomanLayout()) {
        romane.setActive(false);
        ChangeLayout();
    }
    LoadingData::nrItemi = 0;
    showTextButtonAndShrinkSoundButton();
    presentNextItem();
    setTitleText(titleText());
    if (speaksItems()) Speak(turn.answer.wordsAloud());
    if (showsItems()) growTitle();
}

void WrittenManager::AddString(std::string_view part) {
    if (turn.takesAnswers()) showTyped(turn.given + std::string(part));
}

void WrittenManager::Erase() {
    if (turn.takesAnswers()) showTyped("");
}

void WrittenManager::CheckAnswer() {
    if (isRightAnswer(turn.categCorect, turn.given, turn.answer.written)) {
        CorectOnClick();
    } else {
        Wrong();
    }
}

bool WrittenManager::isRightAnswer(std::string_view category, std::string_view typedText,
                                   std::string_view written) {
    if (typedText == written) return true;
    // A long number may be typed as it is shown, with its digits grouped.
    const std::string plain = NumberFormat::ungroupDigits(typedText);
    const std::string_view typed = plain;
    if (typed == written) return true;
    const Category* known = Categories::find(category);
    return known != nullptr && known->alsoRight != nullptr && known->alsoRight(typed, written);
}

void WrittenManager::ChangeLayout() {
    roman = !roman;
    setActive(layoutRoman, roman);
    setActive(layoutNormal, !roman);
    setFirstLabelText(romane, roman ? "NORMAL" : "ROMANE");
    if (!roman) CheckLayout();
}

// Once seen, the answer cannot be given at the first try: the item no longer scores, and costs no life.
void WrittenManager::ShowHint() {
    if (!turn.takesAnswers()) return;
    turn.forfeit();
    replaceTitleText([this] { return turn.answer.writtenShown(); });
}

void WrittenManager::Generate() {
    if (!presentNextItem()) return;
    showTyped("");
    if (speaksItems()) Speak(turn.answer.wordsAloud());
    if (showsItems()) ShowAnswer();
}

void WrittenManager::CheckLayout() {
    const KeyGroups needed = neededKeyGroups();
    setActive(bani, needed.money);
    datefractii.setActive(needed.slash);
    date.setActive(needed.dot);
    ore.setActive(needed.colon);
    romane.setActive(needed.romanLayout);
}

void WrittenManager::Wrong() { acceptWrongAnswer(turn.given); }

void WrittenManager::CorectOnClick() {
    if (acceptRightAnswer(turn.given)) Generate();
}

void WrittenManager::showTyped(std::string text) {
    turn.given = std::move(text);
    if (Label* shown = input.get()) shown->text = NumberFormat::groupDigits(turn.given);
}

void WrittenManager::setActive(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) object.setActive(active);
}

void WrittenManager::remapReferences(ReferenceRemap& remap) {
    ExerciseActivity::remapReferences(remap);
    remap(input);
    remap(bani);
    remap(datefractii);
    remap(date);
    remap(ore);
    remap(romane);
    remap(layoutNormal);
    remap(layoutRoman);
}

}  // namespace numerale
