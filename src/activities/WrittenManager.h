#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activities/ExerciseActivity.h"

namespace numerale {

// The writing activity: the learner hears or reads an item's words and types its written form on the
// on-screen keyboard, whose key groups follow the selected categories, with a second layout for Roman
// numerals.
class WrittenManager : public ComponentOf<WrittenManager, ExerciseActivity> {
  public:
    // Set by the screen's data.
    ComponentRef<Label> input;    // the answer typed so far
    std::vector<ObjectRef> bani;  // the keys for sums of money
    ObjectRef datefractii;        // the key "/" of fractions, which a date may be typed with as well
    ObjectRef date;               // the key "." of dates
    ObjectRef ore;                // the key group for clock times
    ObjectRef romane;             // the layout switch; its first label names the layout it switches to
    std::vector<ObjectRef> layoutNormal;
    std::vector<ObjectRef> layoutRoman;

    bool roman = false;

    // Sets up the keyboard and presents the first item.
    void start() override;
    void AddString(std::string_view part);
    // Clears the typed answer: the keyboard has no single-character removal.
    void Erase();
    void CheckAnswer();
    void ChangeLayout();
    void ShowHint();
    void Generate();
    void CheckLayout();
    void Wrong();
    void CorectOnClick();

    // Whether `typed` is a right answer to an item of `category` written `written`: exactly, or as its
    // category also accepts (a time without the hour's leading zero, a sum with "RON" or no unit, a whole sum
    // without its ",00", a date with slashes or without the zero before a one-digit day or month); a long
    // number with or without its digits grouped.
    static bool isRightAnswer(std::string_view category, std::string_view typed, std::string_view written);

    void remapReferences(ReferenceRemap& remap) override;

  private:
    // What the learner has typed so far is the turn's `given`; the label shows it, its long numbers grouped.
    void showTyped(std::string text);
    static void setActive(const std::vector<ObjectRef>& objects, bool active);
};

}  // namespace numerale
