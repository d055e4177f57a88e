#include "shell/ShellScreens.h"

#include <array>
#include <functional>
#include <utility>

#include "content/Categories.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "shell/AppStates.h"
#include "shell/CategController.h"
#include "shell/ChangeLayoutForWritten.h"
#include "shell/DiacriticeActivityChoose.h"
#include "shell/DiacriticeAlert.h"
#include "shell/DiacriticeOptions.h"
#include "shell/DifficultyController.h"
#include "shell/ModeController.h"
#include "shell/RotateAnim.h"
#include "shell/SFXController.h"
#include "shell/SettingsController.h"

namespace numerale {
namespace {

using Action = std::function<void(ObjectRef)>;

ObjectRef box(Engine& engine, std::string_view name, const ObjectRef& parent, Vec2 size, Vec2 position) {
    const ObjectRef made = engine.createObject(name, parent);
    made.setLayout(RectLayout::centred(size, position));
    return made;
}

Label& label(Engine& engine, std::string_view name, const ObjectRef& parent, Vec2 position,
             std::string_view caption) {
    Label& made = box(engine, name, parent, {300, 60}, position).addComponent<Label>();
    made.text = caption;
    return made;
}

// A button whose click runs `action` on `target`, bound as the screen's data binds it.
Button& button(Engine& engine, std::string_view name, const ObjectRef& parent, Vec2 position,
               const ObjectRef& target, Action action) {
    const ObjectRef made = box(engine, name, parent, {120, 80}, position);
    made.addComponent<Image>();
    Button& clicked = made.addComponent<Button>();
    clicked.onClick.bind(target, [run = std::move(action)](ObjectRef bound) { run(bound); });
    return clicked;
}

ObjectRef canvasOf(Engine& engine) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    return canvas;
}

// Last among the canvas' children, so that it is drawn over everything else.
ObjectRef fadePanel(Engine& engine, const ObjectRef& canvas, const ShellScreenOptions& options) {
    const ObjectRef fade = engine.createObject("Fade", canvas);
    fade.setLayout(RectLayout::stretched());
    Image& look = fade.addComponent<Image>();
    look.color = {0, 0, 0, 1};
    look.blocksPointer = options.fadePanelImageBlocks;
    fade.addComponent<SceneLoader>();
    return fade;
}

Action loading(std::string scene) {
    return [scene](ObjectRef fade) { fade.getComponent<SceneLoader>()->Load(scene); };
}

Action settingUp(std::string activity) {
    return [activity](ObjectRef fade) { fade.getComponent<SceneLoader>()->LoadAndSet(activity); };
}

template <typename Panel>
Action onPanel(void (Panel::*operation)()) {
    return [operation](ObjectRef panel) { (panel.getComponent<Panel>()->*operation)(); };
}

// The sound object: its own source (the click), a hidden source, then the music, which is the second
// source a settings panel finds.
void soundObject(Engine& engine) {
    const ObjectRef sfx = engine.createObject("SFX");
    sfx.addComponent<AudioSource>();
    const ObjectRef hidden = engine.createObject("Hidden", sfx);
    hidden.setActive(false);
    hidden.addComponent<AudioSource>();
    AudioSource& music = engine.createObject("Music", sfx).addComponent<AudioSource>();
    music.clip = kMusicClip;
    music.loop = true;
    SFXController& sound = sfx.addComponent<SFXController>();
    sound.clip = kClickClip;
    sound.backgroundSource = music;
}

// Built before the sound object of its screen, so that it finds "SFX" before a second one can go.
void settingsPanel(Engine& engine, const ObjectRef& canvas) {
    const ObjectRef panel = box(engine, "Settings", canvas, {600, 600}, {0, -300});
    panel.setScale({0, 0, 0});
    panel.addComponent<Image>();
    Slider& volume = box(engine, "Volume", panel, {400, 60}, {0, 150}).addComponent<Slider>();
    volume.setRange(0, 1);
    SettingsController& settings = panel.addComponent<SettingsController>();
    settings.slider = volume;
    button(engine, "SaveVolume", panel, {-150, 0}, panel, onPanel(&SettingsController::Save));
    button(engine, "CloseSettings", panel, {0, 0}, panel, onPanel(&SettingsController::Close));
    button(engine, "VoiceSettings", panel, {150, 0}, panel, onPanel(&SettingsController::OpenTTS));
    button(engine, "OpenSettings", canvas, {400, -800}, panel, onPanel(&SettingsController::Open));
}

void activityChoice(Engine& engine, const ShellScreenOptions& options) {
    const ObjectRef canvas = canvasOf(engine);
    settingsPanel(engine, canvas);
    soundObject(engine);

    DiacriticeActivityChoose& captions =
        engine.createObject("Captions", canvas).addComponent<DiacriticeActivityChoose>();
    captions.vorbeste = label(engine, "VorbesteLabel", canvas, {300, 700}, "Vorbeste");
    captions.intelege = label(engine, "IntelegeLabel", canvas, {-300, 700}, "Intelege");

    const ObjectRef hiddenPanel = box(engine, "HiddenPanel", canvas, {200, 200}, {-400, -800});
    hiddenPanel.setActive(false);
    button(engine, "HiddenButton", hiddenPanel, {}, hiddenPanel, [](ObjectRef) {});

    box(engine, "Decor", canvas, {100, 100}, {400, 400}).addComponent<RotateAnim>().speed = 90.0f;
    engine.createObject("Device", canvas).addComponent<AppStates>();

    const ObjectRef fade = fadePanel(engine, canvas, options);
    button(engine, "ToIntelege", canvas, {-300, 500}, fade, settingUp("intelege"));
    button(engine, "ToScrie", canvas, {0, 500}, fade, settingUp("scrie"));
    button(engine, "ToVorbeste", canvas, {300, 500}, fade, settingUp("vorbeste"));
    fade.bringToFront();
}

// One category row: its on/off control, its closed face and its options with the difficulty selector.
// Only "Numere" starts selected, as the set-up screen opens.
ObjectRef categoryRow(Engine& engine, const ObjectRef& parent, std::string_view key, float y) {
    const std::string name(key);
    const ObjectRef row = box(engine, "Row" + name, parent, {1000, 140}, {0, y});
    CategController& category = row.addComponent<CategController>();
    category.categ = name;
    const bool selected = key == CategoryKeys::numere;

    label(engine, "Caption" + name, row, {-420, 0}, name);
    Toggle& onOff = box(engine, "Toggle" + name, row, {100, 100}, {-250, 0}).addComponent<Toggle>();
    onOff.setIsOn(selected);
    onOff.onValueChanged.bind(
        row, [](ObjectRef bound, bool on) { bound.getComponent<CategController>()->Toggle(on); });

    category.panel = box(engine, "Panel" + name, row, {200, 100}, {-50, 0});
    category.panel.addComponent<Image>();
    category.panel.setScale(selected ? Vec3{0, 0, 0} : Vec3{1, 1, 1});

    category.middle = box(engine, "Middle" + name, row, {500, 120}, {250, 0});
    category.middle.setActive(selected);
    category.middle.setScale(selected ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    const ObjectRef selector = box(engine, "Dif" + name, category.middle, {500, 120}, {});
    DifficultyController& difficulty = selector.addComponent<DifficultyController>();
    difficulty.controller = category;
    difficulty.msg = label(engine, "Msg" + name, selector, {0, 0}, "");
    difficulty.butoane = {
        button(engine, "Down" + name, selector, {-180, 0}, selector, onPanel(&ThreeStepSelector::DownDif))
            .object(),
        button(engine, "Up" + name, selector, {180, 0}, selector, onPanel(&ThreeStepSelector::UpDif))
            .object()};
    return row;
}

void modeSelector(Engine& engine, const ObjectRef& parent) {
    const ObjectRef selector = box(engine, "Mode", parent, {600, 100}, {0, -420});
    ModeController& mode = selector.addComponent<ModeController>();
    mode.msg = label(engine, "ModeMsg", selector, {0, 0}, "");
    mode.butoane = {
        button(engine, "ModeDown", selector, {-220, 0}, selector, onPanel(&ThreeStepSelector::DownDif))
            .object(),
        button(engine, "ModeUp", selector, {220, 0}, selector, onPanel(&ThreeStepSelector::UpDif)).object()};
}

Slider& slider(Engine& engine, std::string_view name, const ObjectRef& parent, float y, int32_t lowest,
               int32_t highest, float value) {
    Slider& made = box(engine, name, parent, {600, 60}, {0, y}).addComponent<Slider>();
    made.setRange(static_cast<float>(lowest), static_cast<float>(highest));
    made.setWholeNumbers(true);
    made.setValue(value);
    return made;
}

ObjectRef notice(Engine& engine, const ObjectRef& canvas) {
    const ObjectRef problem = box(engine, "Problem", canvas, {800, 400}, {});
    problem.setActive(false);
    problem.setScale({0, 0, 0});
    problem.addComponent<Image>();
    DiacriticeAlert& alert = problem.addComponent<DiacriticeAlert>();
    alert.msg = label(engine, "ProblemMsg", problem, {0, 100}, "");
    Button& close =
        button(engine, "ProblemClose", problem, {0, -100}, problem, onPanel(&DiacriticeAlert::Close));
    alert.btn = label(engine, "ProblemBtn", close.object(), {}, "");
    return problem;
}

void mainMenu(Engine& engine, const ShellScreenOptions& options) {
    const ObjectRef canvas = canvasOf(engine);
    settingsPanel(engine, canvas);
    soundObject(engine);  // the screen's own, which gives way to the one that came before

    const ObjectRef upper = box(engine, "Upper", canvas, {1080, 200}, {0, 860});
    upper.addComponent<Image>();
    const ObjectRef lower = engine.createObject("Lower", canvas);
    lower.setAnchors({0, 0}, {1, 1});
    lower.setOffsetMin({0, 0});
    lower.setOffsetMax(kLowerPanelOffsetMax);

    ChangeLayoutForWritten& written =
        engine.createObject("Layout", canvas).addComponent<ChangeLayoutForWritten>();
    DiacriticeOptions& captions = engine.createObject("Captions", canvas).addComponent<DiacriticeOptions>();

    float y = 700;
    for (const Category& category : Categories::all()) {
        const std::string_view key = category.key;
        const ObjectRef row = categoryRow(engine, lower, key, y);
        y -= 160;
        if (!category.writable) written.unwritable.push_back(row);
        if (key == CategoryKeys::fractii)
            captions.fractii = row.child("Caption" + std::string(key)).getComponent<Label>();
    }
    modeSelector(engine, lower);
    Slider& lives = slider(engine, "Lives", lower, -520, SceneLoader::kMinLives, SceneLoader::kMaxLives, 5);
    captions.msg = label(engine, "LivesCaption", lives.object(), {-400, 0}, "NUMAR VIETI:");
    written.nrAlegeri = box(engine, "NrAlegeri", lower, {800, 80}, {0, -600});
    Slider& answers = slider(engine, "Options", written.nrAlegeri, 0, SceneLoader::kMinAnswerButtons,
                             SceneLoader::kMaxAnswerButtons, 5);

    const ObjectRef problem = notice(engine, canvas);
    const ObjectRef fade = fadePanel(engine, canvas, options);
    SceneLoader& loader = *fade.getComponent<SceneLoader>();
    loader.problemPanel = problem;
    loader.upperPanel = upper;
    loader.lowerPanel = lower;
    loader.nrVieti = lives;
    loader.nrItemi = answers;
    button(engine, "Start", lower, {0, -700}, fade,
           [](ObjectRef bound) { bound.getComponent<SceneLoader>()->LoadFromScript(); });
    fade.bringToFront();
}

void plainScreen(Engine& engine, const ShellScreenOptions& options) {
    const ObjectRef canvas = canvasOf(engine);
    const ObjectRef fade = fadePanel(engine, canvas, options);
    button(engine, "Back", canvas, {-300, 0}, fade, loading("MainMenu"));
    button(engine, "Next", canvas, {300, 0}, fade, loading("Despre"));
    fade.bringToFront();
}

}  // namespace

void registerShellScreens(Engine& engine, ShellScreenOptions options) {
    engine.registerScreen("Alegere", [options](Engine& e) { activityChoice(e, options); });
    engine.registerScreen("MainMenu", [options](Engine& e) { mainMenu(e, options); });
    for (const char* name : {"intelege", "scrie", "vorbeste", "Despre"}) {
        engine.registerScreen(name, [options](Engine& e) { plainScreen(e, options); });
    }
}

void ShellTest::SetUp() {
    LoadingData::resetToInitialValues();
    registerShellScreens(fixture.engine());
}

void ShellTest::open(std::string_view name) {
    fixture.engine().loadScreen(name);
    fixture.advance(kTransitionSeconds);
}

void ShellTest::clickAndSettle(std::string_view name) {
    fixture.click(name);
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

int ShellTest::linesReading(std::string_view text) const {
    int count = 0;
    for (const std::string& line : fixture.logLines()) count += line == text ? 1 : 0;
    return count;
}

}  // namespace numerale
