#include "activities/SpeakingActivity.h"

#include <utility>

#include "activities/SpeechButton.h"
#include "content/Categories.h"
#include "content/CategoryReader.h"
#include "content/ItemBuilders.h"
#include "content/NumeralReader.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/Utf8.h"

namespace numerale {

void SpeakingActivity::start() {
    engine().speech().initialise(kSpeechLocale);
    object().setName(kObjectName);
    turn.beginLevel();
    engine().log().log("Started");
    presentNext();
    showItem();
}

void SpeakingActivity::update() {
    if (listening_ != Listening::AwaitingFinal || engine().time() < finalResultDeadline_) return;
    const bool ofThisItem = hearsTheItem();
    listening_ = Listening::No;
    const std::optional<std::string> heard = std::exchange(lastPartial_, std::nullopt);
    if (heard && ofThisItem) judge(*heard, Heard::LastPartial);
}

void SpeakingActivity::onDisable() {
    listening_ = Listening::No;
    cancelHostListening();
}

void SpeakingActivity::onApplicationPause(bool paused) {
    if (paused) onApplicationQuit();
}

void SpeakingActivity::onApplicationQuit() {
    if (const ItemSource* itemSource = items.get()) {
        turn.keepIn(engine().preferenceStore(), engine().currentScreenName(), *itemSource, 0,
                    engine().timeSinceLevelLoad() + practice_->levelSecondsBefore);
    }
}

void SpeakingActivity::onDestroy() { ExerciseTurn::forgetIn(engine().preferenceStore()); }

void SpeakingActivity::cancelHostListening() {
    if (!hostMayListen_) return;
    hostMayListen_ = false;
    post("CancelListening");
}

void SpeakingActivity::startListening() {
    post("StartListening");
    hostMayListen_ = true;
    listening_ = Listening::Held;
    listeningFor_ = turn.number;
    lastPartial_.reset();
}

void SpeakingActivity::stopListening() {
    post("StopListening");
    if (listening_ != Listening::Held) return;
    listening_ = Listening::AwaitingFinal;
    finalResultDeadline_ = engine().time() + kFinalResultSeconds;
}

void SpeakingActivity::next() {
    // An item skipped before it was said right is one to practise again, with nothing heard of it.
    if (turn.takesAnswers()) turn.forfeit();
    engine().tweens().scale(*this, hintPanel, {0, 0, 0}, kHintSeconds);
    engine().sequences().stopAll(*this);
    presentAnother();
}

void SpeakingActivity::repeat() { engine().speech().speak(turn.item.wordsAloud()); }

void SpeakingActivity::showWords() {
    setFirstLabelText(hintPanel, ItemBuilders::capitalizeFirst(turn.item.words));
    engine().tweens().scale(*this, hintPanel, {1, 1, 1}, kHintSeconds);
}

void SpeakingActivity::finishLevel() {
    engine().sequences().stopAll(*this);
    endListening();
    cancelHostListening();  // and its notice, which would stay over the summary
    turn.endLevel();
    if (LevelSummary* shown = summary.get()) shown->show();
}

// A final result ends the listening: the recogniser has stopped, or was told to.
void SpeakingActivity::onResult(const std::string& recognizedResult) {
    if (hearsTheItem()) judge(recognizedResult, Heard::Final);
}

// Shown, never judged: the recogniser may still add to it.
void SpeakingActivity::onPartialResult(const std::string& recognizedResult) {
    if (!hearsTheItem()) return;
    showHeard(HostCalls::splitAlternatives(recognizedResult).front());
    lastPartial_ = recognizedResult;
}

void SpeakingActivity::judge(std::string_view recognized, Heard heard) {
    lastPartial_.reset();
    if (examine(recognized)) return;
    listening_ = Listening::No;
    // The host stopped by itself, or was told to at the release, when the last partial result is judged.
    if (heard == Heard::Final) post("StopListening");
    // The recogniser gives its best guess first: that is what the learner is taken to have said.
    turn.acceptWrong(HostCalls::splitAlternatives(recognized).front());
    if (namesTheItemInAWrongForm(recognized)) showWords();
    startFeedback(wrongFeedback());
}

namespace {

// Whether the item's category holds the form of what it counts to be practised.
bool formCounts(std::string_view key) {
    const Category* category = Categories::find(key);
    return category != nullptr && category->formCounts;
}

}  // namespace

bool SpeakingActivity::namesTheItemInAWrongForm(std::string_view recognized) const {
    if (!formCounts(turn.category)) return false;
    for (const std::string& alternative : HostCalls::splitAlternatives(recognized)) {
        const std::optional<NumeralHeard> heard = CategoryReader::read(turn.category, alternative);
        if (heard && heard->written == turn.item.written && !heard->agrees) return true;
    }
    return false;
}

// The text names the recogniser's failure, which the host tells the learner: nothing of the learner's was
// heard, so nothing is judged.
void SpeakingActivity::onMistake(const std::string& /*text*/) {
    if (!hearsTheItem()) return;
    listening_ = Listening::No;
    if (SpeechButton* button = speechButton.get()) button->stopHalo();
}

bool SpeakingActivity::receiveMessage(std::string_view method, const std::string& text) {
    if (method == "OnResult") {
        onResult(text);
    } else if (method == "OnPartialResult") {
        onPartialResult(text);
    } else if (method == "OnMistake") {
        onMistake(text);
    } else {
        return false;
    }
    return true;
}

void SpeakingActivity::presentAnother() {
    if (!presentNext()) return;
    engine().log().log("Loaded");
    // The words are spoken while the title still shows the previous item and shrinks.
    scaleTitle(0.0f, [this] { showItem(); });
}

// While listening, the prompt stands in the title's place until the item is answered.
void SpeakingActivity::showItem() {
    if (Label* shown = title.get()) shown->text = turn.item.writtenShown();
    const bool shownAtOnce = isShown(practice_->mode);
    if (const Label* asked = prompt.get()) asked->object().setActive(!shownAtOnce);
    if (shownAtOnce) scaleTitle(1.0f, {});
}

// Once answered, the item is shown and said whatever the mode: the learner sees and hears what was right.
Sequence SpeakingActivity::rightFeedback(float extraSeconds) {
    return Sequence()
        .then([this] {
            playFeedback(correctSounds, rightMark);
            if (!isShown(practice_->mode)) {
                if (const Label* asked = prompt.get()) asked->object().setActive(false);
                scaleTitle(1.0f, {});
            }
            if (!isSpoken(practice_->mode)) repeat();
        })
        .waitFor([this, extraSeconds] { return clipSeconds() + kAfterSuccessClip + extraSeconds; })
        .then([this] {
            showSpeechButton(true);
            next();
        });
}

Sequence SpeakingActivity::wrongFeedback() {
    return Sequence()
        .then([this] { playFeedback(errorSounds, wrongMark); })
        .waitFor([this] { return clipSeconds() + kAfterErrorClip; })
        .then([this] {
            showMarks(false, false);
            showSpeechButton(true);
        });
}

bool SpeakingActivity::presentNext() {
    ItemSource* itemSource = items.get();
    if (itemSource == nullptr) return false;
    if (!turn.present(*itemSource)) {
        finishLevel();  // a drill with no item left; a level already finished stays as it is
        return false;
    }
    // A feedback ended before its last step would otherwise leave the button hidden.
    showMarks(false, false);
    showHeard({});
    showSpeechButton(true);
    if (isSpoken(practice_->mode)) repeat();
    return true;
}

void SpeakingActivity::scaleTitle(float to, TweenRunner::Completion onComplete) {
    if (Label* shown = title.get()) {
        engine().tweens().scale(*this, shown->object(), {to, to, to}, kTitleSeconds, Ease::Linear,
                                std::move(onComplete));
    }
}

bool SpeakingActivity::examine(std::string_view recognized) {
    const std::vector<std::string> alternatives = HostCalls::splitAlternatives(recognized);
    for (const std::string& alternative : alternatives) {
        const std::optional<NumeralHeard> heard = CategoryReader::read(turn.category, alternative);
        if (!heard || heard->written != turn.item.written) continue;
        if (!heard->agrees && formCounts(turn.category)) continue;
        if (!turn.acceptRight(alternative)) continue;
        showHeard(alternative);
        endListening();
        if (heard->agrees) {
            startFeedback(rightFeedback());
        } else {
            showWords();
            startFeedback(rightFeedback(kCorrectionSeconds));
        }
        return true;
    }
    // The recogniser gives its best guess first.
    showHeard(alternatives.front());
    return false;
}

void SpeakingActivity::showHeard(std::string_view heard) {
    if (Label* results = heardText.get()) results->text = Utf8::shortened(heard, kShownResultCodePoints);
}

bool SpeakingActivity::hearsTheItem() const {
    return listening_ != Listening::No && listeningFor_ == turn.number && turn.takesAnswers();
}

void SpeakingActivity::endListening() {
    if (listening_ == Listening::Held) post("StopListening");
    listening_ = Listening::No;
}

void SpeakingActivity::post(std::string_view method) {
    const HostStatus posted = HostCalls::post(engine().host(), method);
    if (!posted.ok()) engine().log().error(std::string(method) + " not posted: " + posted.errorMessage());
}

void SpeakingActivity::startFeedback(Sequence feedback) {
    engine().sequences().stopAll(*this);
    engine().sequences().start(*this, std::move(feedback));
}

void SpeakingActivity::playFeedback(const std::vector<AudioClip>& clips, const ObjectRef& mark) {
    if (SpeechButton* button = speechButton.get()) button->stopHalo();
    AudioSource* player = source.get();
    if (player != nullptr && !clips.empty()) {
        const int32_t index = engine().random().range(0, static_cast<int32_t>(clips.size()));
        player->clip = clips[static_cast<size_t>(index)];
        player->play();
    }
    showSpeechButton(false);
    showMarks(mark == rightMark, mark == wrongMark);
}

void SpeakingActivity::showSpeechButton(bool shown) {
    if (const SpeechButton* button = speechButton.get()) button->object().setActive(shown);
}

void SpeakingActivity::showMarks(bool right, bool wrong) {
    rightMark.setActive(right);
    wrongMark.setActive(wrong);
}

float SpeakingActivity::clipSeconds() const {
    const AudioSource* player = source.get();
    return player != nullptr ? player->clip.length : 0.0f;
}

void SpeakingActivity::remapReferences(ReferenceRemap& remap) {
    remap(title);
    remap(prompt);
    remap(heardText);
    remap(hintPanel);
    remap(source);
    remap(items);
    remap(speechButton);
    remap(rightMark);
    remap(wrongMark);
    remap(summary);
}

}  // namespace numerale
