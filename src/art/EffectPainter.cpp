/*
 * Draws one frame of a named effect from its progress t. A single table maps each name to a
 * drawing function; names() lists its keys and draw() searches it, sizes a canvas by name and runs
 * the function on it. No state passes from frame to frame: everything is computed from t, and
 * scattered particles come from generators reseeded with fixed numbers. Looping effects therefore
 * need motion that looks the same at t = 0 and t = 1.
 */
#include "art/EffectPainter.h"

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>
#include <functional>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// Rises quickly, then fades: the brightness curve of most effects.
float flash(float t) {
    // Both branches meet at 1 when t = 0.2, and the curve is 0 at either end: t = 0.1 and t = 0.6
    // both give 0.5. Outside 0..1 it would go negative, so it relies on the clamp in
    // EffectPainter::draw.
    return t < 0.2f ? t / 0.2f : 1.0f - (t - 0.2f) / 0.8f;
}

Color glowColour() {
    return Color::hex(0xFFF2A8);
}

void beam(Canvas& canvas, bool horizontal, float t) {
    Vec2 c = canvas.centre();
    float len =
        horizontal ? static_cast<float>(canvas.width()) * 0.5f : static_cast<float>(canvas.height()) * 0.5f;
    // The beam grows from the centre both ways and reaches the canvas edges at t = 1/3; after that
    // only thickness and opacity change. On a 384 wide canvas, t = 0.25 gives a reach of 144 out
    // of 192.
    float reach = len * std::min(1.0f, t * 3.0f);
    float thick = 10.0f + 26.0f * flash(t);
    Vec2 dir = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    Capsule core{c - dir * reach, c + dir * reach, thick * 0.35f};
    // The wide blue glow goes down first so that the thin white core, 0.35 of its thickness, stays
    // visible on top.
    canvas.fill(Capsule{core.a, core.b, thick}, Color::hex(0x8AD8FF).withAlpha(0.6f * flash(t)),
                thick * 0.8f);
    canvas.fill(core, colors::white.withAlpha(flash(t)), 2.0f);
}

void starBurst(Canvas& canvas, float t, int count, float maxR, std::uint32_t seed, bool coloured) {
    Vec2 c = canvas.centre();
    // Reseeding on each call gives star i the same angle, speed and size factor in every frame, so
    // it appears to fly along one line. The number and order of the draws in the loop must not
    // depend on t, or stars would jump between frames.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float a = rng.next() * 2.0f * kPi;
        float speed = rng.range(0.5f, 1.0f);
        // Eases out: at t = 0.5 a star has already covered 0.75 of its distance, and it slows to a
        // stop at t = 1.
        float d = maxR * speed * (1.0f - (1.0f - t) * (1.0f - t));
        Vec2 at = polar(c, d, a);
        float size = maxR * 0.12f * (1.0f - t * 0.7f) * rng.range(0.6f, 1.2f);
        // Cycles through candy colours 1..6, so star 6 has the same colour as star 0.
        Color col = coloured ? Palette::candy(i % 6 + 1).light : glowColour();
        canvas.fill(Polygon::star(5, at, size, size * 0.45f, a + t * 4.0f), col.withAlpha(1.0f - t), 1.0f);
    }
}

