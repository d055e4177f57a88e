#include "shell/ShellScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "screens/ChooseScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenParts.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

// A button that shows only once its panel is shown, so that it is hidden when its screen loads.
void addHiddenButton(Engine& engine) {
    const ObjectRef panel =
        kit::box(engine.find("Canvas"), "HiddenPanel", kit::at({0, 0}, {160, 64}, {12, 12}));
    kit::button(panel, "HiddenButton", "", RectLayout::stretched());
    panel.setActive(false);
    engine.find("FadePanel").bringToFront();
}

// A stand-in for the other screens: the way back to the set-up screen, and one on to "Despre".
void buildPlainScreen(Engine& engine, Practice& practice) {
    parts::addSoundObject(engine, practice);
    const ObjectRef canvas = parts::addCanvas(engine);
    ScreenLoader& loader = parts::addFadePanel(canvas, practice);
    parts::addTopBar(canvas, "",
                     parts::calling(loader, &ScreenLoader::load, std::string(ScreenNames::setUp)));
    kit::button(canvas, "Next", "Mai departe", kit::atBottom({200, Theme::kButtonHeight}, 16),
                Theme::kPrimary, parts::calling(loader, &ScreenLoader::load, std::string("Despre")));
    loader.object().bringToFront();
}

// The screen as `build` makes it, its fade panel of the look asked for.
ScreenBuilder withFadeLook(const ShellScreenOptions& options, ScreenBuilder build) {
    return [options, build = std::move(build)](Engine& engine) {
        build(engine);
        engine.find("FadePanel").getComponent<Image>()->blocksPointer = options.fadePanelImageBlocks;
    };
}

// The first component of type T on the canvas, hidden or not, that `wanted` picks; none if none does.
template <typename T>
T* pick(EngineFixture& fixture, const std::function<bool(const T&)>& wanted) {
    for (T* found : fixture.object("Canvas").componentsInChildren<T>(true)) {
        if (wanted(*found)) return found;
    }
    return nullptr;
}

}  // namespace

void registerShellScreens(Engine& engine, Practice& practice, ShellScreenOptions options) {
    engine.registerScreen(std::string(AppScreens::kFirst), withFadeLook(options, [&practice](Engine& e) {
                              buildChooseScreen(e, practice);
                              addHiddenButton(e);
                          }));
    engine.registerScreen(std::string(ScreenNames::setUp), withFadeLook(options, [&practice](Engine& e) {
                              buildMainMenuScreen(e, practice);
                          }));
    for (const char* name : {"intelege", "scrie", "vorbeste", "Despre"}) {
        engine.registerScreen(
            name, withFadeLook(options, [&practice](Engine& e) { buildPlainScreen(e, practice); }));
    }
}

void ShellTest::SetUp() { registerShellScreens(fixture.engine(), practice); }

void ShellTest::open(std::string_view name) {
    fixture.engine().loadScreen(name);
    fixture.advance(kTransitionSeconds);
}

void ShellTest::clickAndSettle(std::string_view name) {
    fixture.click(name);
    fixture.advance(kTransitionSeconds);
}

void ShellTest::turnToCategory(std::string_view key) {
    for (int pages = 0; pages < 10 && !category(key).object().activeInHierarchy(); ++pages) {
        fixture.click(fixture.object("NextPage"));
    }
}

void ShellTest::clickAndSettle(const ObjectRef& control) {
    fixture.click(control);
    fixture.advance(kTransitionSeconds);
}

std::vector<HeadlessAudioOutput::Call> ShellTest::audioCalls(std::string_view what,
                                                             const AudioSource& source) {
    std::vector<HeadlessAudioOutput::Call> found;
    for (const HeadlessAudioOutput::Call& call : fixture.audio().calls()) {
        if (call.what == what && call.source == source.id().index) found.push_back(call);
    }
    return found;
}

void ShellTest::expectScaleTween(const ObjectRef& target, Vec3 from, Vec3 to, float seconds, Ease ease) {
    const float quarter = seconds / 4.0f;
    fixture.step(2, quarter);
    const float eased = Easing::apply(ease, 0.5f);
    EXPECT_NEAR(target.scale().x, from.x + (to.x - from.x) * eased, 1e-4f) << target.name() << " halfway";
    EXPECT_NEAR(target.scale().y, from.y + (to.y - from.y) * eased, 1e-4f) << target.name() << " halfway";
    fixture.step(3, quarter);
    EXPECT_EQ(target.scale(), to) << target.name() << " at the end";
}

std::string ShellTest::captionOf(std::string_view control) {
    const Label* caption = fixture.object(control).child("Caption").getComponent<Label>();
    EXPECT_NE(caption, nullptr) << control << " has no caption";
    return caption ? caption->text : std::string();
}

int ShellTest::linesReading(std::string_view text) const {
    int count = 0;
    for (const std::string& line : fixture.logLines()) count += line == text ? 1 : 0;
    return count;
}

CategorySwitch& ShellTest::category(std::string_view key) {
    CategorySwitch* found =
        pick<CategorySwitch>(fixture, [key](const CategorySwitch& each) { return each.key == key; });
    EXPECT_NE(found, nullptr) << "no switch for " << key;
    return *found;
}

DifficultySelector* ShellTest::difficulty(std::string_view key) {
    const CategorySwitch* switched = &category(key);
    return pick<DifficultySelector>(
        fixture, [switched](const DifficultySelector& each) { return each.controller.get() == switched; });
}

ModeSelector& ShellTest::modeSelector() {
    ModeSelector* found = pick<ModeSelector>(fixture, [](const ModeSelector&) { return true; });
    EXPECT_NE(found, nullptr) << "no mode selector";
    return *found;
}

}  // namespace numerale
