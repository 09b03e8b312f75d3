/*
 * Builds each candy as layers on a canvas: a glossy body, the surface detail of its colour type,
 * then a gloss over both. CandyShape supplies the outline as a distance field, and passing that
 * one field to each layer keeps them lined up. The bomb makes its own round field and scatters
 * sprinkles on it before the final gloss.
 */
#include "art/CandyPainter.h"

#include "art/CandyShape.h"
#include "art/Glossy.h"
#include "art/Palette.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <cstdint>

namespace sl::art {

Image CandyPainter::plain(int colourType, int size) {
    Canvas canvas(size, size);
    drawCandy(canvas, colourType, canvas.centre(), static_cast<float>(size) * 0.4f);
    return canvas.toImage();
}

void CandyPainter::drawCandy(Canvas& canvas, int colourType, Vec2 c, float r) {
    const DistanceField& body = CandyShape::body(colourType, c, r);
    GlossStyle style;
    style.outline = r * 0.065f;
    style.shadowOffset = {0.0f, r * 0.08f};
    Glossy::draw(canvas, body, Palette::candy(colourType), style);
    CandyShape::detail(canvas, body, colourType, c, r);
    Glossy::gloss(canvas, body, 0.35f, false);
}

void CandyPainter::drawBomb(Canvas& canvas, int colourType, Vec2 c, float r) {
    DistanceField ball(Circle{c, r * 0.92f});
    GlossStyle style;
    style.outline = r * 0.06f;
    style.shadowOffset = {0.0f, r * 0.08f};
    style.highlight = 0.0f;
    Glossy::draw(canvas, ball, Palette::chocolate(), style);
    // Sprinkles on a fixed pseudo-random layout, so the picture is the same every run.
    std::uint32_t seed = 0x9E3779B9U;
    // A linear congruential step that wraps at 2^32. The upper 24 bits become a float from 0 up
    // to, but not including, 1.
    auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24);
    };
    auto inside = Grown<Ref<DistanceField>>{ref(ball), -r * 0.16f};
    const int count = 22;
    for (int i = 0; i < count; ++i) {
        float ang = next() * 2.0f * kPi;
        // The square root spreads sprinkles evenly over the disc; a plain random distance would
        // crowd them at the centre. Changing the order of the next() calls changes the whole
        // layout.
        float dist = std::sqrt(next()) * r * 0.72f;
        Vec2 at = polar(c, dist, ang);
        float turn = next() * kPi;
        Vec2 half = polar({0, 0}, r * 0.11f, turn);
        Color col = colourType >= 1 && colourType <= 6
                        ? (i % 3 == 0 ? Palette::candy(colourType).light : Palette::candy(colourType).base)
                        : Palette::candy(i % 6 + 1).base.lighter(0.1f);
        Capsule sprinkle{at - half, at + half, r * 0.055f};
        canvas.fill(Intersection<Capsule, decltype(inside)>{sprinkle, inside}, col);
    }
    Glossy::gloss(canvas, ball, 0.7f, true);
}

} // namespace sl::art
