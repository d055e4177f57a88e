#include "activities/WrittenManager.h"

#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

bool isSelected(std::string_view key) { return LoadingData::categorii.contains(key); }

// The text before the first space, all of it without one.
std::string_view beforeFirstSpace(std::string_view text) { return text.substr(0, text.find(' ')); }

// A one-digit day or month typed with a zero before it, without that zero ("05" gives "5").
std::string_view withoutLeadingZero(std::string_view part) {
    return part.size() == 2 && part[0] == '0' ? part.substr(1) : part;
}

// The typed date with one zero dropped before a one-digit day or month (05/03/1999 gives 5/3/1999); empty
// when the text is not three parts separated by '/'.
std::string withoutLeadingZeros(std::string_view typed) {
    const size_t first = typed.find('/');
    const size_t second = first == std::string_view::npos ? first : typed.find('/', first + 1);
    if (second == std::string_view::npos || typed.find('/', second + 1) != std::string_view::npos) return {};
    return std::string(withoutLeadingZero(typed.substr(0, first))) + "/" +
           std::string(withoutLeadingZero(typed.substr(first + 1, second - first - 1))) + "/" +
           std::string(typed.substr(second + 1));
}

}  // namespace

void WrittenManager::start() {
    CheckLayout();
    if (isSelected(CategoryKeys::romane) && LoadingData::categorii.count() == 1) {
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
    if (category == CategoryKeys::ore)
        return written.size() == typed.size() + 1 && written.substr(1) == typed && written.front() == '0';
    if (category == CategoryKeys::bani) return std::string(beforeFirstSpace(typed)) + ",00 RON" == written;
    if (category == CategoryKeys::date) {
        const std::string date = withoutLeadingZeros(typed);
        return !date.empty() && date == written;
    }
    return false;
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
    setActive(bani, isSelected(CategoryKeys::bani));
    datefractii.setActive(isSelected(CategoryKeys::date) || isSelected(CategoryKeys::fractii));
    ore.setActive(isSelected(CategoryKeys::ore));
    romane.setActive(isSelected(CategoryKeys::romane));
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
    remap(ore);
    remap(romane);
    remap(layoutNormal);
    remap(layoutRoman);
}

}  // namespace numerale
