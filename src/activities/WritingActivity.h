#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activities/ExerciseActivity.h"

namespace numerale {

// The writing activity: the learner hears or reads an item's words and types its written form on the
// on-screen keyboard, whose key groups follow the selected categories, with a second layout for Roman
// numerals, which follows the item asked (the switch between them is there for the learner too). What the
// physical keyboard types reaches the keys of either layout (`Type`, a host message to the object
// "WritingActivity"), the layout turning to the key's. A check of nothing typed costs nothing: it asks for an
// answer.
class WritingActivity : public ComponentOf<WritingActivity, ExerciseActivity> {
  public:
    using ComponentOf::ComponentOf;

    static constexpr std::string_view kTypedMessage = "Type";
    static constexpr std::string_view kAskForAnAnswer = "writing.askForAnswer";  // its text's key

    // Set by the screen's data.
    ComponentRef<Label> input;        // the answer typed so far
    ComponentRef<Label> emptyAnswer;  // says kAskForAnAnswer after a check of nothing, or a remark
    // Beside the typed answer: the rest of a written form of which the learner types a part ("de cărți").
    ComponentRef<Label> beside;
    ObjectRef commaKey;                  // the key "," of sums and measures
    std::vector<ObjectRef> moneyKeys;    // the keys for sums of money beside the comma
    std::vector<ObjectRef> measureKeys;  // the keys "%", "−" and "°C"
    ObjectRef slashKey;                  // the key "/" of fractions, which a date may be typed with as well
    ObjectRef dotKey;                    // the key "." of dates, and of measures typed with a point
    ObjectRef colonKey;                  // the key group for clock times
    ObjectRef layoutSwitch;              // its first label names the layout it switches to
    std::vector<ObjectRef> layoutNormal;
    std::vector<ObjectRef> layoutRoman;

    bool roman = false;

    // Sets up the keyboard and presents the first item.
    void start() override;
    void append(std::string_view part);
    // Clears the typed answer.
    void eraseAll();
    // Erases the last character typed, or the word that a key typed after a space (" lei", " %") whole.
    void eraseLast();
    // A key of the physical keyboard, as the keys name it ("7", "V", ":"): typed by the key of either
    // layout that names it and is shown in it; a key that none names is no answer's.
    void typeKey(std::string_view key);
    bool receiveMessage(std::string_view method, const std::string& text) override;
    void check();
    void switchLayout();
    void showHint();
    void nextItem();
    void showNeededKeys();
    void answerWrong();
    void answerRight();
    // The catalog key of the remark that a right answer `typed` of the item earns, or empty.
    static std::string_view remarkOn(std::string_view category, std::string_view typed,
                                     std::string_view written);

    // Whether `typed` is a right answer to an item of `category` written `written`: exactly, or as its
    // category also accepts (a time without the hour's leading zero, a sum with "RON" or no unit, a whole sum
    // without its ",00", a date with slashes or without the zero before a one-digit day or month); a long
    // number with or without its digits grouped. Of a category whose learner types a part of the written form
    // (a count before its noun), that part.
    static bool isRightAnswer(std::string_view category, std::string_view typed, std::string_view written);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    // The layout of the item asked: the Roman one for a Roman numeral, the other for any other item;
    // with the rest of its written form beside the box.
    void followItem();
    // What the learner has typed so far is the turn's `given`; the label shows it, its long numbers grouped.
    void showTyped(std::string text);
    static void setActive(const std::vector<ObjectRef>& objects, bool active);
};

}  // namespace numerale