const std::vector<std::pair<std::string_view, std::function<void(Canvas&, float)>>>& effects() {
    using Draw = std::function<void(Canvas&, float)>;
    // Built on the first call and kept for the whole run. The keys are views of string literals,
    // so they stay valid, and the table order is the order names() reports. A new effect needs an
    // entry here, plus one in sizeOf unless 96 × 96 suits it.
    static const std::vector<std::pair<std::string_view, Draw>> table{
        {"sparkle",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             for (int k = 0; k < 4; ++k) {
                 // Each star runs a quarter cycle ahead of the one before: at t = 0.9, star 1 has
                 // phase 0.15. The radius follows half a sine wave and is 0 at phase 0 and 1, so
                 // the wrap happens while the star has no size.
                 float phase = std::fmod(t + static_cast<float>(k) * 0.25f, 1.0f);
                 Vec2 at = polar(c, 26.0f, static_cast<float>(k) * kPi / 2.0f + 0.6f);
                 float r = 16.0f * std::sin(phase * kPi);
                 cv.fill(Polygon::star(4, at, r, r * 0.25f, 0.0f), colors::white.withAlpha(0.95f));
             }
         }},
        {"burst",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Circle{c, 20.0f + 30.0f * t}, colors::white.withAlpha(0.8f * (1.0f - t)), 8.0f);
             for (int k = 0; k < 8; ++k) {
                 // The dots end 58 from the centre, inside the 128 canvas's half size of 64, and
                 // the + 1 below keeps their radius from reaching 0.
                 Vec2 at = polar(c, 12.0f + 46.0f * t, static_cast<float>(k) * kPi / 4.0f);
                 cv.fill(Circle{at, 7.0f * (1.0f - t) + 1.0f}, glowColour().withAlpha(1.0f - t));
             }
         }},
        {"ring",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // The radius ends at 90, just inside the 96 half size that sizeOf gives this effect,
             // so changing either number affects the other.
             float r = 20.0f + 70.0f * t;
             cv.fill(Stroke<Circle>{Circle{c, r}, 18.0f * (1.0f - t) + 2.0f},
                     glowColour().withAlpha(1.0f - t), 4.0f);
         }},
        {"beam_h", [](Canvas& cv, float t) { beam(cv, true, t); }},
        {"beam_v", [](Canvas& cv, float t) { beam(cv, false, t); }},
        {"ray",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             float reach = 140.0f * std::min(1.0f, t * 3.0f), thick = 8.0f + 18.0f * flash(t);
             // The two signs give the two diagonals. Each capsule runs both ways from the centre,
             // so two of them make four arms.
             for (float k : {1.0f, -1.0f}) {
                 Vec2 d = normalized(Vec2{1.0f, k});
                 cv.fill(Capsule{c - d * reach, c + d * reach, thick},
                         Color::hex(0xFFB0F0).withAlpha(0.55f * flash(t)), thick);
                 cv.fill(Capsule{c - d * reach, c + d * reach, thick * 0.35f},
                         colors::white.withAlpha(flash(t)), 2.0f);
             }
         }},
        {"explosion",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // The outer radius ends at 140, within the 144 half size of the 288 canvas. The disc
             // and the stars are then drawn over this shape.
             cv.fill(Polygon::star(10, c, 40.0f + 100.0f * t, 30.0f + 60.0f * t, t),
                     Color::hex(0xFFC040).withAlpha(flash(t)), 6.0f);
             cv.fill(Circle{c, 20.0f + 60.0f * t}, colors::white.withAlpha(flash(t)), 10.0f);
             starBurst(cv, t, 10, 130.0f, 11, false);
         }},
        {"ball",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Circle{c, 28.0f}, Paint::hueWheel(c, t, 0.6f, 1.0f), 6.0f);
             cv.fill(Circle{c, 16.0f}, colors::white.withAlpha(0.9f), 4.0f);
         }},
        {"light",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(RoundRect{c, 44.0f, 44.0f, 12.0f},
                     Paint::radial(c, 60.0f, colors::white.withAlpha(0.7f * flash(t)),
                                   glowColour().withAlpha(0.0f)),
                     8.0f);
         }},
        {"star",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Circle{c, 24.0f}, glowColour().withAlpha(0.5f), 10.0f);
             // The angle goes through one full turn as t goes from 0 to 1, so the last frame leads
             // back into the first.
             Polygon shape = Polygon::star(5, c, 26.0f, 11.0f, -kPi / 2.0f - t * 2.0f * kPi);
             cv.fill(Grown<Polygon>{shape, 2.0f}, Palette::gold().outline);
             cv.fill(shape,
                     Paint::radial({c.x - 6, c.y - 8}, 30.0f, Palette::gold().light, Palette::gold().base));
         }},
        {"glow",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // One whole sine period per pass, so both ends match; the opacity swings between 0.2
             // and 1.0.
             float pulse = 0.6f + 0.4f * std::sin(t * 2.0f * kPi + 0.3f);
             cv.fill(Circle{c, 60.0f},
                     Paint::radial(c, 75.0f, glowColour().withAlpha(pulse), glowColour().withAlpha(0.0f)),
                     14.0f);
         }},
        {"door_in",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             for (int k = 0; k < 3; ++k) {
                 // Three arcs a third of a turn apart make one full turn per pass. Each spans 1.6
                 // of the 2.09 radians between starts, which leaves gaps that make the turning
                 // visible.
                 float a = t * 2.0f * kPi + static_cast<float>(k) * 2.0f * kPi / 3.0f;
                 cv.fill(Arc{c, 30.0f, a, a + 1.6f, 6.0f}, Palette::candy(5).light.withAlpha(0.85f));
             }
         }},
        {"door_out",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             for (int k = 0; k < 3; ++k) {
                 // The same swirl as door_in with t negated, so it turns the other way.
                 float a = -t * 2.0f * kPi + static_cast<float>(k) * 2.0f * kPi / 3.0f;
                 cv.fill(Arc{c, 30.0f, a, a + 1.6f, 6.0f}, Palette::candy(6).light.withAlpha(0.85f));
             }
         }},
        {"hint",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // Stays within 0..1 over one whole sine period, which puts the frame's opacity
             // between 0.4 and 0.9.
             float pulse = 0.5f + 0.5f * std::sin(t * 2.0f * kPi + 0.3f);
             cv.fill(Stroke<RoundRect>{RoundRect{c, 42.0f, 42.0f, 14.0f}, 6.0f},
                     colors::white.withAlpha(0.4f + 0.5f * pulse), 3.0f);
         }},
        {"select",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             for (int k = 0; k < 8; ++k) {
                 // The eight dashes turn by just one spacing, an eighth of a turn. At t = 1 each
                 // stands where its neighbour began, so the loop closes without a full turn.
                 float a = t * kPi / 4.0f + static_cast<float>(k) * kPi / 4.0f;
                 cv.fill(Arc{c, 42.0f, a, a + 0.45f, 3.5f}, colors::white.withAlpha(0.95f));
             }
         }},
        {"smoke",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // The fixed seed keeps each puff on its own direction while t moves it from 10 to 50
             // out.
             Rng rng(5);
             for (int k = 0; k < 6; ++k) {
                 Vec2 at = polar(c, 10.0f + 40.0f * t, rng.next() * 2.0f * kPi);
                 cv.fill(Circle{at, 14.0f + 16.0f * t}, Color::hex(0xF0ECF4).withAlpha(0.8f * (1.0f - t)),
                         6.0f);
             }
         }},
        {"confetti",
         [](Canvas& cv, float t) {
             Rng rng(99);
             float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
             for (int k = 0; k < 40; ++k) {
                 // Each piece takes its random numbers in a fixed order: x, start height, fall
                 // speed, angle. Adding or moving a draw changes the layout of every later piece.
                 float x = rng.next() * w, y0 = rng.next() * h;
                 // Pieces that fall off the bottom come back at the top: from 200 on a 256 high
                 // canvas, t = 0.5 and speed 0.8 give 302.4, which wraps to 46.4.
                 float y = std::fmod(y0 + t * h * rng.range(0.6f, 1.0f), h);
                 float a = rng.next() * kPi + t * 6.0f;
                 Vec2 at{x + std::sin(t * 6.0f + static_cast<float>(k)) * 8.0f, y};
                 // Half of the strip's length along its angle; adding and subtracting it turns the
                 // strip about its middle.
                 Vec2 half = polar({0, 0}, 6.0f, a);
                 cv.fill(Capsule{at - half, at + half, 2.5f}, Palette::candy(k % 6 + 1).base);
             }
         }},
        {"jelly",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Polygon::softStar(6, c, 20.0f + 24.0f * t, 14.0f + 16.0f * t, t),
                     Palette::chocolate().base.withAlpha(1.0f - t * 0.8f), 2.0f);
         }},
        {"great", [](Canvas& cv, float t) { starBurst(cv, t, 12, 110.0f, 21, false); }},
        {"amazing", [](Canvas& cv, float t) { starBurst(cv, t, 20, 120.0f, 22, true); }},
        {"wonderful",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Polygon::star(16, c, 60.0f + 60.0f * t, 40.0f + 30.0f * t, t),
                     Paint::hueWheel(c, t, 0.4f, 1.0f), 6.0f, flash(t) * 0.7f);
             starBurst(cv, t, 28, 126.0f, 23, true);
         }},
        {"shuffle",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             for (int k = 0; k < 4; ++k) {
                 // Arcs start a quarter turn apart, alternate between radius 60 and 90, and make
                 // half a turn in all. The + 0.1 in the opacity keeps them faintly visible where
                 // flash is 0.
                 float a = t * kPi + static_cast<float>(k) * kPi / 2.0f;
                 cv.fill(Arc{c, 60.0f + 30.0f * static_cast<float>(k % 2), a, a + 1.2f, 8.0f},
                         colors::white.withAlpha(0.7f * flash(t) + 0.1f), 3.0f);
             }
         }},
        {"brush",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             // The left end stays put while the right end sweeps across, done at t = 0.5. At t =
             // 0.25 reach is 22, which puts the right end at the centre.
             float reach = 44.0f * std::min(1.0f, t * 2.0f);
             cv.fill(Capsule{{c.x - 44.0f, c.y}, {c.x - 44.0f + reach * 2.0f, c.y}, 14.0f},
                     Paint::hueWheel(c, t, 0.6f, 1.0f), 4.0f, 1.0f - t * 0.6f);
         }},
        {"cream",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             cv.fill(Polygon::softStar(7, c, 18.0f + 26.0f * t, 12.0f + 18.0f * t, 0.4f),
                     colors::white.withAlpha(1.0f - t * 0.7f), 2.0f);
         }},
        {"tip",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             float bob = std::sin(t * 2.0f * kPi + 0.3f) * 6.0f;
             // The single point has the largest y, so the arrow points down; bob shifts all three
             // corners together by up to 6 either way.
             Polygon arrow({{c.x, c.y + 18.0f + bob},
                            {c.x - 18.0f, c.y - 6.0f + bob},
                            {c.x + 18.0f, c.y - 6.0f + bob}});
             cv.fill(Grown<Polygon>{arrow, 3.0f}, Palette::ink());
             cv.fill(arrow, glowColour());
         }},
        // Rays turning behind a reward: over the eight frames they turn one ray's spacing, so the
        // frames loop without a jump.
        {"reward_light",
         [](Canvas& cv, float t) {
             Vec2 c = cv.centre();
             constexpr int kRays = 12;
             const float spacing = 2.0f * kPi / static_cast<float>(kRays);
             for (int k = 0; k < kRays; ++k) {
                 float a = (static_cast<float>(k) + t) * spacing;
                 // Each ray is a triangle from the centre covering 0.44 of the spacing, so the
                 // gaps are slightly wider than the rays.
                 Polygon ray(
                     {c, polar(c, 118.0f, a - spacing * 0.22f), polar(c, 118.0f, a + spacing * 0.22f)});
                 cv.fill(
                     ray,
                     Paint::radial(c, 118.0f, glowColour().withAlpha(0.85f), glowColour().withAlpha(0.0f)),
                     4.0f);
             }
             // Drawn last so that it covers the point where all the rays meet.
             cv.fill(Circle{c, 46.0f},
                     Paint::radial(c, 56.0f, colors::white.withAlpha(0.9f), glowColour().withAlpha(0.0f)),
                     10.0f);
         }},
    };
    return table;
}

