/*
 * Paints belts and pipes that carry pieces from one side of a cell to another. `draw` looks the
 * key up in the transfer table of `BoardKeys` and hands the sides it finds to `belt` or `pipe`.
 * Both work from the direction pointing out of the exit side, and a bent belt also needs the side
 * midpoints to find the corner it turns around. Arrows come from `chevron` and are painted last,
 * so they lie over the surface. Nothing is kept between calls.
 */
#include "art/TransferPainter.h"

#include "art/BoardKeys.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

namespace sl::art {

namespace {

// The midpoint of a side of the cell and the outward direction there.
Vec2 sidePoint(int side, float s) {
    // The numbering must stay the same as in `outward`, since `belt` combines both for one side.
    // The default stands for side 3.
    switch (side) {
    case 0:
        return {s * 0.5f, 0.0f};
    case 1:
        return {s * 0.5f, s};
    case 2:
        return {0.0f, s * 0.5f};
    default:
        return {s, s * 0.5f};
    }
}

Vec2 outward(int side) {
    switch (side) {
    case 0:
        return {0.0f, -1.0f};
    case 1:
        return {0.0f, 1.0f};
    case 2:
        return {-1.0f, 0.0f};
    default:
        return {1.0f, 0.0f};
    }
}

// `dir` must have length 1, as the offsets are multiplied straight by it. Turning it a quarter
// gives the sideways direction. At the origin with dir (1, 0) and size 10, the tip is at (5, 0)
// and the arms start at (-3, 6) and (-3, -6).
void chevron(Canvas& canvas, Vec2 at, Vec2 dir, float size, Color col) {
    Vec2 side{-dir.y, dir.x};
    Vec2 tip = at + dir * (size * 0.5f);
    Vec2 b1 = at - dir * (size * 0.3f) + side * (size * 0.6f);
    Vec2 b2 = at - dir * (size * 0.3f) - side * (size * 0.6f);
    canvas.fill(Capsule{b1, tip, size * 0.16f}, col);
    canvas.fill(Capsule{b2, tip, size * 0.16f}, col);
}

} // namespace

std::optional<Image> TransferPainter::draw(std::string_view key, int cell) {
    for (const auto& t : BoardKeys::transfers()) {
        if (t.key == key) {
            // A pipe is told only its exit, because its tube runs straight through and the entry
            // follows from that.
            return t.pipe ? pipe(t.exit, cell) : belt(t.entry, t.exit, cell);
        }
    }
    return std::nullopt;
}

// Entry and exit must be different sides. Opposite ones give a straight strip, and whatever else
// comes in is treated as a bend.
Image TransferPainter::belt(int entry, int exit, int cell) {
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    Color rubber = Color::hex(0x3A3F4A), edge = Color::hex(0x9AA4B2), arrow = Color::hex(0xFFD23A);
    const float half = s * 0.4f;
    // Sides are opposite when their directions cancel out, such as left (-1, 0) and right (1, 0).
    // Exact comparison of floats works here since the values are just 0, 1 and -1.
    bool straight = outward(entry).x == -outward(exit).x && outward(entry).y == -outward(exit).y;
    if (straight) {
        Vec2 dir = outward(exit);
        bool horizontal = dir.y == 0.0f;
        RoundRect strip{
            {s * 0.5f, s * 0.5f}, horizontal ? s * 0.5f : half, horizontal ? half : s * 0.5f, 0.0f};
        canvas.fill(strip, rubber);
        for (float k : {-1.0f, 1.0f}) {
            // `off` moves the edge line from the middle of the cell to one border of the strip; a
            // and b then span the full cell, so edges of neighbouring belts meet.
            Vec2 off = horizontal ? Vec2{0.0f, k * half} : Vec2{k * half, 0.0f};
            Vec2 a =
                Vec2{s * 0.5f, s * 0.5f} + off - (horizontal ? Vec2{s * 0.5f, 0.0f} : Vec2{0.0f, s * 0.5f});
            Vec2 b =
                Vec2{s * 0.5f, s * 0.5f} + off + (horizontal ? Vec2{s * 0.5f, 0.0f} : Vec2{0.0f, s * 0.5f});
            canvas.fill(Capsule{a, b, s * 0.035f}, edge);
        }
        for (float t : {-0.25f, 0.25f}) {
            chevron(canvas, Vec2{s * 0.5f, s * 0.5f} + dir * (t * s), dir, s * 0.28f, arrow);
        }
    } else {
        // A quarter turn around the cell corner between the two sides.
        Vec2 pivot = sidePoint(entry, s) + sidePoint(exit, s) - Vec2{s * 0.5f, s * 0.5f};
        Vec2 corner{pivot.x < s * 0.5f ? 0.0f : s, pivot.y < s * 0.5f ? 0.0f : s};
        // The radii are 0.9 and 0.1 of the cell, so at both sides the band covers the same 0.8 as
        // the straight strip and the two join without a step.
        Circle outer{corner, s * 0.5f + half}, inner{corner, s * 0.5f - half};
        Box cellBox = canvas.area();
        // Circles around a corner lie mostly outside the cell, so they are cut with this box. The
        // value is negative inside, 0 on the border and positive outside.
        struct InCell {
            Box b;
            float operator()(Vec2 p) const {
                return std::max(std::max(b.x0 - p.x, p.x - b.x1), std::max(b.y0 - p.y, p.y - b.y1));
            }
            Box box() const { return b; }
        };
        canvas.fill(Intersection<Difference<Circle, Circle>, InCell>{{outer, inner}, InCell{cellBox}},
                    rubber);
        canvas.fill(Intersection<Stroke<Circle>, InCell>{{outer, s * 0.07f}, InCell{cellBox}}, edge);
        canvas.fill(Intersection<Stroke<Circle>, InCell>{{inner, s * 0.07f}, InCell{cellBox}}, edge);
        // Arrows along the bend, from the entry side towards the exit side.
        Vec2 from = sidePoint(entry, s) - corner, to = sidePoint(exit, s) - corner;
        float a0 = std::atan2(from.y, from.x), a1 = std::atan2(to.y, to.x);
        // The remainder brings the difference into -pi to pi, so the arrows take the short way
        // round. From below to right the angles are pi and -pi/2; their difference of -3pi/2
        // becomes a quarter turn of pi/2.
        float sweep = std::remainder(a1 - a0, 2.0f * kPi);
        for (float t : {0.3f, 0.72f}) {
            float a = a0 + sweep * t;
            Vec2 at = polar(corner, s * 0.5f, a);
            // The direction of travel is at a right angle to the radius, and the sign of the sweep
            // picks which of the two ways.
            Vec2 tangent = polar({0.0f, 0.0f}, 1.0f, a + (sweep > 0 ? kPi / 2.0f : -kPi / 2.0f));
            chevron(canvas, at, tangent, s * 0.26f, arrow);
        }
    }
    return canvas.toImage();
}

Image TransferPainter::pipe(int exit, int cell) {
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    Vec2 dir = outward(exit);
    bool horizontal = dir.y == 0.0f;
    Vec2 c{s * 0.5f, s * 0.5f};
    // A glass tube through the cell with rings at its ends and an arrow the way pieces travel.
    RoundRect tube{c, horizontal ? s * 0.5f : s * 0.3f, horizontal ? s * 0.3f : s * 0.5f, 0.0f};
    Tones glass{Color::hex(0x8ED8F8).withAlpha(0.55f), colors::white.withAlpha(0.7f),
                Color::hex(0x3A8AB8).withAlpha(0.6f), Color::hex(0x1E4A66)};
    // The colours change across the tube, not along it, which makes the flat shape look round.
    canvas.fill(tube, Paint::linear(horizontal ? Vec2{c.x, c.y - s * 0.3f} : Vec2{c.x - s * 0.3f, c.y},
                                    horizontal ? Vec2{c.x, c.y + s * 0.3f} : Vec2{c.x + s * 0.3f, c.y},
                                    glass.light, glass.base, glass.dark));
    for (float k : {-1.0f, 1.0f}) {
        Vec2 off = horizontal ? Vec2{0.0f, k * s * 0.3f} : Vec2{k * s * 0.3f, 0.0f};
        Vec2 along = horizontal ? Vec2{s * 0.5f, 0.0f} : Vec2{0.0f, s * 0.5f};
        canvas.fill(Capsule{c + off - along, c + off + along, s * 0.03f}, glass.outline);
    }
    for (float k : {-0.42f, 0.42f}) {
        Vec2 at = c + (horizontal ? Vec2{k * s, 0.0f} : Vec2{0.0f, k * s});
        // The rings reach 0.36 from the centre line against 0.3 for the tube, so they stand out by
        // 0.06 on both sides. Along the tube they end at 0.48, just within the cell.
        RoundRect ring{at, horizontal ? s * 0.06f : s * 0.36f, horizontal ? s * 0.36f : s * 0.06f, s * 0.03f};
        Glossy::drawShape(canvas, ring, Palette::metal(),
                          GlossStyle{s * 0.015f, 0.0f, {}, 0.5f, 0.3f, false});
    }
    chevron(canvas, c, dir, s * 0.3f, Color::hex(0xFFFFFF).withAlpha(0.9f));
    return canvas.toImage();
}

} // namespace sl::art
