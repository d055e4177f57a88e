/*
 * Builds the speaking screen in the fixture's engine and gives tests short ways to act as learner
 * and host. SetUp() fills the practice, open() shows the screen through build(), which stores the
 * object handles, and one frame then starts the components. The handles and bridge() are of use
 * only after open(); a second open() points the handles at the new screen.
 */
#include "activities/SpeakingScreen.h"

#include "activities/SpeechButton.h"
#include "content/ItemBuilders.h"
#include "screens/ScreenParts.h"
#include "screens/SpeakScreen.h"

namespace numerale {

void SpeakingScreen::SetUp() {
    practice.scores.add("Numere", CategoryScore(0, 0));
    practice.itemsPresented = 7;  // left over from an earlier level
}

void SpeakingScreen::open() {
    fixture.show("vorbeste", [this](Engine& engine) { build(engine); });
    fixture.step();
}

void SpeakingScreen::build(Engine& engine) {
    const ObjectRef canvas = parts::addCanvas(engine);
    SpeakingActivity& controller =
        parts::addSpeakingParts({&practice, canvas, &parts::addGenerator(canvas, practice), nullptr});
    // Clips of one length, so that the waits that follow them read plainly.
    controller.correctSounds = {{"bravo", kClipSeconds}, {"excelent", kClipSeconds}};
    controller.errorSounds = {{"gresit", kClipSeconds}};
    title = controller.title->object();
    hintPanel = controller.hintPanel;
    speechButton = controller.speechButton->object();
    halo = controller.speechButton->halo;
    stats = controller.summary->panel;
    rightMark = controller.rightMark;
    wrongMark = controller.wrongMark;
}

SpeakingActivity& SpeakingScreen::bridge() {
    // Found by name at each call, and the object takes this name only when it starts, so the first
    // frame in open() must have run.
    return *fixture.object("SpeakingActivity").getComponent<SpeakingActivity>();
}

void SpeakingScreen::answerIs(int32_t n) {
    bridge().turn.item = ItemBuilders::wholeNumberItem(n, Difficulty::Easy);
}

void SpeakingScreen::listen() {
    fixture.press("SpeechButton");
    // Empties the record, so that the next hostCalls() returns only what follows the press.
    hostCalls();
}

void SpeakingScreen::send(const std::string& method, const std::string& text) {
    fixture.engine().deliverHostMessage("SpeakingActivity", method, text);
    fixture.step();
}

const CategoryScore& SpeakingScreen::numere() const { return *practice.scores.find("Numere"); }

std::vector<std::string> SpeakingScreen::hostCalls() {
    // Posted calls reach the record only when they run, so this comes before the copy; the clear
    // comes after it.
    fixture.host().runPostedTasks();
    std::vector<std::string> called = fixture.host().calledMethods();
    fixture.host().clear();
    return called;
}

std::vector<std::string> SpeakingScreen::clipsPlayed() {
    std::vector<std::string> played;
    // The audio record is not cleared here, so the list covers the whole test, unlike that of
    // hostCalls().
    for (const HeadlessAudioOutput::Call& made : fixture.audio().calls()) {
        if (made.what == "play") played.push_back(made.clip);
    }
    return played;
}

std::vector<std::string> SpeakingScreen::errorLines() { return fixture.engine().log().errorLines(); }

}  // namespace numerale
