#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ExerciseTurn.h"
#include "activities/HostCalls.h"
#include "activities/ItemSource.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/time/SequenceRunner.h"
#include "platform/engine/time/TweenRunner.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "progress/LevelSummary.h"

namespace numerale {

struct Practice;

class SpeechButton;

// The speaking activity: presents an item as the set-up's mode says (Scris: its written form shown, its words
// said only once it is answered, or on "Ascultă"; Amândouă: shown and said, to listen and repeat; Auzit:
// said only, a prompt in its place, shown once it is answered); the host's recogniser reports what the
// learner said, and an alternative of its final result that names the item's value in its category is a
// right answer, which scores when no failed attempt came before it and moves on to a new item; said in a
// form of the other gender ("două lei"), it is right, and the item's words show how it is said. A failed
// attempt (a final result that names another value) plays an error clip and the item stays; it is missed, as
// the first alternative heard. Right and wrong are shown as well as heard. A failure of the recogniser (the
// host's "OnMistake": nothing heard, no network, no microphone) is no attempt of the learner's: the host
// tells the learner what happened, the listening ends and the item waits to be tried again, still scoring.
// "Am auzit" (`heardText`) shows what the latest result heard, and nothing once the next item comes.
//
// A partial result is shown, never judged: a recogniser adds to it ("paisprezece", then "paisprezece mii").
// What the host reports counts only for a listening of the current item: from the press of the speech
// button, through its release, until the final result (which a recogniser may send a moment after it was
// told to stop), a mistake, or kFinalResultSeconds after the release, when the last partial result heard,
// if any, is judged as the final one. A match ends the listening. So a late result of an earlier item, or
// one that no press asked for, changes nothing.
//
// An answered item is final: from its first match until the next item is presented, further results and
// mistakes change nothing. One feedback at a time: a new one ends the one that is waiting, so the speech
// button stays hidden for the whole of the newest clip; presenting an item shows the button again. Once the
// level is over ("Termină", or the last item of a drill gone by) nothing scores and no item comes.
//
// Once a listening was asked for, the host may hold one (still listening, awaiting its final result, or
// telling the learner why it heard nothing) until it is told otherwise: when the bridge is disabled or goes
// with its screen, it tells the host to cancel what it holds, so that nothing of it outlives the screen.
class SpeakingActivity : public ComponentOf<SpeakingActivity> {
  public:
    explicit SpeakingActivity(Practice& practice) : turn(practice), practice_(&practice) {}

    // The object the host's messages are sent to.
    static constexpr std::string_view kObjectName = "SpeakingActivity";
    static constexpr std::string_view kSpeechLocale = "ro-RO";
    static constexpr float kTitleSeconds = 0.3f;
    // The speech button comes back this long after the end of a success or an error clip.
    static constexpr float kAfterSuccessClip = 0.3f;
    static constexpr float kAfterErrorClip = 0.2f;
    // The hint panel's tweens.
    static constexpr float kHintSeconds = 0.5f;
    // How long after the speech button's release the final result is still awaited.
    static constexpr double kFinalResultSeconds = 3.0;
    // How much longer a success waits when it shows the words of an answer said in the other gender.
    static constexpr float kCorrectionSeconds = 1.5f;
    // How much of what a result heard `heardText` shows, in code points: a recogniser may hear a long text.
    static constexpr size_t kShownResultCodePoints = 80;

    ComponentRef<Label> title;
    ComponentRef<Label> prompt;     // in the title's place while listening: the item is only heard
    ComponentRef<Label> heardText;  // what the latest result heard: its match, else its best guess
    ObjectRef hintPanel;            // carries the label of the words
    ComponentRef<AudioSource> source;
    std::vector<AudioClip> correctSounds;
    std::vector<AudioClip> errorSounds;
    ComponentRef<ItemSource> items;
    ComponentRef<SpeechButton> speechButton;
    ObjectRef rightMark;                 // shown while a success plays
    ObjectRef wrongMark;                 // shown while a failure plays
    ComponentRef<LevelSummary> summary;  // the summary that finishLevel shows, if the screen has one

    ExerciseTurn turn;

    // Presents the first item.
    void start() override;
    // Stops awaiting a final result that did not come, and judges the last partial result heard instead.
    void update() override;
    // Cancels the host's listening, if one was asked for.
    void onDisable() override;
    // The level is kept on the device while the app is in the background or goes, and forgotten with its
    // screen: a reload comes back to it.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    // Post the host method of the same name and return at once; a failure to post is logged. A start opens a
    // listening for the current item; a stop lets that listening await its final result.
    void startListening();
    void stopListening();
    // Hides the hint panel, ends the waiting feedback and presents a new item.
    void next();
    // Shows the item's words on the hint panel ("Cuvintele").
    void showWords();
    // Speaks the item's words ("Ascultă din nou").
    void repeat();
    // Ends the level with the summary: the time, the item count and the stars per category. What was waiting
    // (a feedback, a listening, the host's notice of one) ends with it.
    void finishLevel();

    // The host's callbacks.
    void onResult(const std::string& recognizedResult);
    void onPartialResult(const std::string& recognizedResult);
    void onMistake(const std::string& text);
    bool receiveMessage(std::string_view method, const std::string& text) override;

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void presentAnother();
    // The title shows the current item's written form and grows: at the start, and once it has shrunk.
    void showItem();
    // The success feedback; `extraSeconds` longer before the next item.
    Sequence rightFeedback(float extraSeconds = 0);
    Sequence wrongFeedback();
    void showSpeechButton(bool shown);

    // Counts and draws the next item, makes it score again, shows the speech button and speaks the words.
    // False, and nothing changes, once the level is over; a drill with no item left finishes the level.
    bool presentNext();
    void scaleTitle(float to, TweenRunner::Completion onComplete);
    // How a result judged was heard: the recogniser's final result, or the last partial one, when no final
    // result came.
    enum class Heard { Final, LastPartial };
    // A right answer at the first alternative that names the item's value, or a failed attempt.
    void judge(std::string_view recognized, Heard heard);
    // Reads each alternative until one names the item's value and shows what was heard; at a match the item
    // is answered, the listening ends and the success feedback starts, with the item's words shown when the
    // answer was said in the other gender (wrong instead where the category's `formCounts`).
    bool examine(std::string_view recognized);
    // Whether an alternative names the item's value in a form its category holds wrong ("douăzeci și unu de
    // cărți" for "21 de cărți"), whose right form the learner is then shown.
    bool namesTheItemInAWrongForm(std::string_view recognized) const;
    void showHeard(std::string_view heard);
    // Whether what the host reports now belongs to a listening of the current item that may still answer it.
    bool hearsTheItem() const;
    // The listening ends; the host is told to stop when the learner still holds the button.
    void endListening();
    // The host lets go of every listening it holds, and of its notice.
    void cancelHostListening();
    void post(std::string_view method);
    void startFeedback(Sequence feedback);
    // What a feedback does at once: the halo off, a clip of `clips` played, the speech button hidden.
    void playFeedback(const std::vector<AudioClip>& clips, const ObjectRef& mark);
    void showMarks(bool right, bool wrong);
    float clipSeconds() const;

    enum class Listening { No, Held, AwaitingFinal };
    Listening listening_ = Listening::No;
    int32_t listeningFor_ = 0;    // the turn number of the item the listening is for
    bool hostMayListen_ = false;  // a listening was asked for since the host last cancelled
    double finalResultDeadline_ = 0;
    std::optional<std::string> lastPartial_;  // of the current listening
    Practice* practice_;
};

}  // namespace numerale
