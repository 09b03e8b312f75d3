/*
 * Draws a small fixed set of pictures, each from hard-coded shapes on a canvas of its own size.
 * The public draw method matches the name and calls box, hand or panda, with a flag for the two
 * variants of the box and the panda. Within a picture the fills run back to front, so their order
 * decides what stays visible.
 */
#include "art/GuidePainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// Keep in step with the comparisons in draw: a name listed here without a branch there comes back
// as nullopt.
constexpr std::array kNames{"guide/box"sv, "guide/box_plain"sv, "guide/hand"sv, "icon/panda"sv,
                            "icon/panda_pressed"sv};

// The cream box with a brown rim; the one that has a button below it carries a small tab at its foot
// where the button hangs.
Image box(bool withButton) {
    Canvas canvas(460, 170);
    const Vec2 c = canvas.centre();
    RoundRect body{{c.x, c.y - 4}, 222, 72, 30};
    canvas.fill(Moved<RoundRect>{body, {0.0f, 5.0f}}, Palette::shadow(), 5.0f);
    Glossy::outlined(canvas, body,
                     Paint::linear({0, 0}, {0, 170}, Color::hex(0xFFFBF0), Color::hex(0xFBE8CF)),
                     Color::hex(0x7A3E1C), 4.0f);
    // Both sizes are 12 less than the body's (222 to 210, 72 to 60), so this line runs parallel to
    // the rim.
    canvas.fill(Stroke<RoundRect>{RoundRect{{c.x, c.y - 4}, 210, 60, 22}, 2.0f},
                Color::hex(0xE8C9A4).withAlpha(0.9f));
    if (withButton) {
        // Filled with the gradient's lower colour, so the tab looks like part of the box's foot.
        Polygon tab({{c.x - 22, 150}, {c.x + 22, 150}, {c.x, 168}});
        Glossy::outlined(canvas, tab, Color::hex(0xFBE8CF), Color::hex(0x7A3E1C), 3.0f);
    }
    return canvas.toImage();
}

// A pointing hand, the finger tip at the top left.
Image hand() {
    Canvas canvas(96, 96);
    const Color skin = Color::hex(0xFFE0C2);
    const Color line = Color::hex(0x6A3A22);
    // Finger and palm are united first, so shadow and outline follow one silhouette with no seam
    // where they meet.
    auto palm = unite(RoundRect{{58, 62}, 26, 24, 12}, Capsule{{24, 20}, {46, 46}, 9});
    canvas.fill(Moved<decltype(palm)>{palm, {2.0f, 4.0f}}, Palette::shadow(), 4.0f);
    Glossy::outlined(canvas, palm, skin, line, 3.0f);
    for (float x : {52.0f, 64.0f, 76.0f})
        canvas.fill(Capsule{{x, 48}, {x, 56}, 1.2f}, line.withAlpha(0.7f));
    canvas.fill(Circle{{26, 22}, 4}, colors::white.withAlpha(0.6f));
    return canvas.toImage();
}

// The panda's face on a bamboo-green disc; held down it sits a little smaller and in shade.
Image panda(bool pressed) {
    Canvas canvas(128, 128);
    const Vec2 c = canvas.centre();
    const Color ink = Color::hex(0x1E1A22);
    Glossy::drawShape(canvas, Circle{c, 60}, Palette::candy(3),
                      GlossStyle{3.0f, 0.35f, {0, 3}, 0.6f, 0.3f, false});
    for (float side : {-1.0f, 1.0f})
        canvas.fill(Circle{{c.x + side * 32, c.y - 30}, 15}, ink);
    // Drawn after the ears, so the face hides their inner parts.
    Glossy::outlined(canvas, Ellipse{{c.x, c.y + 6}, 42, 38}, Color::hex(0xFFFFFF), ink, 3.0f);
    for (float side : {-1.0f, 1.0f}) {
        canvas.fill(Ellipse{{c.x + side * 16, c.y + 2}, 10, 13}, ink);
        canvas.fill(Circle{{c.x + side * 15, c.y}, 3.5f}, colors::white);
    }
    canvas.fill(Ellipse{{c.x, c.y + 20}, 7, 5}, ink);
    canvas.fill(Capsule{{c.x - 7, c.y + 31}, {c.x + 7, c.y + 31}, 1.8f}, ink);
    if (!pressed)
        return canvas.toImage();
    // One pixel larger than the disc, so the shade reaches its edge.
    canvas.fill(Circle{c, 61}, ink.withAlpha(0.35f));
    Canvas smaller(128, 128);
    // 128 * 112 / 128 = 112 px, and the offset of 8 leaves an equal margin on each side.
    smaller.draw(canvas.toImage(), 8, 8, 112.0f / 128.0f);
    return smaller.toImage();
}

} // namespace

std::span<const std::string_view> GuidePainter::names() {
    return kNames;
}

std::optional<Image> GuidePainter::draw(std::string_view name) {
    if (name == "guide/box")
        return box(true);
    if (name == "guide/box_plain")
        return box(false);
    if (name == "guide/hand")
        return hand();
    if (name == "icon/panda")
        return panda(false);
    if (name == "icon/panda_pressed")
        return panda(true);
    return std::nullopt;
}

} // namespace sl::art
