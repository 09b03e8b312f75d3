/*
 * Paints the prize wheel, its pointer and its hub as separate pictures and returns the one whose
 * full name is asked for. Each request draws on a fresh canvas and keeps no state for the next.
 * The wheel is built in layers, later shapes covering earlier ones: rim, sector fills, dividing
 * lines with bulbs, then the ring around the sectors.
 */
#include "art/WheelPainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <array>
#include <vector>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

constexpr std::array kNames{"lottery/wheel"sv, "lottery/pointer"sv, "lottery/hub"sv};
// An even count, so the two alternating tones also differ where the last sector meets the first.
constexpr int kSectors = 8;
constexpr float kSector = 2.0f * kPi / kSectors;

// The screen angle (radians, clockwise from the right, as polar takes it) of a direction given
// counter-clockwise from the top.
float fromTop(float counterClockwise) {
    // The top is -90° on screen, so 90° counter-clockwise from it gives -180°, the left side.
    return -kPi / 2.0f - counterClockwise;
}

// A pie slice: the centre, then 25 points along the arc, so a 45° sector turns 1.875° per step.
Polygon sector(Vec2 c, float r, float from, float to) {
    std::vector<Vec2> points{c};
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(polar(c, r, from + (to - from) * static_cast<float>(i) / kSteps));
    return Polygon(std::move(points));
}

Image wheel() {
    Canvas canvas(440, 440);
    const Vec2 c = canvas.centre();
    const Tones rim = Palette::gold();
    Glossy::drawShape(canvas, Circle{c, 214}, rim, GlossStyle{3.0f, 0.35f, {0, 4}, 0.5f, 0.3f, false});
    const std::array<Color, 2> tones{Color::hex(0xFFF4E2), Palette::candy(1).light};
    for (int k = 0; k < kSectors; ++k) {
        const float middle = fromTop(static_cast<float>(k - 1) * kSector);
        canvas.fill(sector(c, 188, middle - kSector / 2, middle + kSector / 2),
                    Paint::radial(c, 188, colors::white, tones[static_cast<std::size_t>(k % 2)]));
    }
    // The lines wait for all the fills, since a neighbouring sector filled later would cover half
    // of a line.
    for (int k = 0; k < kSectors; ++k) {
        // Edge k lies between sectors k and k + 1: for k = 1 it is 22.5° counter-clockwise from
        // the top, and half a sector further, at 45°, is the middle of sector 2.
        const float edge = fromTop((static_cast<float>(k) - 0.5f) * kSector);
        canvas.fill(Capsule{c, polar(c, 188, edge), 2.5f}, rim.dark);
        // Bulbs on the rim, one on each sector edge and one in each sector's middle.
        for (float at : {edge, edge - kSector / 2})
            Glossy::drawShape(canvas, Circle{polar(c, 201, at), 6},
                              Tones{colors::white, colors::white, Color::hex(0xFFE08A), rim.dark},
                              GlossStyle{1.5f, 0.0f, {0, 0}, 0.6f, 0.2f, false});
    }
    canvas.fill(Stroke<Circle>{Circle{c, 188}, 3}, rim.dark);
    return canvas.toImage();
}

Image pointer() {
    Canvas canvas(64, 84);
    const Polygon shape({{8, 10}, {56, 10}, {32, 80}});
    Glossy::drawShape(canvas, Grown<Polygon>{shape, 6}, Palette::candy(1), GlossStyle{2.5f, 0.35f, {0, 3}});
    Glossy::drawShape(canvas, Circle{{32, 20}, 9}, Palette::gold(), GlossStyle{2.0f, 0.0f, {0, 0}, 0.6f});
    return canvas.toImage();
}

Image hub() {
    Canvas canvas(90, 90);
    const Vec2 c = canvas.centre();
    Glossy::drawShape(canvas, Circle{c, 40}, Palette::gold(), GlossStyle{3.0f, 0.35f, {0, 3}, 0.8f});
    Glossy::drawShape(canvas, Polygon::star(5, c, 22, 10), Palette::candy(1), GlossStyle{2.0f, 0.0f, {0, 0}});
    return canvas.toImage();
}

} // namespace

std::span<const std::string_view> WheelPainter::names() {
    return kNames;
}

std::optional<Image> WheelPainter::draw(std::string_view name) {
    if (name == "lottery/wheel")
        return wheel();
    if (name == "lottery/pointer")
        return pointer();
    if (name == "lottery/hub")
        return hub();
    return std::nullopt;
}

} // namespace sl::art
