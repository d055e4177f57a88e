#pragma once

#include <cmath>
#include <cstdint>

namespace numerale {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component.
    friend Vec2 scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vec3& a, const Vec3& b) = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color& p, const Color& q) = default;
};

// An axis-aligned rectangle: (x, y) is its corner of smallest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// A 2-D affine map in the CSS convention: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float e = 0.0f;
    float f = 0.0f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    // This map after `inner`: p -> this(inner(p)).
    Affine then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }

    float determinant() const { return a * d - b * c; }

    // The inverse map; a singular map (scaled to zero) has none, and gives the zero map.
    Affine inverse() const {
        const float det = determinant();
        if (det == 0.0f || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }

    static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise by `degrees` in a y-up frame. In double precision, rounded to float, so that the C
    // libraries of both builds give the same map.
    static Affine rotation(float degrees) {
        const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    friend bool operator==(const Affine& p, const Affine& q) = default;
};

}  // namespace numerale
