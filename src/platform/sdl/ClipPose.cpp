/*
 * Turns a clip name and a progress into a pose by formula, with no state kept between calls. The
 * part of the name after the last slash is looked up in a fixed table of looks, and the look picks
 * the curves for scale, rotation, lift and fade. Fields a look does not set keep the neutral
 * values of a fresh pose.
 */
#include "platform/sdl/ClipPose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Look { None, Land, Shake, Pulse, Pop, Vanish, Breathe, Walk, Droop };

struct Named {
    std::string_view name;
    Look look;
};

// Clip names as the clip table has them, by the look they share.
constexpr std::array kLooks{
    Named{"land", Look::Land},
    Named{"highShake", Look::Shake},
    Named{"fouronShake", Look::Shake},
    Named{"shake", Look::Shake},
    Named{"hit", Look::Shake},
    Named{"heartBreak", Look::Shake},
    Named{"hint", Look::Pulse},
    Named{"ready", Look::Pulse},
    Named{"press", Look::Pulse},
    Named{"select", Look::Pulse},
    Named{"star", Look::Pulse},
    Named{"burst", Look::Pop},
    Named{"open", Look::Pop},
    Named{"show", Look::Pop},
    Named{"show1", Look::Pop},
    Named{"show2", Look::Pop},
    Named{"add", Look::Pop},
    Named{"unlock", Look::Pop},
    Named{"exit", Look::Pop},
    Named{"remove", Look::Vanish},
    Named{"close", Look::Vanish},
    Named{"hide", Look::Vanish},
    Named{"leave", Look::Vanish},
    Named{"enter", Look::Vanish},
    Named{"idle", Look::Breathe},
    Named{"continue", Look::Breathe},
    Named{"happy", Look::Breathe},
    Named{"walk", Look::Walk},
    Named{"role_girl_dance", Look::Walk},
    Named{"finger", Look::Walk},
    Named{"lose", Look::Droop},
};

Look lookOf(std::string_view clip) {
    // "Boss/land" is looked up as "land", and a name without a slash is looked up whole. The match
    // is exact, including case.
    const auto slash = clip.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? clip : clip.substr(slash + 1);
    for (const Named& named : kLooks)
        if (named.name == name)
            return named.look;
    return Look::None;
}

// Overshoots a little before settling at 1, like a pop.
float backOut(float t) {
    constexpr float s = 1.70158f;
    const float u = t - 1;
    // At t = 0, u is -1 and the sum is 1 + (-(s + 1) + s) = 0; at t = 1, u is 0 and the result is
    // 1.
    return 1 + u * u * ((s + 1) * u + s);
}

} // namespace

ClipPose ClipPose::of(std::string_view clip, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    ClipPose pose;
    switch (lookOf(clip)) {
    case Look::None:
        break;
    case Look::Land: {
        // Zero at both ends, so the node starts and finishes at rest. At t = 0.5 it is 0.5: 1.06
        // wide, 0.91 high, lowered by 0.045.
        const float squash = std::sin(kPi * t) * (1 - t);
        pose.scale = {1 + 0.12f * squash, 1 - 0.18f * squash};
        pose.lift = -0.09f * squash;
        break;
    }
    case Look::Shake:
        // Three full swings that fade out linearly; at t = 1/12 the angle is 12 * 11/12 = 11
        // degrees.
        pose.rotation = 12 * std::sin(6 * kPi * t) * (1 - t);
        break;
    case Look::Pulse: {
        const float grow = 1 + 0.12f * std::sin(kPi * t);
        pose.scale = {grow, grow};
        break;
    }
    case Look::Pop: {
        // Grows from half size, runs slightly past full size and settles at 1, while the fade-in
        // is over by t = 0.25.
        const float grow = 0.5f + 0.5f * backOut(t);
        pose.scale = {grow, grow};
        pose.alpha = std::min(1.0f, t * 4);
        break;
    }
    case Look::Vanish: {
        const float shrink = 1 - 0.8f * t;
        pose.scale = {shrink, shrink};
        pose.alpha = 1 - t;
        break;
    }
    case Look::Breathe: {
        // One whole sine period per clip, so a looping clip joins its start without a jump.
        const float breath = 0.03f * std::sin(2 * kPi * t);
        pose.scale = {1 - breath / 2, 1 + breath};
        break;
    }
    case Look::Walk:
        // The absolute value gives two hops per clip, one for each side the node leans to.
        pose.lift = 0.04f * std::abs(std::sin(2 * kPi * t));
        pose.rotation = 4 * std::sin(2 * kPi * t);
        break;
    case Look::Droop: {
        // Sinks and slumps in the first half, then sways its head slowly from side to side.
        const float sag = std::min(1.0f, t * 2);
        pose.scale = {1 + 0.05f * sag, 1 - 0.12f * sag};
        pose.lift = -0.06f * sag;
        pose.rotation = 6 * std::sin(2 * kPi * t) * sag;
        break;
    }
    }
    return pose;
}

} // namespace sl
