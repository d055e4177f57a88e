#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Practice.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Slider.h"

namespace numerale {

// One per screen, on its fade panel (a full-screen overlay drawn above everything else): covers the screen
// before a load, uncovers the new one after it, enters the set-up screen for an activity and starts a level
// from it. The panel takes every touch while it covers the screen, whatever its look, so that nothing
// changes on a screen that is being left. The set-up screen opens with the categories it had when it was
// last left (the practice's `setUpCategories`), with scores of 0, and for the speaking activity without the
// rows of what it has not: lives and answer buttons.
class ScreenLoader : public ComponentOf<ScreenLoader> {
  public:
    explicit ScreenLoader(Practice& practice) : practice_(&practice) {}

    // The sliders' ranges. At least one life, so that a loss can end the level; from two answer buttons,
    // and at most as many as the smallest category (Roman numerals at Easy, nine items) has distinct
    // answers for besides the right one.
    static constexpr int32_t kMinLives = 1;
    static constexpr int32_t kMaxLives = 10;
    static constexpr int32_t kMinAnswerButtons = 2;
    static constexpr int32_t kMaxAnswerButtons = 8;
    // The lengths a level may be given, in exercises, in the order of the slider's places.
    static constexpr std::array<int32_t, 9> kLevelLengths{5, 10, 15, 20, 25, 30, 40, 50, kWithoutEnd};

    static constexpr Vec3 kCoveringScale{1.25f, 1.25f, 1.0f};
    static constexpr Vec3 kUncoveringScale{1.25f, 1.25f, 0.0f};
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kNoticeGrowSeconds = 0.4f;

    float fadeSeconds = 0.3f;
    // Set-up screen only.
    ObjectRef noCategoryNotice;
    std::vector<ObjectRef> unspokenRows;  // hidden for the speaking activity
    ComponentRef<Slider> livesSlider;
    ComponentRef<Slider> answerButtonsSlider;
    ComponentRef<Slider> lengthSlider;  // the place of the level's length in kLevelLengths

    // The length at a place of the slider (within the places), and the place of a length (the nearest
    // shorter one for a length not listed).
    static int32_t levelLengthAt(int32_t place);
    // The activity of a level kept on the device in the middle, which the practice's `resumed` then holds
    // for its screen to take up; none when no level is kept.
    static std::optional<std::string> resumeKeptLevel(Engine& engine, Practice& practice);
    static int32_t placeOfLevelLength(int32_t length);
    // The categories the set-up screen opens with: the remembered ones of `practice` that the activity to
    // start asks, in their order, or whole numbers alone when none is.
    static std::vector<std::string> openingCategories(const Practice& practice);

    void load(const std::string& scene);
    void openSetUpFor(const std::string& scene);
    void startLevel();
    void cover(const ObjectRef& obj, std::function<void()> action);
    void uncover(const ObjectRef& obj, std::function<void()> action);
    void onScreenLoaded(const std::string& scene);

    void onEnable() override;
    void onDisable() override;
    PointerRole pointerRole() const override { return PointerRole::Blocks; }
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void coverAndLoad(const std::string& scene);
    void showNoCategoryNotice();
    void prepareSetUp();

    SceneLoadedSubscription subscription_;
    Practice* practice_;
};

}  // namespace numerale
