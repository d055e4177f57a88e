#include "shell/SFXController.h"

#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Button.h"
#include "shell/SceneNames.h"

namespace numerale {

SFXController::~SFXController() {
    if (instance_ == this) instance_ = nullptr;
}

SFXController* SFXController::instance(const Engine& engine) {
    if (instance_ == nullptr || !instance_->alive() || &instance_->engine() != &engine) return nullptr;
    return instance_;
}

void SFXController::awake() {
    if (instance(engine()) != nullptr) {
        // A later screen's own sound object: gone before anything can use it.
        object().destroy();
        return;
    }
    instance_ = this;
    object().keepAliveAcrossLoads();
    if (AudioSource* click = object().getComponent<AudioSource>()) click->clip = clip;
    addClicksToCanvas();
}

void SFXController::onEnable() {
    subscription_ = engine().subscribeSceneLoaded(
        *this, [this](const std::string& scene) { OnLevelFinishedLoading(scene); });
}

void SFXController::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void SFXController::OnLevelFinishedLoading(const std::string& scene) {
    addClicksToCanvas();
    if (SceneNames::isActivity(scene)) {
        if (AudioSource* music = backgroundSource.get()) music->pause();
    } else {
        UpdateMusic();
    }
}

void SFXController::UpdateMusic() {
    AudioSource* music = backgroundSource.get();
    if (music != nullptr && !music->isPlaying()) music->play();
}

// Every button of the canvas, hidden ones and templates included, clicks: the click is bound as the
// screen's data binds a handler, so that it stays through the run-time handlers an activity replaces each
// turn and travels with every copy of a template. The first screen's canvas is met twice, when this object is
// created and when its screen is announced; its buttons click once all the same.
void SFXController::addClicksToCanvas() {
    const ObjectRef current = engine().find("Canvas");
    if (current == canvas) return;
    canvas = current;
    for (Button* button : canvas.componentsInChildren<Button>(true)) {
        button->onClick.bind(object(), [](ObjectRef sound) {
            if (AudioSource* source = sound.getComponent<AudioSource>()) source->play();
        });
    }
}

void SFXController::remapReferences(ReferenceRemap& remap) {
    remap(backgroundSource);
    remap(canvas);
}

}  // namespace numerale
