#include "activities/ExerciseActivity.h"

#include <utility>

#include "content/Categories.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

void ExerciseActivity::ShowAnswer() {
    replaceTitleText([this] { return titleText(); });
}

void ExerciseActivity::Repeat() { Speak(turn.answer.wordsAloud()); }

void ExerciseActivity::Speak(std::string_view text) {
    engine().speech().initialise("ro-RO");
    engine().speech().speak(text);
}

void ExerciseActivity::FinishLevel() {
    turn.endLevel();
    if (LevelFinisher* summary = finisher.get()) summary->LevelFinished();
}

bool ExerciseActivity::presentNextItem() {
    // The screen's data always gives the activity its generator.
    if (turn.present(*generator.get())) return true;
    // A summary that the last life showed already stays as it is.
    if (LevelFinisher* summary = finisher.get()) summary->LevelFinished();
    return false;
}

std::string ExerciseActivity::titleText() const {
    const std::string shown = NumberFormat::groupDigits(turn.answer.words);
    const Category* category = Categories::find(turn.categCorect);
    return category == nullptr ? shown : shown + std::string(category->titleSuffix);
}

void ExerciseActivity::setTitleText(const std::string& text) {
    if (Label* shown = title.get()) shown->text = text;
}

void ExerciseActivity::growTitle() {
    if (const Label* shown = title.get()) {
        engine().tweens().scale(*this, shown->object(), {1, 1, 1}, kTitleSeconds);
    }
}

void ExerciseActivity::shrinkTitle(std::function<void()> then) {
    if (const Label* shown = title.get()) {
        engine().tweens().scale(*this, shown->object(), {0, 0, 0}, kTitleSeconds, Ease::InBack,
                                std::move(then));
    }
}

// The text is asked for when the title has shrunk, so it is the item current at that moment.
void ExerciseActivity::replaceTitleText(std::function<std::string()> text) {
    shrinkTitle([this, text = std::move(text)] {
        setTitleText(text());
        growTitle();
    });
}

void ExerciseActivity::showTextButtonAndShrinkSoundButton() {
    textButton.setActive(true);
    soundButton.setScale({kSmallSoundButton, kSmallSoundButton, 0});
}

bool ExerciseActivity::speaksItems() {
    return LoadingData::mode == Mode::Audio || LoadingData::mode == Mode::Both;
}

bool ExerciseActivity::showsItems() {
    return LoadingData::mode == Mode::Read || LoadingData::mode == Mode::Both;
}

bool ExerciseActivity::acceptRightAnswer(std::string_view given) {
    if (!turn.acceptRight(given)) return false;
    playOnce(correctSound);
    if (LoadingData::mode == Mode::Audio) shrinkTitle();
    return true;
}

bool ExerciseActivity::acceptWrongAnswer(std::string_view given) {
    if (!turn.acceptWrong(given)) return false;
    if (LivesController* lives = livesController.get()) {
        lives->loseLife();
        if (!lives->hasLivesLeft()) turn.endLevel();
    }
    playOnce(wrongSound);
    return true;
}

void ExerciseActivity::playOnce(const AudioClip& clip) {
    if (AudioSource* played = source.get()) played->playOnce(clip);
}

void ExerciseActivity::remapReferences(ReferenceRemap& remap) {
    remap(generator);
    remap(livesController);
    remap(finisher);
    remap(source);
    remap(title);
    remap(textButton);
    remap(soundButton);
}

}  // namespace numerale
