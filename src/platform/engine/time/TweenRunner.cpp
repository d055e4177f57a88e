/*
 * Moves the scale or opacity of objects from their present value to a given one over time. scale
 * and fade both go through add, which stores a tween, and advance adds the elapsed time, applies
 * the eased value and calls the completion at the end. Ended tweens are only marked until advance
 * has finished its loop, which keeps its indices valid when a completion adds or replaces tweens.
 */
#include "platform/engine/time/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace numerale {

void TweenRunner::scale(const Component& owner, const ObjectRef& target, Vec3 to, float duration, Ease ease,
                        Completion onComplete) {
    add(owner, target, Property::Scale, target.scale(), to, duration, ease, std::move(onComplete));
}

void TweenRunner::fade(const Component& owner, const ObjectRef& target, float to, float duration, Ease ease,
                       Completion onComplete) {
    // Opacity travels in x alone, so that both properties share one tween layout.
    add(owner, target, Property::Opacity, Vec3{target.opacity(), 0, 0}, Vec3{to, 0, 0}, duration, ease,
        std::move(onComplete));
}

void TweenRunner::add(const Component& owner, const ObjectRef& target, Property property, Vec3 from, Vec3 to,
                      float duration, Ease ease, Completion onComplete) {
    if (!target.alive() || !owner.alive()) return;
    for (Tween& tween : tweens_) {
        // The newer tween takes over from the value reached so far; the replaced one's completion
        // is not called.
        if (tween.target == target && tween.property == property) tween.ended = true;
    }
    tweens_.push_back(
        {owner, target, property, from, to, duration, 0.0f, ease, std::move(onComplete), frame_, false});
}

bool TweenRunner::isTweening(const ObjectRef& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& tween) { return !tween.ended && tween.target == target; });
}

int32_t TweenRunner::running() const {
    return static_cast<int32_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& tween) { return !tween.ended; }));
}

void TweenRunner::advance(float deltaSeconds, uint64_t frame) {
    // By index: a completion may start tweens, which are appended and wait for the next frame.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = tweens_[i];  // a reference only until the completion, which may append
        if (tween.ended || tween.madeInFrame >= frame) continue;
        // A tween that loses its target or owner ends without its completion.
        if (!tween.target.alive() || !tween.owner) {
            tween.ended = true;
            continue;
        }
        tween.elapsed += deltaSeconds;
        // A duration of 0 or less finishes on the first advance without dividing by it; 0.52 s
        // elapsed of 0.5 s is held at 1.
        const float progress = tween.duration > 0.0f ? std::min(1.0f, tween.elapsed / tween.duration) : 1.0f;
        apply(tween, progress);
        if (progress < 1.0f) continue;
        tween.ended = true;
        // Moved out first, because a tween added by the completion can reallocate the list and
        // destroy the function while it runs.
        Completion onComplete = std::move(tween.onComplete);
        if (onComplete) onComplete();
    }
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& tween) { return tween.ended; }),
        tweens_.end());
}

void TweenRunner::apply(const Tween& tween, float progress) {
    const float eased = progress >= 1.0f ? 1.0f : Easing::apply(tween.ease, progress);
    // The eased value may pass 1 with the Back curves: from 1 to 3, 0.75 gives 2.5 and 1.1 gives
    // 3.2, beyond the target.
    auto lerp = [eased](float from, float to) { return from + (to - from) * eased; };
    if (tween.property == Property::Scale) {
        tween.target.setScale(
            {lerp(tween.from.x, tween.to.x), lerp(tween.from.y, tween.to.y), lerp(tween.from.z, tween.to.z)});
    } else {
        tween.target.setOpacity(lerp(tween.from.x, tween.to.x));
    }
}

}  // namespace numerale
