#include "activities/AndroidBridge.h"

#include <utility>

#include "activities/SpeechButton.h"
#include "content/ItemBuilders.h"
#include "content/LoadingData.h"
#include "content/NumeralReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/Utf8.h"

namespace numerale {

void AndroidBridge::start() {
    engine().speech().initialise(kSpeechLocale);
    speechBtn = speechButton.getComponent<SpeechButton>();
    object().setName(AndroidBridgeUtils::ANDROIDBRIDGE_GO_NAME);
    turn.beginLevel();
    engine().log().log("Started");
    presentNext();
    OnComplete();
}

void AndroidBridge::update() {
    if (listening_ != Listening::AwaitingFinal || engine().time() < finalResultDeadline_) return;
    const bool ofThisItem = hearsTheItem();
    listening_ = Listening::No;
    const std::optional<std::string> heard = std::exchange(lastPartial_, std::nullopt);
    if (heard && ofThisItem) judge(*heard, Heard::LastPartial);
}

void AndroidBridge::onDisable() {
    listening_ = Listening::No;
    cancelHostListening();
}

void AndroidBridge::onApplicationPause(bool paused) {
    if (paused) onApplicationQuit();
}

void AndroidBridge::onApplicationQuit() {
    if (const NrGenerator* items = generator.get()) {
        turn.keepIn(engine().preferenceStore(), engine().currentScreenName(), *items, 0,
                    engine().timeSinceLevelLoad() + LoadingData::levelSecondsBefore);
    }
}

void AndroidBridge::onDestroy() { ExerciseTurn::forgetIn(engine().preferenceStore()); }

void AndroidBridge::cancelHostListening() {
    if (!hostMayListen_) return;
    hostMayListen_ = false;
    post("CancelListening");
}

void AndroidBridge::StartListening() {
    post("StartListening");
    hostMayListen_ = true;
    listening_ = Listening::Held;
    listeningFor_ = turn.number;
    lastPartial_.reset();
}

void AndroidBridge::StopListening() {
    post("StopListening");
    if (listening_ != Listening::Held) return;
    listening_ = Listening::AwaitingFinal;
    finalResultDeadline_ = engine().time() + kFinalResultSeconds;
}

void AndroidBridge::Next() {
    // An item skipped before it was said right is one to practise again, with nothing heard of it.
    if (turn.takesAnswers()) turn.forfeit();
    engine().tweens().scale(*this, hintPanel, {0, 0, 0}, transitionSpeed);
    engine().sequences().stopAll(*this);
    Load();
}

void AndroidBridge::Repeat() { engine().speech().speak(turn.answer.wordsAloud()); }

void AndroidBridge::ShowAnswer() {
    setFirstLabelText(hintPanel, CapitalizeFirst(turn.answer.words));
    engine().tweens().scale(*this, hintPanel, {1, 1, 1}, transitionSpeed);
}

void AndroidBridge::FinishLevel() {
    engine().sequences().stopAll(*this);
    endListening();
    cancelHostListening();  // and its notice, which would stay over the summary
    turn.endLevel();
    if (LevelFinisher* summary = finisher.get()) summary->LevelFinished();
}

// A final result ends the listening: the recogniser has stopped, or was told to.
void AndroidBridge::OnResult(const std::string& recognizedResult) {
    if (hearsTheItem()) judge(recognizedResult, Heard::Final);
}

// Shown, never judged: the recogniser may still add to it.
void AndroidBridge::onPartialResults(const std::string& recognizedResult) {
    if (!hearsTheItem()) return;
    showHeard(AndroidBridgeUtils::splitAlternatives(recognizedResult).front());
    lastPartial_ = recognizedResult;
}

void AndroidBridge::judge(std::string_view recognized, Heard heard) {
    lastPartial_.reset();
    if (examine(recognized)) return;
    listening_ = Listening::No;
    // The host stopped by itself, or was told to at the release, when the last partial result is judged.
    if (heard == Heard::Final) post("StopListening");
    // The recogniser gives its best guess first: that is what the learner is taken to have said.
    turn.acceptWrong(AndroidBridgeUtils::splitAlternatives(recognized).front());
    startFeedback(Wrong());
}

void AndroidBridge::OnLog(const std::string& /*text*/) {}

// The text names the recogniser's failure, which the host tells the learner: nothing of the learner's was
// heard, so nothing is judged.
void AndroidBridge::OnMistake(const std::string& /*text*/) {
    if (!hearsTheItem()) return;
    listening_ = Listening::No;
    if (SpeechButton* button = speechBtn.get()) button->StopEffect();
}

bool AndroidBridge::receiveMessage(std::string_view method, const std::string& text) {
    if (method == "OnResult") {
        OnResult(text);
    } else if (method == "onPartialResults") {
        onPartialResults(text);
    } else if (method == "OnLog") {
        OnLog(text);
    } else if (method == "OnMistake") {
        OnMistake(text);
    } else {
        return false;
    }
    return true;
}

std::string AndroidBridge::CapitalizeFirst(std::string_view s) { return ItemBuilders::CapitalizeFirst(s); }

void AndroidBridge::Load() {
    if (!presentNext()) return;
    engine().log().log("Loaded");
    // The words are spoken while the title still shows the previous item and shrinks.
    scaleTitle(0.0f, [this] { OnComplete(); });
}

// While listening, the prompt stands in the title's place until the item is answered.
void AndroidBridge::OnComplete() {
    if (Label* shown = title.get()) shown->text = turn.answer.writtenShown();
    const bool shownAtOnce = isShown(LoadingData::mode);
    if (const Label* asked = prompt.get()) asked->object().setActive(!shownAtOnce);
    if (shownAtOnce) scaleTitle(1.0f, {});
}

// Once answered, the item is shown and said whatever the mode: the learner sees and hears what was right.
Sequence AndroidBridge::Corect(float extraSeconds) {
    return Sequence()
        .then([this] {
            playFeedback(correctSounds, rightMark);
            if (!isShown(LoadingData::mode)) {
                if (const Label* asked = prompt.get()) asked->object().setActive(false);
                scaleTitle(1.0f, {});
            }
            if (!isSpoken(LoadingData::mode)) Repeat();
        })
        .waitFor([this, extraSeconds] { return clipSeconds() + kAfterSuccessClip + extraSeconds; })
        .then([this] {
            speechButton.setActive(true);
            Next();
        });
}

Sequence AndroidBridge::Wrong() {
    return Sequence()
        .then([this] { playFeedback(errorSounds, wrongMark); })
        .waitFor([this] { return clipSeconds() + kAfterErrorClip; })
        .then([this] {
            showMarks(false, false);
            speechButton.setActive(true);
        });
}

bool AndroidBridge::presentNext() {
    NrGenerator* items = generator.get();
    if (items == nullptr) return false;
    if (!turn.present(*items)) {
        FinishLevel();  // a drill with no item left; a level already finished stays as it is
        return false;
    }
    // A feedback ended before its last step would otherwise leave the button hidden.
    showMarks(false, false);
    showHeard({});
    speechButton.setActive(true);
    if (isSpoken(LoadingData::mode)) Repeat();
    return true;
}

void AndroidBridge::scaleTitle(float to, TweenRunner::Completion onComplete) {
    if (Label* shown = title.get()) {
        engine().tweens().scale(*this, shown->object(), {to, to, to}, kTitleSeconds, Ease::Linear,
                                std::move(onComplete));
    }
}

bool AndroidBridge::examine(std::string_view recognized) {
    const std::vector<std::string> alternatives = AndroidBridgeUtils::splitAlternatives(recognized);
    for (const std::string& alternative : alternatives) {
        const std::optional<NumeralHeard> heard = NumeralReader::read(turn.categCorect, alternative);
        if (!heard || heard->written != turn.answer.written || !turn.acceptRight(alternative)) continue;
        showHeard(alternative);
        endListening();
        if (heard->agrees) {
            startFeedback(Corect());
        } else {
            ShowAnswer();
            startFeedback(Corect(kCorrectionSeconds));
        }
        return true;
    }
    // The recogniser gives its best guess first.
    showHeard(alternatives.front());
    return false;
}

void AndroidBridge::showHeard(std::string_view heard) {
    if (Label* results = resultsTxt.get()) results->text = Utf8::shortened(heard, kShownResultCodePoints);
}

bool AndroidBridge::hearsTheItem() const {
    return listening_ != Listening::No && listeningFor_ == turn.number && turn.takesAnswers();
}

void AndroidBridge::endListening() {
    if (listening_ == Listening::Held) post("StopListening");
    listening_ = Listening::No;
}

void AndroidBridge::post(std::string_view method) {
    const HostStatus posted = AndroidBridgeUtils::AndroidRunnableCall(engine().host(), method);
    if (!posted.ok()) engine().log().error(std::string(method) + " not posted: " + posted.errorMessage());
}

void AndroidBridge::startFeedback(Sequence feedback) {
    engine().sequences().stopAll(*this);
    engine().sequences().start(*this, std::move(feedback));
}

void AndroidBridge::playFeedback(const std::vector<AudioClip>& clips, const ObjectRef& mark) {
    if (SpeechButton* button = speechBtn.get()) button->StopEffect();
    AudioSource* player = Source.get();
    if (player != nullptr && !clips.empty()) {
        const int32_t index = engine().random().range(0, static_cast<int32_t>(clips.size()));
        player->clip = clips[static_cast<size_t>(index)];
        player->play();
    }
    speechButton.setActive(false);
    showMarks(mark == rightMark, mark == wrongMark);
}

void AndroidBridge::showMarks(bool right, bool wrong) {
    rightMark.setActive(right);
    wrongMark.setActive(wrong);
}

float AndroidBridge::clipSeconds() const {
    const AudioSource* player = Source.get();
    return player != nullptr ? player->clip.length : 0.0f;
}

void AndroidBridge::remapReferences(ReferenceRemap& remap) {
    remap(title);
    remap(prompt);
    remap(resultsTxt);
    remap(hintPanel);
    remap(Source);
    remap(generator);
    remap(speechButton);
    remap(speechBtn);
    remap(rightMark);
    remap(wrongMark);
    remap(finisher);
}

}  // namespace numerale
