/*
 * Checks the easing curves as pure functions from progress to eased progress. One test holds for
 * all the listed curves and pins their ends and their treatment of input outside 0 to 1; a table
 * pins inner points, and two more tests look at the shape of the bounce and the pull back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/time/Easing.h"

namespace numerale {
namespace {

// Written out by hand, so a curve added to the enumeration is covered here only once it is added
// to this list too.
constexpr Ease kEveryEase[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                               Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                               Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                               Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    const float infinity = std::numeric_limits<float>::infinity();
    for (Ease ease : kEveryEase) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Easing::apply(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::apply(ease, 1.0f), 1.0f);
        // Progress beyond either end is held at that end, infinities included. NaN has no side to
        // be held at, as it compares false with everything, and is expected to count as 0.
        EXPECT_EQ(Easing::apply(ease, -0.25f), 0.0f);
        EXPECT_EQ(Easing::apply(ease, -infinity), 0.0f);
        EXPECT_EQ(Easing::apply(ease, 1.5f), 1.0f);
        EXPECT_EQ(Easing::apply(ease, infinity), 1.0f);
        EXPECT_EQ(Easing::apply(ease, std::nanf("")), 0.0f);
    }
}

struct EasingCase {
    Ease ease;
    float t;
    float expected;
};

void PrintTo(const EasingCase& easeCase, std::ostream* os) {
    *os << "ease " << static_cast<int>(easeCase.ease) << " at " << easeCase.t;
}

class EasingCurves : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingCurves, FollowTheirEquations) {
    EXPECT_NEAR(Easing::apply(GetParam().ease, GetParam().t), GetParam().expected, 1e-6f);
}

// The halves of InOutQuad mirror each other: at 0.25 it is 0.5 * 0.5 / 2 = 0.125, at 0.75 it is 1
// - 0.125 = 0.875. InBounce is OutBounce turned round: at 0.05 it gives 1 - 0.98453125 =
// 0.01546875. InOutBack is no half-size InBack, as half of -0.0877 would be -0.0438, not -0.0997.
INSTANTIATE_TEST_SUITE_P(
    Points, EasingCurves,
    ::testing::Values(
        EasingCase{Ease::Linear, 0.5f, 0.5f}, EasingCase{Ease::Linear, 0.3f, 0.3f},
        EasingCase{Ease::InQuad, 0.5f, 0.25f}, EasingCase{Ease::OutQuad, 0.5f, 0.75f},
        EasingCase{Ease::InOutQuad, 0.5f, 0.5f}, EasingCase{Ease::InOutQuad, 0.25f, 0.125f},
        EasingCase{Ease::InOutQuad, 0.75f, 0.875f}, EasingCase{Ease::InCubic, 0.5f, 0.125f},
        EasingCase{Ease::OutCubic, 0.5f, 0.875f}, EasingCase{Ease::InOutCubic, 0.5f, 0.5f},
        EasingCase{Ease::InOutCubic, 0.25f, 0.0625f}, EasingCase{Ease::InOutCubic, 0.75f, 0.9375f},
        EasingCase{Ease::InSine, 0.5f, 0.29289322f}, EasingCase{Ease::OutSine, 0.5f, 0.70710678f},
        EasingCase{Ease::InOutSine, 0.5f, 0.5f}, EasingCase{Ease::InOutSine, 0.25f, 0.14644661f},
        EasingCase{Ease::InBack, 0.5f, -0.0876975f}, EasingCase{Ease::OutBack, 0.5f, 1.0876975f},
        EasingCase{Ease::InOutBack, 0.5f, 0.5f}, EasingCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EasingCase{Ease::InOutBack, 0.75f, 1.0996818f}, EasingCase{Ease::OutBounce, 0.5f, 0.765625f},
        EasingCase{Ease::OutBounce, 0.2f, 0.3025f}, EasingCase{Ease::OutBounce, 0.8f, 0.94f},
        EasingCase{Ease::OutBounce, 0.95f, 0.98453125f}, EasingCase{Ease::InBounce, 0.5f, 0.234375f},
        EasingCase{Ease::InBounce, 0.05f, 0.01546875f}, EasingCase{Ease::InOutBounce, 0.5f, 0.5f},
        EasingCase{Ease::InOutBounce, 0.25f, 0.1171875f}, EasingCase{Ease::InOutBounce, 0.75f, 0.8828125f}));

TEST(Easing, TheBouncesTouchTheEndBetweenTheirArcs) {
    // The arcs of OutBounce meet at these points, where the value is back at 1. The divisions
    // round, hence the tolerance.
    for (float touch : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f}) {
        EXPECT_NEAR(Easing::apply(Ease::OutBounce, touch), 1.0f, 1e-6f) << touch;
    }
}

TEST(Easing, InBackPullsBackAboutATenth) {
    float lowest = 0.0f;
    // Searches 999 inner points for the minimum instead of solving for it. `lowest` starts at 0,
    // so a curve that never dips would fail.
    for (int step = 1; step < 1000; ++step) {
        lowest = std::min(lowest, Easing::apply(Ease::InBack, static_cast<float>(step) / 1000.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace numerale
