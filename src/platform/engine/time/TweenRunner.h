#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/layout/Geometry.h"
#include "platform/engine/time/Easing.h"

namespace numerale {

// Scale and opacity tweens, each started by a component (its owner). A tween starts from the property's value
// when it is made, advances from the next frame on, and on its last frame sets the target and runs its
// completion action. A new tween of the same property of an object replaces the running one, which stops
// where it is without its completion; tweens of different properties run side by side. A tween whose target
// or owner is gone ends without its completion, so a completion never runs on a component that is gone.
class TweenRunner {
  public:
    using Completion = std::function<void()>;

    // `frame` is the engine's frame number: a tween made during a frame starts with the next one.
    explicit TweenRunner(const uint64_t& frame) : frame_(frame) {}

    void scale(const Component& owner, const ObjectRef& target, Vec3 to, float duration,
               Ease ease = Ease::Linear, Completion onComplete = {});
    void fade(const Component& owner, const ObjectRef& target, float to, float duration,
              Ease ease = Ease::Linear, Completion onComplete = {});
    bool isTweening(const ObjectRef& target) const;
    int32_t running() const;

    // One frame: `frame` is the frame's number, so that tweens made during it wait for the next one.
    void advance(float deltaSeconds, uint64_t frame);

  private:
    enum class Property { Scale, Opacity };
    struct Tween {
        ComponentRef<const Component> owner;
        ObjectRef target;
        Property property;
        Vec3 from;
        Vec3 to;
        float duration;
        float elapsed;
        Ease ease;
        Completion onComplete;
        uint64_t madeInFrame;
        bool ended;
    };

    void add(const Component& owner, const ObjectRef& target, Property property, Vec3 from, Vec3 to,
             float duration, Ease ease, Completion onComplete);
    static void apply(const Tween& tween, float progress);

    const uint64_t& frame_;
    std::vector<Tween> tweens_;
};

}  // namespace numerale
