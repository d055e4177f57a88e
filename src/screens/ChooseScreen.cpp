#include "screens/ChooseScreen.h"

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/ReviewChoice.h"
#include "shell/ScreenNames.h"
#include "shell/SettingsPanel.h"
#include "shell/Spinner.h"

namespace numerale {
namespace {

constexpr float kCardWidth = 312;
constexpr float kCardHeight = 112;
constexpr float kCardGap = 12;
// Between the last card and the settings button, as high as the smallest target a finger takes.
constexpr float kReviewHeight = 48;
constexpr float kReviewFromBottom = 92;
// The centres of the progress and settings buttons, from the middle of the screen.
constexpr float kBottomButtonsApart = 40;

// One activity: a card with its picture, its name and what the learner does in it; a tap opens the set-up
// screen for it, or starts the review chosen.
void addActivityCard(const ObjectRef& list, std::string_view name, std::string_view captionKey,
                     std::string_view hintKey, std::string_view picture, Color color, float fromTop,
                     const ComponentRef<ReviewChoice>& review, std::string scene) {
    const ObjectRef card =
        kit::pressable(list, name, kit::atTop({kCardWidth, kCardHeight}, fromTop), color,
                       parts::calling(review, &ReviewChoice::openActivity, std::move(scene)))
            .object();
    kit::decoration(card, "Picture", kit::at({0, 0.5f}, {64, 64}, {18, 0}), Theme::kOnColour, picture);
    kit::text(card, "Caption", kit::localized(list, captionKey), kit::inset(98, 50, 12, 12),
              {Theme::kTitleFont, Theme::kOnColour, true, false, HorizontalAlignment::Left});
    kit::text(card, "Hint", kit::localized(list, hintKey), kit::inset(98, 8, 12, 62),
              {Theme::kSmallFont, Theme::kOnColour, false, true, HorizontalAlignment::Left,
               VerticalAlignment::Top});
}

// The review of the items due today, hidden when none are.
ReviewChoice& addReviewButton(const ObjectRef& canvas, Practice& practice, ScreenLoader& loader,
                              Label& subtitle) {
    Button& button = kit::pressable(canvas, "Recapitulare",
                                    kit::at({0.5f, 0}, {kCardWidth, kReviewHeight}, {0, kReviewFromBottom}),
                                    Theme::kStart);
    ReviewChoice& review = button.object().addComponent<ReviewChoice>(practice);
    review.loader = loader;
    review.subtitle = subtitle;
    review.caption = kit::caption(button, kit::localized(canvas, "review.button"));
    button.onClick.bind(button.object(), [](ObjectRef target) {
        if (ReviewChoice* chosen = target.getComponent<ReviewChoice>()) chosen->toggle();
    });
    return review;
}

// A volume of the settings, `fromTop` below the card's top: its caption over its slider, which says its
// value to screen readers as a percentage.
Slider& addVolume(const ObjectRef& card, std::string_view name, std::string_view captionKey, float fromTop) {
    const std::string_view caption = kit::localized(card, captionKey);
    kit::text(card, std::string(name) + "Caption", caption, kit::atTop({280, 28}, fromTop),
              {Theme::kBodyFont, Theme::kText, false, false, HorizontalAlignment::Left});
    Slider& volume = kit::slider(card, name, kit::atTop({280, 48}, fromTop + 32), 0, 1, 1, false);
    volume.accessibleName = std::string(caption);
    volume.spell = SettingsPanel::percentSpelled;
    return volume;
}

// The language of the interface, `fromTop` below the card's top: "Limba / Language" in both languages, so
// that whoever does not read the one shown finds it, and the language spoken now, which turns to the next.
void addLanguageChoice(const ObjectRef& card, float fromTop) {
    const std::string_view caption = kit::localized(card, "settings.language");
    kit::text(card, "LanguageCaption", caption, kit::at({0, 1}, {136, 48}, {20, -fromTop}),
              {Theme::kBodyFont, Theme::kText, false, true, HorizontalAlignment::Left});
    parts::addLanguageButton(card, kit::texts(card).name(), kit::at({1, 1}, {136, 48}, {-20, -fromTop}));
}

// The settings panel, closed at first: the volumes of the music and of the sounds, saved, and the voice's
// settings.
SettingsPanel& addSettingsPanel(const ObjectRef& canvas) {
    const ObjectRef panel =
        kit::cover(canvas, "SettingsPanel", Theme::kShade, kit::localized(canvas, "settings.title"));
    panel.setScale({0, 0, 0});
    SettingsPanel& settings = panel.addComponent<SettingsPanel>();
    const ObjectRef card = kit::box(panel, "SettingsCard", kit::at({0.5f, 0.5f}, {320, 480}));
    kit::paint(card, Theme::kCard, "rounded");
    kit::text(card, "SettingsTitle", kit::localized(card, "settings.title"), kit::atTop({280, 40}, 16),
              {Theme::kTitleFont, Theme::kText, true});
    settings.musicSlider = addVolume(card, "Volume", "settings.musicVolume", 64);
    settings.soundsSlider = addVolume(card, "SoundsVolume", "settings.soundsVolume", 148);
    kit::button(card, "Voice", kit::localized(card, "settings.voice"),
                kit::atTop({280, Theme::kButtonHeight}, 244), Theme::kWrite,
                parts::calling(settings, &SettingsPanel::openVoiceSettings));
    addLanguageChoice(card, 318);
    kit::button(card, "Save", kit::localized(card, "settings.save"),
                kit::at({0, 0}, {134, Theme::kButtonHeight}, {20, 20}), Theme::kStart,
                parts::calling(settings, &SettingsPanel::save));
    kit::button(card, "Close", kit::localized(card, "common.close"),
                kit::at({1, 0}, {134, Theme::kButtonHeight}, {-20, 20}), Theme::kMutedText,
                parts::calling(settings, &SettingsPanel::close))
        .shortcut = "Escape";
    return settings;
}

}  // namespace

void buildChooseScreen(Engine& engine, Practice& practice) {
    parts::addSoundObject(engine, practice);
    const ObjectRef canvas = parts::addCanvas(engine);
    ScreenLoader& loader = parts::addFadePanel(canvas, practice);

    kit::decoration(canvas, "Sun", kit::at({0, 1}, {44, 44}, {14, -14}), Theme::kStar, "sun")
        .addComponent<Spinner>()
        .speed = 24;
    const Label& title = kit::text(canvas, "AppTitle", kit::localized(canvas, "app.name"),
                                   kit::atTop({300, 52}, 40), {40, Theme::kPrimary, true});
    kit::heading(title.object(), 1);
    Label& subtitle = kit::text(canvas, "Subtitle", kit::localized(canvas, "choose.subtitle"),
                                kit::atTop({300, 28}, 96), {Theme::kBodyFont, Theme::kMutedText});
    // Made before the cards, which open their activity through it.
    ReviewChoice& review = addReviewButton(canvas, practice, loader, subtitle);

    const ObjectRef list = kit::box(canvas, "Activities", kit::inset(0, 80, 0, 132));
    addActivityCard(list, "Intelege", "choose.understand", "choose.understandHint", "book", Theme::kPrimary,
                    0, review, std::string(ScreenNames::understanding));
    addActivityCard(list, "Scrie", "choose.write", "choose.writeHint", "pencil", Theme::kWrite,
                    kCardHeight + kCardGap, review, std::string(ScreenNames::writing));
    addActivityCard(list, "Vorbeste", "choose.speak", "choose.speakHint", "microphone", Theme::kSpeak,
                    2 * (kCardHeight + kCardGap), review, std::string(ScreenNames::speaking));

    // After the cards, for the eye and the keyboard alike.
    review.object().bringToFront();

    SettingsPanel& settings = addSettingsPanel(canvas);
    // Side by side along the bottom edge.
    kit::iconButton(canvas, "Progres", "chart", kit::localized(canvas, "progress.title"),
                    kit::at({0.5f, 0}, {64, 64}, {-kBottomButtonsApart, 16}), Theme::kPrimary,
                    parts::calling(loader, &ScreenLoader::load, std::string(ScreenNames::progress)));
    kit::iconButton(canvas, "Settings", "gear", kit::localized(canvas, "settings.title"),
                    kit::at({0.5f, 0}, {64, 64}, {kBottomButtonsApart, 16}), Theme::kMutedText,
                    parts::calling(settings, &SettingsPanel::openAtStoredVolumes));
    // Over the other controls of the screen, under the fade panel.
    settings.object().bringToFront();
    parts::addHistoryNotice(canvas);
    loader.object().bringToFront();
}

}  // namespace numerale
