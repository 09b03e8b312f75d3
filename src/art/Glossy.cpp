/*
 * Gives a sampled shape a glossy candy look in layers from back to front: shadow, outline, shaded
 * body, then highlight. The layers all read one DistanceField and scale with half the shorter side
 * of its box, so the look holds across sizes. gloss can also be called by itself to put just the
 * highlight on a body.
 */
#include "art/Glossy.h"

#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace sl::art {

void Glossy::draw(Canvas& canvas, const DistanceField& body, const Tones& tones, const GlossStyle& style) {
    Box b = body.box();
    Vec2 c{(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f};
    // At least 1, so the rim width divided by below is never 0.
    float r = std::max(1.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.5f);
    auto shape = ref(body);
    if (style.shadow > 0.0f) {
        // Whole-pixel offsets keep the distance lookups exact (and fast).
        Vec2 offset{std::round(style.shadowOffset.x), std::round(style.shadowOffset.y)};
        canvas.fill(Moved<Ref<DistanceField>>{shape, offset}, Palette::shadow(), r * 0.12f + 1.0f,
                    style.shadow / 0.35f);
    }
    if (style.outline > 0.0f) {
        canvas.fill(Grown<Ref<DistanceField>>{shape, style.outline}, tones.outline);
    }
    Vec2 lightPoint{c.x - r * 0.35f, c.y - r * 0.45f};
    Paint basePaint = Paint::radial(lightPoint, r * 1.7f, tones.light, tones.base, tones.dark);
    const float rimWidth = r * 0.45f;
    canvas.shade(shape, [&](Vec2 p) {
        Color col = basePaint.at(p);
        // Distances are negative inside. With r = 40 the rim is 18 wide, so a pixel 9 inside has
        // depth 0.5 and edge 0.25, a quarter of style.rim towards dark.
        float depth = std::clamp(-body(p) / rimWidth, 0.0f, 1.0f);
        float edge = (1.0f - depth) * (1.0f - depth);
        return mix(col, tones.dark, edge * style.rim);
    });
    gloss(canvas, body, style.highlight, style.sparkle);
}

void Glossy::gloss(Canvas& canvas, const DistanceField& body, float strength, bool sparkle) {
    if (strength <= 0.0f) {
        return;
    }
    Box b = body.box();
    Vec2 c{(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f};
    float r = std::max(1.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.5f);
    auto shape = ref(body);
    // The body shrunk and pulled up-left, kept inside the body: a gloss that follows any outline.
    auto inner = Grown<Ref<DistanceField>>{shape, -r * 0.14f};
    auto lifted =
        Moved<Grown<Ref<DistanceField>>>{{shape, -r * 0.3f}, {-std::round(r * 0.12f), -std::round(r * 0.2f)}};
    // The pulled-up copy could cross the outline on thin parts; intersecting it with inner trims
    // it there.
    Intersection<decltype(lifted), decltype(inner)> glossShape{lifted, inner};
    Paint fade = Paint::linear({c.x, b.y0}, {c.x, c.y + r * 0.1f}, colors::white.withAlpha(0.85f),
                               colors::white.withAlpha(0.0f));
    canvas.fill(glossShape, fade, 1.5f, strength);
    if (sparkle) {
        Vec2 at{c.x - r * 0.42f, c.y - r * 0.38f};
        Polygon glint = Polygon::star(4, at, r * 0.2f, r * 0.05f);
        // The glint sits at a fixed spot in the box, which may lie outside an irregular shape, so
        // it is trimmed by inner too.
        canvas.fill(Intersection<Ref<Polygon>, decltype(inner)>{ref(glint), inner},
                    colors::white.withAlpha(0.95f), 1.0f, strength);
        canvas.fill(Intersection<Circle, decltype(inner)>{Circle{at, r * 0.06f}, inner}, colors::white, 1.0f,
                    strength);
    }
}

} // namespace sl::art
