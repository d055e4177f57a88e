/*
 * Builds the parts that screens have in common: the sound object, the canvas with its fade panel,
 * the top bar, the language button and the notice about the history. Functions that make a part
 * hang it under the parent they are given and mostly hand back the component the screen goes on
 * using, such as the loader or the arrow. Clicks reach their targets late, through a component
 * reference or by asking for the keeper at that moment, so that a control does nothing when its
 * target is gone.
 */
#include "screens/ScreenParts.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/text/TextCase.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/HorizontalLayout.h"
#include "progress/HistoryKeeper.h"
#include "progress/HistoryNotice.h"
#include "screens/Clips.h"
#include "screens/ScreenKit.h"
#include "shell/KeepScreenAwake.h"
#include "shell/LanguageKeeper.h"
#include "shell/SetUpKeeper.h"
#include "shell/SoundController.h"

namespace numerale::parts {

void addSoundObject(Engine& engine, Practice& practice) {
    const ObjectRef sound = engine.createObject("SFX");
    sound.addComponent<AudioSource>();
    const ObjectRef music = engine.createObject("Music", sound);
    AudioSource& background = music.addComponent<AudioSource>();
    background.clip = Clips::kMusic;
    background.loop = true;
    SoundController& controller = sound.addComponent<SoundController>();
    controller.clickClip = Clips::kClick;
    controller.music = background;
    sound.addComponent<KeepScreenAwake>();
    // After the controller, which removes a later screen's copy of the object before the keepers wake.
    sound.addComponent<HistoryKeeper>(practice);
    sound.addComponent<SetUpKeeper>(practice);
    sound.addComponent<LanguageKeeper>(practice);
}

ObjectRef addCanvas(Engine& engine) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    // Made first, so that what a screen adds to the canvas later is drawn over it.
    kit::decoration(canvas, "Background", RectLayout::stretched(), Theme::kBackground, "rect");
    return canvas;
}

ScreenLoader& addFadePanel(const ObjectRef& canvas, Practice& practice) {
    const ObjectRef panel = kit::box(canvas, "FadePanel", RectLayout::stretched());
    kit::paint(panel, Theme::kBackground);
    // Covering when the screen comes: its loader uncovers it once the screen is loaded.
    panel.setScale(ScreenLoader::kCoveringScale);
    // The loader sits on the panel itself, so a screen that brings the loader's object to the
    // front brings this panel.
    return panel.addComponent<ScreenLoader>(practice);
}

Button& addTopBar(const ObjectRef& canvas, std::string_view title, std::function<void()> back) {
    const ObjectRef bar = kit::box(canvas, "TopBar", kit::atTop({Theme::kStage.x, 60}, 0));
    // Its key is the browser's own Back, which a page follows through the tab's history.
    Button& arrow =
        kit::iconButton(bar, "Back", "back", kit::localized(bar, "common.back"),
                        kit::at({0, 0.5f}, {48, 48}, {Theme::kMargin, 0}), Theme::kPrimary, std::move(back));
    arrow.shortcut = "BrowserBack";
    // The arrow ends at 12 + 48 = 60, so 68 leaves a gap of 8; the same inset on the right keeps
    // the title centred and clear of a language button there.
    const Label& screenTitle = kit::text(bar, "ScreenTitle", title, kit::inset(68, 0, 68, 0),
                                         {Theme::kHeadingFont, Theme::kText, true});
    kit::heading(screenTitle.object(), 1);
    return arrow;
}

Button& addLanguageButton(const ObjectRef& parent, std::string_view caption, const RectLayout& layout) {
    Button& choice =
        kit::button(parent, "Language", caption, layout, Theme::kPrimary, [engine = parent.engine()] {
            if (LanguageKeeper* keeper = LanguageKeeper::of(*engine)) keeper->next();
        });
    const Catalog& texts = kit::texts(parent);
    // The caption may be as short as a language code, so the spoken name is put together from the
    // catalog's own words and the language's name.
    choice.accessibleName = std::string(texts.text("settings.language")) + ": " + std::string(texts.name());
    return choice;
}

void addLanguageToTopBar(const ObjectRef& bar) {
    // In the 360 wide bar the button takes 300 to 348, and the title ends at 360 - 68 = 292.
    addLanguageButton(bar, TextCase::toUpper(kit::texts(bar).code()),
                      kit::at({1, 0.5f}, {48, 48}, {-Theme::kMargin, 0}));
}

HistoryNotice& addHistoryNotice(const ObjectRef& canvas) {
    const ObjectRef panel =
        kit::cover(canvas, "HistoryNotice", Theme::kShade, kit::localized(canvas, "history.notice"));
    HistoryNotice& notice = panel.addComponent<HistoryNotice>();
    // Without a keeper nothing is told to the notice, and it stays out of sight.
    notice.whenStarted = [](HistoryNotice& started) {
        if (HistoryKeeper* keeper = HistoryKeeper::of(started.engine())) keeper->tellOn(started);
    };
    const ObjectRef card = kit::box(panel, "HistoryNoticeCard", kit::at({0.5f, 0.5f}, {320, 300}));
    kit::paint(card, Theme::kCard, "rounded");
    // The 96 at the bottom is the button row's 20 and 56 with 20 more above it.
    notice.messageLabel = kit::text(card, "HistoryNoticeText", "", kit::inset(20, 96, 20, 20),
                                    {Theme::kBodyFont, Theme::kText, false, true});
    const ObjectRef buttons =
        kit::box(card, "HistoryNoticeButtons", kit::atBottom({280, Theme::kButtonHeight}, 20));
    buttons.addComponent<HorizontalLayout>().spacing = Theme::kGap;
    // Two buttons and the gap take 134 + 8 + 134 = 276 of the row's 280.
    const Vec2 buttonSize{134, Theme::kButtonHeight};
    // AlertPanel is named because close belongs to that base: deduced from both arguments, the
    // type would be HistoryNotice by one and AlertPanel by the other, which does not compile. The
    // caption starts empty and is kept in buttonLabel, for the notice to fill.
    notice.buttonLabel =
        kit::caption(kit::pressable(buttons, "HistoryNoticeClose", kit::at({0.5f, 0.5f}, buttonSize),
                                    Theme::kPrimary, calling<AlertPanel>(notice, &AlertPanel::close)),
                     "");
    notice.restartButton =
        kit::button(buttons, "HistoryNoticeReload", kit::localized(buttons, "history.reload"),
                    kit::at({0.5f, 0.5f}, buttonSize), Theme::kStart,
                    calling(notice, &HistoryNotice::restart))
            .object();
    // Out of sight but awake, so that its screen's start tells it to the keeper.
    panel.setScale({0, 0, 0});
    return notice;
}

}  // namespace numerale::parts
