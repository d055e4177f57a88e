#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Slider.h"

namespace numerale {

// One per screen, on its fade panel (a full-screen overlay drawn above everything else): covers the screen
// before a load, uncovers the new one after it, enters the set-up screen for an activity and starts a level
// from it. The panel takes every touch while it covers the screen, whatever its look, so that nothing
// changes on a screen that is being left.
class SceneLoader : public ComponentOf<SceneLoader> {
  public:
    // The sliders' ranges. At least one life, so that a loss can end the level; from two answer buttons,
    // and at most as many as the smallest category (Roman numerals at Easy, nine items) has distinct
    // answers for besides the right one.
    static constexpr int32_t kMinLives = 1;
    static constexpr int32_t kMaxLives = 10;
    static constexpr int32_t kMinAnswerButtons = 2;
    static constexpr int32_t kMaxAnswerButtons = 8;

    static constexpr Vec3 kCoveringScale{1.25f, 1.25f, 1.0f};
    static constexpr Vec3 kUncoveringScale{1.25f, 1.25f, 0.0f};
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kNoticeGrowSeconds = 0.4f;
    // The lower panel's top edge on the set-up screen of the speaking activity, which has no upper panel.
    static constexpr float kSpokenLowerPanelTop = -130.0f;

    float animTime = 0.3f;
    // Set-up screen only.
    ObjectRef problemPanel;
    ObjectRef upperPanel;
    ObjectRef speakingHint;  // shown in the upper panel's place
    ObjectRef lowerPanel;
    ComponentRef<Slider> nrVieti;
    ComponentRef<Slider> nrItemi;

    void Load(const std::string& scene);
    void LoadAndSet(const std::string& scene);
    void LoadFromScript();
    void FadeIn(const ObjectRef& obj, std::function<void()> action);
    void FadeOut(const ObjectRef& obj, std::function<void()> action);
    void OnLevelFinishedLoading(const std::string& scene);

    void onEnable() override;
    void onDisable() override;
    PointerRole pointerRole() const override { return PointerRole::Blocks; }
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void coverAndLoad(const std::string& scene);
    void showProblem();
    void prepareMainMenu();

    SceneLoadedSubscription subscription_;
};

}  // namespace numerale
