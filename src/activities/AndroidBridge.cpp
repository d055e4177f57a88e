#include "activities/AndroidBridge.h"

#include <utility>

#include "activities/SpeechButton.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/TextCase.h"

namespace numerale {
namespace {

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// Drops the oldest lines of `lines` (each ended by '\n') so that at most `limit` bytes are left: whole lines
// when the latest fit, otherwise the end of the latest one, from a code point on.
void keepLatestLines(std::string& lines, size_t limit) {
    if (lines.size() <= limit) return;
    size_t cut = lines.size() - limit;
    const size_t lineEnd = lines[cut - 1] == '\n' ? cut - 1 : lines.find('\n', cut);
    if (lineEnd != std::string::npos && lineEnd + 1 < lines.size()) {
        cut = lineEnd + 1;
    } else {
        while (cut < lines.size() && isContinuationByte(lines[cut])) ++cut;
    }
    lines.erase(0, cut);
}

}  // namespace

void AndroidBridge::start() {
    engine().speech().initialise(kSpeechLocale);
    speechBtn = speechButton.getComponent<SpeechButton>();
    object().setName(AndroidBridgeUtils::ANDROIDBRIDGE_GO_NAME);
    LoadingData::nrItemi = 0;
    engine().log().log("Started");
    presentNext();
    OnComplete();
}

void AndroidBridge::StartListening() { post("StartListening"); }

void AndroidBridge::StopListening() { post("StopListening"); }

void AndroidBridge::Next() {
    engine().tweens().scale(*this, hintPanel, {0, 0, 0}, transitionSpeed);
    engine().sequences().stopAll(*this);
    Load();
}

void AndroidBridge::ShowAnswer() {
    setFirstLabelText(hintPanel, CapitalizeFirst(turn.answer.words));
    engine().tweens().scale(*this, hintPanel, {1, 1, 1}, transitionSpeed);
}

void AndroidBridge::FinishLevel() {
    if (LevelFinisher* summary = finisher.get()) summary->LevelFinished();
}

void AndroidBridge::OnResult(const std::string& recognizedResult) {
    if (!turn.takesAnswers() || examine(recognizedResult)) return;
    StopListening();
    turn.acceptWrong(recognizedResult);
    startFeedback(Wrong());
}

void AndroidBridge::onPartialResults(const std::string& recognizedResult) {
    if (turn.takesAnswers()) examine(recognizedResult);
}

void AndroidBridge::OnLog(const std::string& /*text*/) {}

void AndroidBridge::OnMistake(const std::string& text) {
    if (turn.acceptWrong(text)) startFeedback(Wrong());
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

std::string AndroidBridge::CapitalizeFirst(std::string_view s) { return NrGenerator::CapitalizeFirst(s); }

void AndroidBridge::Load() {
    engine().log().log("Loaded");
    presentNext();
    // The words are spoken while the title still shows the previous item and shrinks.
    scaleTitle(0.0f, [this] { OnComplete(); });
}

void AndroidBridge::OnComplete() {
    if (Label* shown = title.get()) shown->text = turn.answer.writtenShown();
    scaleTitle(1.0f, {});
}

Sequence AndroidBridge::Corect() {
    return Sequence()
        .then([this] { playFeedback(correctSounds); })
        .waitFor([this] { return clipSeconds() + kAfterSuccessClip; })
        .then([this] {
            speechButton.setActive(true);
            Next();
        });
}

Sequence AndroidBridge::Wrong() {
    return Sequence()
        .then([this] { playFeedback(errorSounds); })
        .waitFor([this] { return clipSeconds() + kAfterErrorClip; })
        .then([this] { speechButton.setActive(true); });
}

void AndroidBridge::presentNext() {
    NrGenerator* items = generator.get();
    if (items == nullptr || !turn.present(*items)) return;
    // A feedback ended before its last step would otherwise leave the button hidden.
    speechButton.setActive(true);
    engine().speech().speak(turn.answer.wordsAloud());
}

void AndroidBridge::scaleTitle(float to, TweenRunner::Completion onComplete) {
    if (Label* shown = title.get()) {
        engine().tweens().scale(*this, shown->object(), {to, to, to}, kTitleSeconds, Ease::Linear,
                                std::move(onComplete));
    }
}

bool AndroidBridge::examine(std::string_view recognized) {
    const std::string expected = TextCase::toLower(turn.answer.spoken);
    Label* results = resultsTxt.get();
    bool matched = false;
    for (const std::string& alternative : AndroidBridgeUtils::splitAlternatives(recognized)) {
        if (results != nullptr) results->text += alternative + "\n";
        if (TextCase::toLower(alternative).find(expected) != std::string::npos) {
            matched = turn.acceptRight(alternative);
            break;
        }
    }
    // Once per result, not per alternative: a result of many alternatives is still read in one pass.
    if (results != nullptr) keepLatestLines(results->text, kKeptResultsBytes);
    if (matched) startFeedback(Corect());
    return matched;
}

void AndroidBridge::post(std::string_view method) {
    const HostStatus posted = AndroidBridgeUtils::AndroidRunnableCall(engine().host(), method);
    if (!posted.ok()) engine().log().error(std::string(method) + " not posted: " + posted.errorMessage());
}

void AndroidBridge::startFeedback(Sequence feedback) {
    engine().sequences().stopAll(*this);
    engine().sequences().start(*this, std::move(feedback));
}

void AndroidBridge::playFeedback(const std::vector<AudioClip>& clips) {
    if (SpeechButton* button = speechBtn.get()) button->StopEffect();
    AudioSource* player = Source.get();
    if (player != nullptr && !clips.empty()) {
        const int32_t index = engine().random().range(0, static_cast<int32_t>(clips.size()));
        player->clip = clips[static_cast<size_t>(index)];
        player->play();
    }
    speechButton.setActive(false);
}

float AndroidBridge::clipSeconds() const {
    const AudioSource* player = Source.get();
    return player != nullptr ? player->clip.length : 0.0f;
}

void AndroidBridge::remapReferences(ReferenceRemap& remap) {
    remap(title);
    remap(resultsTxt);
    remap(hintPanel);
    remap(Source);
    remap(generator);
    remap(speechButton);
    remap(speechBtn);
    remap(finisher);
}

}  // namespace numerale
