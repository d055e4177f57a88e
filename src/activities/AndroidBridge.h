#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "activities/AndroidBridgeUtils.h"
#include "activities/ExerciseTurn.h"
#include "content/NrGenerator.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/time/SequenceRunner.h"
#include "platform/engine/time/TweenRunner.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "progress/LevelFinisher.h"

namespace numerale {

class SpeechButton;

// The speaking activity: shows an item's written form and speaks its words; the host's recogniser reports
// what the learner said, and an alternative that contains the item's spoken form is a right answer, which
// scores when no failed attempt came before it and moves on to a new item. A failed attempt (nothing
// matched, or the host's "OnMistake") plays an error clip and the item stays.
//
// An answered item is final: from its first match until the next item is presented, further results and
// mistakes change nothing. One feedback at a time: a new one ends the one that is waiting, so the speech
// button stays hidden for the whole of the newest clip; presenting an item shows the button again.
class AndroidBridge : public ComponentOf<AndroidBridge>, public AndroidBridgeUtils::IAndroidBridge {
  public:
    static constexpr std::string_view kSpeechLocale = "ro-RO";
    static constexpr float kTitleSeconds = 0.3f;
    // The speech button comes back this long after the end of a success or an error clip.
    static constexpr float kAfterSuccessClip = 0.3f;
    static constexpr float kAfterErrorClip = 0.2f;
    // The hint panel's tweens.
    static constexpr float transitionSpeed = 0.5f;
    // How much of what was heard `resultsTxt` keeps: its latest lines, far more than it can show, so that a
    // long session or a huge result neither fills the memory nor makes every frame's snapshot heavy.
    static constexpr size_t kKeptResultsBytes = 16 * 1024;

    ComponentRef<Label> title;
    ComponentRef<Label> resultsTxt;  // every alternative examined, one a line
    ObjectRef hintPanel;             // carries the label of the words
    ComponentRef<AudioSource> Source;
    std::vector<AudioClip> correctSounds;
    std::vector<AudioClip> errorSounds;
    ComponentRef<NrGenerator> generator;
    ObjectRef speechButton;
    ComponentRef<SpeechButton> speechBtn;  // the one `speechButton` carries, found at the start
    ComponentRef<LevelFinisher> finisher;  // the summary that FinishLevel shows, if the screen has one

    ExerciseTurn turn;

    // Presents the first item.
    void start() override;

    // Post the host method of the same name and return at once; a failure to post is logged.
    void StartListening();
    void StopListening();
    // Hides the hint panel, ends the waiting feedback and presents a new item.
    void Next();
    void ShowAnswer();
    // Ends the level with the summary: the time, the item count and the stars per category.
    void FinishLevel();

    // The host's callbacks.
    void OnResult(const std::string& recognizedResult) override;
    void onPartialResults(const std::string& recognizedResult);
    void OnLog(const std::string& text);
    void OnMistake(const std::string& text);
    bool receiveMessage(std::string_view method, const std::string& text) override;

    static std::string CapitalizeFirst(std::string_view s);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void Load();
    // The title shows the current item's written form and grows: at the start, and once it has shrunk.
    void OnComplete();
    Sequence Corect();
    Sequence Wrong();

    // Counts and draws the next item, makes it score again, shows the speech button and speaks the words.
    void presentNext();
    void scaleTitle(float to, TweenRunner::Completion onComplete);
    // Appends each alternative to `resultsTxt` until one matches, then keeps its latest lines; at a match the
    // success feedback starts.
    bool examine(std::string_view recognized);
    void post(std::string_view method);
    void startFeedback(Sequence feedback);
    // What a feedback does at once: the halo off, a clip of `clips` played, the speech button hidden.
    void playFeedback(const std::vector<AudioClip>& clips);
    float clipSeconds() const;
};

}  // namespace numerale
