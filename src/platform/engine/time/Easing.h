#pragma once

namespace numerale {

// The tween curves: how far an animation has come (the eased progress) at a point t of its time, with the
// usual Penner curves. "In" curves start slowly, "Out" curves end slowly, "InOut" curves do both; Back curves
// overshoot and Bounce curves bounce off their end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce
};

class Easing {
  public:
    // How far the Back curves pull back before they start (or overshoot before they stop): about 10%.
    static constexpr float kBackOvershoot = 1.70158f;

    // The eased progress at t, with t clamped to [0, 1]: exactly 0 at the start and 1 at the end. A NaN t
    // counts as the start, so a broken time value leaves the animation where it began.
    static float apply(Ease ease, float t);
};

}  // namespace numerale
