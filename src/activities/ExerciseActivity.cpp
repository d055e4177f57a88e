#include "activities/ExerciseActivity.h"

#include <utility>

#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

void ExerciseActivity::showWords() {
    replaceTitleText([this] { return titleText(); });
}

void ExerciseActivity::repeat() { speak(turn.item.wordsAloud()); }

void ExerciseActivity::speak(std::string_view text) {
    engine().speech().initialise("ro-RO");
    engine().speech().speak(text);
}

void ExerciseActivity::finishLevel() {
    turn.endLevel();
    engine().sequences().stopAll(*this);
    if (LevelSummary* shown = summary.get()) shown->show();
}

void ExerciseActivity::onApplicationPause(bool paused) {
    if (paused) onApplicationQuit();
}

void ExerciseActivity::onApplicationQuit() {
    const ItemSource* itemSource = items.get();
    if (itemSource == nullptr) return;
    const LivesController* lives = livesController.get();
    turn.keepIn(engine().preferenceStore(), engine().currentScreenName(), *itemSource,
                lives != nullptr ? lives->lastFullHeart + 1 : 0,
                engine().timeSinceLevelLoad() + practice_->levelSecondsBefore);
}

void ExerciseActivity::onDestroy() { ExerciseTurn::forgetIn(engine().preferenceStore()); }

bool ExerciseActivity::presentNextItem() {
    // The screen's data always gives the activity its source of items.
    if (!turn.present(*items.get())) {
        // A summary that the last life showed already stays as it is.
        if (LevelSummary* shown = summary.get()) shown->show();
        return false;
    }
    wordsShown_ = showsItems();
    if (Label* shown = title.get()) shown->text = titleText();
    if (Label* asked = prompt.get()) {
        const Category* category = Categories::find(turn.category);
        const bool suffixed = category != nullptr && !category->titleSuffix.empty();
        const Catalog& texts = engine().texts();
        asked->text = suffixed
                          ? texts.format("activity.listenFor",
                                         {texts.text("category." + std::string(category->key) + ".suffix")})
                          : std::string(texts.text(kPrompt));
    }
    showItemInCard();
    if (speaksItems()) speak(turn.item.wordsAloud());
    return true;
}

std::string ExerciseActivity::titleText() const {
    const std::string shown = NumberFormat::groupDigits(turn.item.words);
    const Category* category = Categories::find(turn.category);
    return category == nullptr ? shown : shown + std::string(category->titleSuffix);
}

// The text is asked for when the title has shrunk, so it is the item current at that moment.
void ExerciseActivity::replaceTitleText(std::function<std::string()> text) {
    const Label* shown = title.get();
    if (shown == nullptr) return;
    wordsShown_ = true;
    engine().tweens().scale(*this, shown->object(), {0, 0, 0}, kTitleSeconds, Ease::InBack,
                            [this, text = std::move(text)] {
                                if (Label* replaced = title.get()) replaced->text = text();
                                if (turn.takesAnswers()) showInCard(InCard::Title);
                            });
}

void ExerciseActivity::showItemInCard() { showInCard(wordsShown_ ? InCard::Title : InCard::Prompt); }

void ExerciseActivity::showInCard(InCard shown) {
    if (const Label* words = title.get()) {
        const float to = shown == InCard::Title ? 1.0f : 0.0f;
        engine().tweens().scale(*this, words->object(), {to, to, to}, kTitleSeconds,
                                shown == InCard::Title ? Ease::Linear : Ease::InBack);
    }
    if (const Label* asked = prompt.get()) asked->object().setActive(shown == InCard::Prompt);
    rightMark.setActive(shown == InCard::Right);
    wrongMark.setActive(shown == InCard::Wrong);
}

void ExerciseActivity::showTextButtonAndShrinkSoundButton() {
    showWordsButton.setActive(true);
    repeatButton.setScale({kSmallSoundButton, kSmallSoundButton, 0});
}

bool ExerciseActivity::speaksItems() const { return isSpoken(practice_->mode); }

bool ExerciseActivity::showsItems() const { return isShown(practice_->mode); }

bool ExerciseActivity::acceptRightAnswer(std::string_view given, std::function<void()> next) {
    if (!turn.acceptRight(given)) return false;
    playOnce(correctSound);
    engine().sequences().stopAll(*this);  // a wrong answer's mark
    showInCard(InCard::Right);
    engine().sequences().start(*this, Sequence().wait(kRightMarkSeconds).then(std::move(next)));
    return true;
}

bool ExerciseActivity::acceptWrongAnswer(std::string_view given) {
    if (!turn.acceptWrong(given)) return false;
    if (LivesController* lives = livesController.get()) {
        lives->loseLife();
        if (!lives->hasLivesLeft()) turn.endLevel();
    }
    playOnce(wrongSound);
    if (turn.levelOver) return true;  // the summary says the rest
    engine().sequences().stopAll(*this);
    showInCard(InCard::Wrong);
    engine().sequences().start(*this, Sequence().wait(kWrongMarkSeconds).then([this] { showItemInCard(); }));
    return true;
}

void ExerciseActivity::playOnce(const AudioClip& clip) {
    if (AudioSource* played = source.get()) played->playOnce(clip);
}

void ExerciseActivity::remapReferences(ReferenceRemap& remap) {
    remap(items);
    remap(livesController);
    remap(summary);
    remap(source);
    remap(title);
    remap(prompt);
    remap(rightMark);
    remap(wrongMark);
    remap(showWordsButton);
    remap(repeatButton);
}

}  // namespace numerale
