#include "screens/SpeakScreen.h"

#include "activities/MicrophoneNotice.h"
#include "activities/MicrophonePermission.h"
#include "activities/SpeakingActivity.h"
#include "activities/SpeechButton.h"
#include "platform/engine/Engine.h"
#include "screens/Clips.h"
#include "screens/LevelParts.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/SettingsPanel.h"

namespace numerale {
namespace {

constexpr float kSpeechButtonSide = 128;

// Where the speech button was while a feedback plays: a round mark in `color` with `picture` and `word`,
// announced to screen readers.
ObjectRef addFeedbackMark(const ObjectRef& area, std::string_view name, Color color, std::string_view picture,
                          std::string_view word) {
    const ObjectRef mark = kit::box(area, name, kit::atTop({kSpeechButtonSide, kSpeechButtonSide}, 8));
    kit::paint(mark, color, "circle").blocksPointer = false;
    kit::decoration(mark, "Sign", kit::inset(36, 46, 36, 16), Theme::kOnColour, picture);
    Label& said = kit::text(mark, "Word", word, kit::atBottom({116, 26}, 18),
                            {Theme::kBodyFont, Theme::kOnColour, true});
    kit::accessible(said.object(), "status").announce = true;
    mark.setActive(false);
    return mark;
}

// The press-and-hold button with its pulsing halo behind it, and the words that say how to use it.
void addSpeechButton(const ObjectRef& canvas, SpeakingActivity& activity) {
    const ObjectRef area = kit::box(canvas, "SpeechArea", kit::atTop({336, 200}, 266));
    const ObjectRef halo =
        kit::decoration(area, "Halo", kit::atTop({kSpeechButtonSide, kSpeechButtonSide}, 8),
                        Theme::faded(Theme::kSpeak, 0.35f), "circle");
    const ObjectRef button =
        kit::box(area, "SpeechButton", kit::atTop({kSpeechButtonSide, kSpeechButtonSide}, 8));
    kit::paint(button, Theme::kSpeak, "circle");
    kit::decoration(button, "Microphone", kit::inset(30, 30, 30, 30), Theme::kOnColour, "microphone");
    SpeechButton& speech = button.addComponent<SpeechButton>();
    speech.onHeld.bind(button, [listen = parts::calling(activity, &SpeakingActivity::startListening)](
                                   ObjectRef) { listen(); });
    speech.onLifted.bind(
        button, [stop = parts::calling(activity, &SpeakingActivity::stopListening)](ObjectRef) { stop(); });
    speech.halo = halo;
    activity.speechButton = speech;
    activity.rightMark =
        addFeedbackMark(area, "RightMark", Theme::kStart, "check", kit::localized(area, "activity.right"));
    activity.wrongMark =
        addFeedbackMark(area, "WrongMark", Theme::kHeart, "cross", kit::localized(area, "activity.wrong"));
    kit::text(area, "SpeechCaption", kit::localized(area, "speaking.holdAndSpeak"),
              kit::atBottom({336, 40}, 10), {Theme::kBodyFont, Theme::kText, true});
    // Beside the speech button, to hear the item again (or, reading, at all).
    kit::iconButton(area, "Repeat", "speaker", kit::localized(area, "activity.repeat"),
                    kit::atTop({56, 56}, 8 + (kSpeechButtonSide - 56) / 2, -(kSpeechButtonSide / 2 + 44)),
                    Theme::kPrimary, parts::calling(activity, &SpeakingActivity::repeat));
}

// The dialog shown while the microphone may not be used: it asks for it and can be put aside. Its text has
// the card above the two buttons.
void addPermissionDialog(const ObjectRef& canvas) {
    const ObjectRef dialog =
        kit::cover(canvas, "MicrophoneDialog", Theme::kShade, kit::localized(canvas, "microphone.title"));
    MicrophoneNotice& alert = dialog.addComponent<MicrophoneNotice>();
    MicrophonePermission& test =
        kit::holder(canvas, "MicrophonePermission").addComponent<MicrophonePermission>();
    test.dialog = dialog;
    const ObjectRef card = kit::box(dialog, "DialogCard", kit::at({0.5f, 0.5f}, {310, 300}));
    kit::paint(card, Theme::kCard, "rounded");
    alert.messageLabel = kit::text(card, "DialogText", "", kit::inset(18, 148, 18, 18),
                                   {Theme::kBodyFont, Theme::kText, false, true});
    alert.buttonLabel = kit::caption(
        kit::pressable(card, "Allow", kit::atBottom({270, Theme::kButtonHeight}, 80), Theme::kSpeak,
                       parts::calling(test, &MicrophonePermission::askPermission)),
        "");
    kit::button(card, "Later", kit::localized(card, "microphone.later"), kit::atBottom({270, 48}, 20),
                Theme::kMutedText, parts::calling(test, &MicrophonePermission::putAside));
}

}  // namespace

namespace parts {

SpeakingActivity& addSpeakingParts(const ActivityFrame& frame) {
    const ObjectRef canvas = frame.canvas;
    const ObjectRef activityObject = kit::holder(canvas, "Bridge");
    SpeakingActivity& activity = activityObject.addComponent<SpeakingActivity>(*frame.practice);
    activity.items = *frame.items;
    activity.source = activityObject.addComponent<AudioSource>();
    activity.source->setVolume(SettingsPanel::storedSoundsVolume(*canvas.engine()));
    activity.correctSounds = {Clips::kCorrect1, Clips::kCorrect2};
    activity.errorSounds = {Clips::kWrong1, Clips::kWrong2};

    activity.title = parts::addTitleCard(canvas, {336, 100}, 70, {48, Theme::kText, true});
    activity.prompt = kit::text(activity.title->object().parent(), "Prompt",
                                kit::localized(activity.title->object().parent(), "speaking.listenAndSay"),
                                kit::inset(12, 6, 12, 6), {Theme::kBodyFont, Theme::kMutedText, true, true});
    activity.prompt->object().setActive(false);

    // Room for three lines of the longest words at full size.
    const ObjectRef hint = kit::box(canvas, "HintPanel", kit::atTop({336, 84}, 178));
    kit::paint(hint, Theme::kPrimaryLight, "rounded").blocksPointer = false;
    kit::text(hint, "HintWords", "", kit::inset(10, 4, 10, 4),
              {Theme::kBodyFont, Theme::kPrimary, true, true})
        .romanian = true;
    hint.setScale({0, 0, 0});
    activity.hintPanel = hint;

    addSpeechButton(canvas, activity);

    const ObjectRef heard = kit::box(canvas, "Heard", kit::atTop({336, 64}, 472));
    kit::paint(heard, Theme::kCard, "rounded").blocksPointer = false;
    kit::text(heard, "HeardCaption", kit::localized(heard, "speaking.heard"),
              kit::at({0, 1}, {90, 22}, {10, -4}),
              {Theme::kSmallFont, Theme::kMutedText, true, false, HorizontalAlignment::Left});
    activity.heardText = kit::text(heard, "Results", "", kit::inset(10, 4, 10, 24),
                                   {Theme::kSmallFont, Theme::kText, false, true, HorizontalAlignment::Left});
    activity.heardText->romanian = true;  // what the recogniser heard

    const ObjectRef controls = kit::box(canvas, "SpeakControls", kit::atBottom({336, 56}, 16));
    kit::button(controls, "ShowAnswer", kit::localized(controls, "speaking.words"),
                kit::at({0, 0.5f}, {104, 56}), Theme::kPrimary,
                parts::calling(activity, &SpeakingActivity::showWords));
    kit::button(controls, "Next", kit::localized(controls, "speaking.next"), kit::at({0.5f, 0.5f}, {112, 56}),
                Theme::kWrite, parts::calling(activity, &SpeakingActivity::next));
    kit::button(controls, "Finish", kit::localized(controls, "activity.finish"),
                kit::at({1, 0.5f}, {104, 56}), Theme::kStart,
                parts::calling(activity, &SpeakingActivity::finishLevel));

    activity.summary = parts::addSummary(canvas, *frame.practice, frame.loader);
    if (frame.back != nullptr) {
        frame.back->onClick.bind(
            activityObject,
            [finish = parts::calling(activity, &SpeakingActivity::finishLevel)](ObjectRef) { finish(); });
    }
    return activity;
}

}  // namespace parts

void buildSpeakScreen(Engine& engine, Practice& practice) {
    const parts::ActivityFrame frame =
        parts::addActivityFrame(engine, practice, engine.texts().text("speaking.title"));
    parts::addSpeakingParts(frame);
    addPermissionDialog(frame.canvas);
    frame.loader->object().bringToFront();
}

}  // namespace numerale
