#pragma once

namespace numerale {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How far along the free space an aligned thing sits: 0 at the left or top, 1 at the right or bottom.
constexpr float alignmentFraction(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left     ? 0.0f
           : alignment == HorizontalAlignment::Centre ? 0.5f
                                                      : 1.0f;
}
constexpr float alignmentFraction(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0.0f : alignment == VerticalAlignment::Middle ? 0.5f : 1.0f;
}

}  // namespace numerale
