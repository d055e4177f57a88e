#include "shell/SoundController.h"

#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Button.h"
#include "shell/ScreenNames.h"

namespace numerale {

SoundController::~SoundController() {
    if (instance_ == this) instance_ = nullptr;
}

SoundController* SoundController::instance(const Engine& engine) {
    if (instance_ == nullptr || !instance_->alive() || &instance_->engine() != &engine) return nullptr;
    return instance_;
}

void SoundController::awake() {
    if (instance(engine()) != nullptr) {
        // A later screen's own sound object: gone before anything can use it.
        object().destroy();
        return;
    }
    instance_ = this;
    object().keepAliveAcrossLoads();
    if (AudioSource* click = object().getComponent<AudioSource>()) click->clip = clickClip;
    addClicksToCanvas();
}

void SoundController::onEnable() {
    subscription_ =
        engine().subscribeSceneLoaded(*this, [this](const std::string& scene) { onScreenLoaded(scene); });
}

void SoundController::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void SoundController::onScreenLoaded(const std::string& scene) {
    addClicksToCanvas();
    if (ScreenNames::isActivity(scene)) {
        if (AudioSource* playing = music.get()) playing->pause();
    } else {
        playMusic();
    }
}

void SoundController::playMusic() {
    AudioSource* background = music.get();
    if (background != nullptr && !background->isPlaying()) background->play();
}

// Every button of the canvas, hidden ones and templates included, clicks: the click is bound as the
// screen's data binds a handler, so that it stays through the run-time handlers an activity replaces each
// turn and travels with every copy of a template. The first screen's canvas is met twice, when this object is
// created and when its screen is announced; its buttons click once all the same.
void SoundController::addClicksToCanvas() {
    const ObjectRef current = engine().find("Canvas");
    if (current == canvas) return;
    canvas = current;
    for (Button* button : canvas.componentsInChildren<Button>(true)) {
        button->onClick.bind(object(), [](ObjectRef sound) {
            if (AudioSource* source = sound.getComponent<AudioSource>()) source->play();
        });
    }
}

void SoundController::remapReferences(ReferenceRemap& remap) {
    remap(music);
    remap(canvas);
}

}  // namespace numerale
