#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "activities/ExerciseTurn.h"
#include "activities/NrGenerator.h"
#include "platform/engine/ComponentRef.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "progress/LevelFinisher.h"
#include "progress/LivesController.h"

namespace numerale {

// What the understanding and the writing activities share: an item presented by mode (spoken, shown as the
// title, or both), scored when answered right with no wrong answer before, a life lost for each wrong one.
// The item is the activity's turn; the title is written from it and never read back. The loss of the last
// life ends the level, and so do the last item of the level answered ("Exerciții pe nivel", or a drill's) and
// FinishLevel: from then on nothing on the screen can be answered.
class ExerciseActivity : public Component {
  public:
    static constexpr float kTitleSeconds = 0.3f;
    static constexpr float kSmallSoundButton = 0.7f;

    // Set by the screen's data.
    ComponentRef<NrGenerator> generator;
    ComponentRef<LivesController> livesController;
    ComponentRef<LevelFinisher> finisher;  // the summary, which the last life shows as well
    ComponentRef<AudioSource> source;
    AudioClip wrongSound;
    AudioClip correctSound;
    ComponentRef<Label> title;
    ObjectRef textButton;
    ObjectRef soundButton;

    ExerciseTurn turn;

    // Shrinks the title, shows the current item's words on it and grows it again.
    void ShowAnswer();
    // Speaks the current item's words again, without what the title adds for the eye (" roman").
    void Repeat();
    // With the locale "ro-RO" initialised before every utterance; starts at once, dropping what is queued.
    void Speak(std::string_view text);
    // Ends the level with the summary of what was played ("Termină", and the way back from the level).
    void FinishLevel();

    void remapReferences(ReferenceRemap& remap) override;

  protected:
    // The next item: counted in the level and in its category, with a new chance to score. False once the
    // level is over; a drill with no item left ends the level with its summary.
    bool presentNextItem();
    // The item's words as the title shows them: a Roman numeral's words are followed by " roman".
    std::string titleText() const;
    void setTitleText(const std::string& text);
    void growTitle();
    // Shrinks the title with an ease-in-back curve; `then` runs when it has shrunk.
    void shrinkTitle(std::function<void()> then = {});
    // Shrinks the title, then shows the text that `text` gives at that moment and grows it again.
    void replaceTitleText(std::function<std::string()> text);
    void showTextButtonAndShrinkSoundButton();
    static bool speaksItems();
    static bool showsItems();

    // A right answer, `given` by the learner: scores the item if no wrong answer came before it, plays the
    // success sound and, in Audio mode, shrinks the title; the caller presents the next item. False, and
    // nothing happens, when the turn takes no answer.
    bool acceptRightAnswer(std::string_view given);
    // A wrong answer: the item no longer scores, a life goes (the last builds the summary and ends the
    // level), then the error sound plays. False, and nothing happens, when the turn takes no answer.
    bool acceptWrongAnswer(std::string_view given);

  private:
    void playOnce(const AudioClip& clip);
};

}  // namespace numerale
