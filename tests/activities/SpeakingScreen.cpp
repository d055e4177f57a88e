#include "activities/SpeakingScreen.h"

#include "activities/SpeechButton.h"
#include "content/ItemBuilders.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "progress/LevelFinisher.h"
#include "progress/ToggleController.h"
#include "support/ActivityScreen.h"

namespace numerale {
namespace {

// The summary: its three labels and a row template with a title.
LevelFinisher& addSummary(Engine& engine, const ObjectRef& canvas, ObjectRef& stats) {
    LevelFinisher& finisher = addSummaryPanel(engine, canvas);
    stats = finisher.stats;
    const ObjectRef row = engine.createObject("Row", canvas);
    row.setActive(false);
    row.addComponent<ToggleController>().title = addLabel(engine, row, "RowTitle", "");
    finisher.templates = {row, row};
    return finisher;
}

}  // namespace

void SpeakingScreen::SetUp() {
    LoadingData::resetToInitialValues();
    LoadingData::categorii.add("Numere", Categorie(0, 0));
    LoadingData::nrItemi = 7;  // left over from an earlier level
}

void SpeakingScreen::open() {
    fixture.show("vorbeste", [this](Engine& engine) { build(engine); });
    fixture.step();
}

void SpeakingScreen::build(Engine& engine) {
    const ObjectRef canvas = engine.createObject("Canvas");
    canvas.setLayout(RectLayout::stretched());
    NrGenerator& generator = engine.createObject("Generator", canvas).addComponent<NrGenerator>();

    title = engine.createObject("Title", canvas);
    title.setScale({0, 0, 0});
    Label& titleLabel = title.addComponent<Label>();
    Label& results = addLabel(engine, canvas, "Results", "");
    hintPanel = engine.createObject("HintPanel", canvas);
    hintPanel.setScale({0, 0, 0});
    addLabel(engine, hintPanel, "HintText", "");
    AudioSource& source = engine.createObject("Feedback", canvas).addComponent<AudioSource>();

    speechButton = engine.createObject("SpeechButton", canvas);
    speechButton.setLayout(RectLayout::centred({300, 300}, {0, -600}));
    halo = engine.createObject("Halo", speechButton);
    SpeechButton& button = speechButton.addComponent<SpeechButton>();
    button.effect = halo;
    rightMark = engine.createObject("RightMark", canvas);
    wrongMark = engine.createObject("WrongMark", canvas);
    LevelFinisher& finisher = addSummary(engine, canvas, stats);

    AndroidBridge& controller = engine.createObject("Controller", canvas).addComponent<AndroidBridge>();
    controller.title = titleLabel;
    controller.resultsTxt = results;
    controller.hintPanel = hintPanel;
    controller.Source = source;
    controller.correctSounds = {{"bravo", kClipSeconds}, {"excelent", kClipSeconds}};
    controller.errorSounds = {{"gresit", kClipSeconds}};
    controller.generator = generator;
    controller.speechButton = speechButton;
    controller.rightMark = rightMark;
    controller.wrongMark = wrongMark;
    controller.finisher = finisher;
    button.sample = controller;
}

AndroidBridge& SpeakingScreen::bridge() {
    return *fixture.object("AndroidBridge").getComponent<AndroidBridge>();
}

void SpeakingScreen::answerIs(int32_t n) {
    bridge().turn.answer = ItemBuilders::wholeNumberItem(n, Dificultate::Easy);
}

void SpeakingScreen::listen() {
    fixture.press("SpeechButton");
    hostCalls();
}

void SpeakingScreen::send(const std::string& method, const std::string& text) {
    fixture.engine().deliverHostMessage("AndroidBridge", method, text);
    fixture.step();
}

const Categorie& SpeakingScreen::numere() const { return *LoadingData::categorii.find("Numere"); }

std::vector<std::string> SpeakingScreen::hostCalls() {
    fixture.host().runPostedTasks();
    std::vector<std::string> called = fixture.host().calledMethods();
    fixture.host().clear();
    return called;
}

std::vector<std::string> SpeakingScreen::clipsPlayed() {
    std::vector<std::string> played;
    for (const HeadlessAudioOutput::Call& made : fixture.audio().calls()) {
        if (made.what == "play") played.push_back(made.clip);
    }
    return played;
}

std::vector<std::string> SpeakingScreen::errorLines() { return fixture.engine().log().errorLines(); }

}  // namespace numerale
