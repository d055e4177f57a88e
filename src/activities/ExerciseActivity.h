#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "activities/ExerciseTurn.h"
#include "activities/ItemSource.h"
#include "platform/engine/ComponentRef.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "progress/LevelSummary.h"
#include "progress/LivesController.h"

namespace numerale {

struct Practice;

// What the understanding and the writing activities share: an item presented by mode (spoken, shown as the
// title, or both), scored when answered right with no wrong answer before, a life lost for each wrong one.
// The item is the activity's turn; the title is written from it and never read back. The loss of the last
// life ends the level, and so do the last item of the level answered ("Exerciții pe nivel", or a drill's) and
// FinishLevel: from then on nothing on the screen can be answered.
//
// The title's card shows one thing at a time: the item's words (the title), or while they are not shown
// (listening) a prompt, which says when a Roman numeral is asked; a right answer is seen as well as heard
// ("Corect!" in the card, while what was asked goes away, until the next item comes whole), and so is a
// wrong one ("Greșit!" a moment, then the item again, to be tried anew). Screen readers announce each mark.
class ExerciseActivity : public Component {
  public:
    explicit ExerciseActivity(Practice& practice) : turn(practice), practice_(&practice) {}

    static constexpr float kTitleSeconds = 0.3f;
    static constexpr float kSmallSoundButton = 0.7f;
    static constexpr float kRightMarkSeconds = 0.6f;
    static constexpr float kWrongMarkSeconds = 0.8f;
    static constexpr std::string_view kPrompt = "activity.listen";  // its text's key

    // Set by the screen's data.
    ComponentRef<ItemSource> items;
    ComponentRef<LivesController> livesController;
    ComponentRef<LevelSummary> summary;  // the summary, which the last life shows as well
    ComponentRef<AudioSource> source;
    AudioClip wrongSound;
    AudioClip correctSound;
    ComponentRef<Label> title;
    ComponentRef<Label> prompt;  // in the title's card, shown while the item's words are not
    ObjectRef rightMark;         // in the title's card, after a right answer
    ObjectRef wrongMark;         // in the title's card, a moment after a wrong answer
    ObjectRef showWordsButton;
    ObjectRef repeatButton;

    ExerciseTurn turn;

    // Shrinks the title, shows the current item's words on it and grows it again.
    void showWords();
    // Speaks the current item's words again, without what the title adds for the eye (" roman").
    void repeat();
    // With the locale "ro-RO" initialised before every utterance; starts at once, dropping what is queued.
    void speak(std::string_view text);
    // Ends the level with the summary of what was played ("Termină", and the way back from the level).
    void finishLevel();

    // The level is kept on the device while the app is in the background or goes, and forgotten with its
    // screen: a reload comes back to it.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;
    void remapReferences(ReferenceRemap& remap) override;

  protected:
    // The next item: counted in the level and in its category, with a new chance to score, shown as the mode
    // has it (the title grown, or the prompt) and spoken if the mode speaks. False once the level is over;
    // a drill with no item left ends the level with its summary.
    bool presentNextItem();
    // The item's words as the title shows them: a Roman numeral's words are followed by " roman".
    std::string titleText() const;
    // Shrinks the title, then shows the text that `text` gives at that moment and grows it again.
    void replaceTitleText(std::function<std::string()> text);
    void showTextButtonAndShrinkSoundButton();
    bool speaksItems() const;
    bool showsItems() const;

    Practice* practice_;

    // A right answer, `given` by the learner: scores the item if no wrong answer came before it, plays the
    // success sound, takes the title away and shows "Corect!"; a moment later `next` presents the next item.
    // False, and nothing happens, when the turn takes no answer.
    bool acceptRightAnswer(std::string_view given, std::function<void()> next);
    // A wrong answer: the item no longer scores, a life goes (the last builds the summary and ends the
    // level), then the error sound plays and "Greșit!" shows a moment. False, and nothing happens, when the
    // turn takes no answer.
    bool acceptWrongAnswer(std::string_view given);

  private:
    enum class InCard { Title, Prompt, Right, Wrong };
    // The card shows `shown`: the title grows or shrinks to it, the prompt and the marks come and go.
    void showInCard(InCard shown);
    // What the card shows of the item while it is asked: its words, once shown, or the prompt.
    void showItemInCard();
    void playOnce(const AudioClip& clip);

    bool wordsShown_ = false;  // the item's words (or its hint) are on the title
};

}  // namespace numerale
