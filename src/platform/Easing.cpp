/*
 * Computes the curves that shape a tween's progress and the swing of a punch. Both functions
 * depend only on their arguments and accept progress outside 0 to 1, treating it as the nearer
 * end.
 */
#include "platform/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sl {

namespace {

// Four parabolas of the same steepness, the later ones raised so that they meet at height 1. At t
// = 0.5 the second applies: 7.5625 × 0.0455² + 0.75 is about 0.766.
double outBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

} // namespace

double ease(Ease curve, double t) {
    using std::numbers::pi;
    // Exact ends, so a finished tween lands on its target whatever rounding the curve has.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::OutBounce:
        return outBounce(t);
    }
    return t;
}

double punch(double t, int vibrato, double elasticity) {
    t = std::clamp(t, 0.0, 1.0);
    const int halfWaves = std::max(1, vibrato);
    // A vibrato of 0 still gives one half-wave. With vibrato 4 and elasticity 0.5, t = 0.375 is a
    // trough: -1 becomes -0.5, then fades by 0.625 to -0.3125.
    double swing = std::sin(std::numbers::pi * halfWaves * t);
    if (swing < 0)
        swing *= std::clamp(elasticity, 0.0, 1.0);
    return swing * (1 - t);
}

} // namespace sl
