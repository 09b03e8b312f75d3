#pragma once

#include <cmath>
#include <numbers>

namespace sl {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// A 2D affine transform (x' = a·x + c·y + tx, y' = b·x + d·y + ty) that also carries depth: z adds up
// along the tree. Nodes rotate about the screen's axis only, so this is the whole of their placement.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0, tz = 0;

    // Translate · rotate (degrees, counter-clockwise) · scale.
    static Affine of(Vec3 position, Vec2 scale, float degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
                position.x,       position.y,     position.z};
    }

    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx,
                b * inner.tx + d * inner.ty + ty,
                tz + inner.tz};
    }

    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }

    // The inverse, or the identity when the transform collapses the plane (a scale of 0).
    Affine inverse() const {
        const float det = a * d - b * c;
        if (det == 0.0f)
            return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
};

} // namespace sl
