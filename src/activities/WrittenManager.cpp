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
    if (speaksItems()) Speak(answer.wordsAloud());
    if (showsItems()) growTitle();
}

void WrittenManager::AddString(std::string_view part) { setTyped(typed() + std::string(part)); }

void WrittenManager::Erase() { setTyped(""); }

void WrittenManager::CheckAnswer() {
    if (isRightAnswer(categCorect, typed(), answer.written)) {
        CorectOnClick();
    } else {
        Wrong();
    }
}

bool WrittenManager::isRightAnswer(std::string_view category, std::string_view typedText,
                                   std::string_view written) {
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

void WrittenManager::ShowHint() {
    replaceTitleText([this] { return answer.writtenShown(); });
}

void WrittenManager::Generate() {
    Erase();
    presentNextItem();
    if (speaksItems()) Speak(answer.wordsAloud());
    if (showsItems()) ShowAnswer();
}

void WrittenManager::CheckLayout() {
    setActive(bani, isSelected(CategoryKeys::bani));
    datefractii.setActive(isSelected(CategoryKeys::date) || isSelected(CategoryKeys::fractii));
    ore.setActive(isSelected(CategoryKeys::ore));
    romane.setActive(isSelected(CategoryKeys::romane));
}

void WrittenManager::Wrong() { acceptWrongAnswer(); }

void WrittenManager::CorectOnClick() {
    acceptRightAnswer();
    Generate();
}

std::string WrittenManager::typed() const {
    const Label* shown = input.get();
    return shown ? shown->text : std::string();
}

void WrittenManager::setTyped(const std::string& text) {
    if (Label* shown = input.get()) shown->text = text;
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