// Returns the width when wide is true and the height otherwise. Just the two beams are not square:
// beam_h is 384 × 96 and beam_v is 96 × 384. The drawing functions use fixed pixel distances in
// many places, so a smaller size here can cut an effect off.
int sizeOf(std::string_view name, bool wide) {
    if (name == "beam_h") {
        return wide ? 384 : 96;
    }
    if (name == "beam_v") {
        return wide ? 96 : 384;
    }
    if (name == "ray" || name == "explosion") {
        return 288;
    }
    if (name == "reward_light") {
        return 240;
    }
    if (name == "confetti" || name == "great" || name == "amazing" || name == "wonderful" ||
        name == "shuffle" || name == "ring") {
        return name == "ring" ? 192 : 256;
    }
    if (name == "burst" || name == "smoke") {
        return 128;
    }
    if (name == "glow") {
        return 160;
    }
    if (name == "ball" || name == "star") {
        return 64;
    }
    return 96;
}

} // namespace

std::span<const std::string_view> EffectPainter::names() {
    // Collected once into a static vector, because the returned span refers to its storage and
    // must outlive the call.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, draw] : effects()) {
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

std::optional<Image> EffectPainter::draw(std::string_view name, float progress) {
    for (const auto& [key, draw] : effects()) {
        if (key == name) {
            Canvas canvas(sizeOf(name, true), sizeOf(name, false));
            // The clamp keeps flash and the 1 - t fades from going negative. An unknown name never
            // gets this far and yields nullopt.
            draw(canvas, std::clamp(progress, 0.0f, 1.0f));
            return canvas.toImage();
        }
    }
    return std::nullopt;
}

} // namespace sl::art
