/*
 * Paints one special candy into a square image, building it up from back to front. The skill
 * number first settles what lies behind (a glow, wrapper wings or a rainbow halo), then a bomb or
 * candy is drawn as the base, a switch adds the marks and a gloss finishes it. Sizes hang on one
 * radius r, which is reduced partway for wrapped kinds, so the order of the early steps matters.
 * The double bomb returns before the common base is drawn.
 */
#include "art/SpecialPainter.h"

#include "art/CandyPainter.h"
#include "art/CandyShape.h"
#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

namespace sl::art {

namespace {

bool isBombKind(int skill) {
    return skill == 5 || skill == 12 || skill == 13 || skill == 16 || skill == 17;
}

// Draws the wrapper's twisted ends left and right of the body.
void wrapperWings(Canvas& canvas, Vec2 c, float r, const Tones& t) {
    for (float s : {-1.0f, 1.0f}) {
        // The narrow end starts at 0.45 r, inward of the 0.76 r the body gets later, so the body
        // drawn afterwards reaches over it. At size 96, r is 38.4: the outer corners lie 45.3
        // pixels out and the growth adds 2.3, just inside the half width of 48.
        Polygon wing({{c.x + s * r * 0.45f, c.y},
                      {c.x + s * r * 1.18f, c.y - r * 0.52f},
                      {c.x + s * r * 1.05f, c.y},
                      {c.x + s * r * 1.18f, c.y + r * 0.52f}});
        DistanceField field(Grown<Polygon>{wing, r * 0.06f});
        GlossStyle style;
        style.outline = r * 0.06f;
        style.sparkle = false;
        style.highlight = 0.5f;
        style.shadowOffset = {0.0f, r * 0.06f};
        Glossy::draw(canvas, field, t, style);
        // Pleats of the twist.
        for (float k : {-0.25f, 0.0f, 0.25f}) {
            canvas.paintOver(Capsule{{c.x + s * r * 0.6f, c.y + k * r * 0.3f},
                                     {c.x + s * r * 1.05f, c.y + k * r * 1.4f},
                                     r * 0.025f},
                             t.dark, 1.0f, 0.5f);
        }
    }
}

template <class Clip>
void band(Canvas& canvas, const Clip& clip, Vec2 a, Vec2 b, float halfWidth, float opacity = 0.92f) {
    // Clipping comes before growing, so the darker edge also follows the ends where the body cuts
    // the band. That edge is 1.2 pixels at every image size and is filled first, because the light
    // band then covers its inside.
    Intersection<Capsule, Clip> shape{Capsule{a, b, halfWidth}, clip};
    canvas.fill(Grown<decltype(shape)>{shape, 1.2f}, Color::hex(0x7A4A6A).withAlpha(0.35f), 1.0f, opacity);
    canvas.fill(shape, Color::hex(0xFFFDF6), 1.0f, opacity);
}

void pointer(Canvas& canvas, Vec2 c, float r, float angle) {
    Vec2 tip = polar(c, r * 1.02f, angle);
    Vec2 base = polar(c, r * 0.72f, angle);
    Vec2 side = polar({0, 0}, r * 0.2f, angle + kPi / 2.0f);
    Polygon tri({tip, base + side, base - side});
    // Both fills grow the same triangle, which leaves an ink rim of 0.05 r around the light part.
    canvas.fill(Grown<Polygon>{tri, r * 0.07f}, Palette::ink());
    canvas.fill(Grown<Polygon>{tri, r * 0.02f}, Color::hex(0xFFFDF6));
}

void glow(Canvas& canvas, Vec2 c, float r, Color tint) {
    canvas.fill(Circle{c, r * 0.95f}, Paint::radial(c, r * 1.2f, tint.withAlpha(0.9f), tint.withAlpha(0.0f)),
                r * 0.25f);
}

} // namespace

Image SpecialPainter::draw(int colourType, int skill, int size) {
    Canvas canvas(size, size);
    const Vec2 c = canvas.centre();
    float r = static_cast<float>(size) * 0.4f;
    // Colour type 0 takes the bomb whatever the skill, so skill 2 then gives a striped bomb.
    const bool bomb = colourType == 0 || isBombKind(skill);
    const int tone = colourType == 0 ? 0 : colourType;
    Tones tones = colourType == 0 ? Palette::gold() : Palette::candy(colourType);

    if (skill == 7 || skill == 8 || skill == 11 || skill == 6) {
        glow(canvas, c, r * 1.12f, Color::hex(0xFFF2A0));
    }
    // The wings use the full r and only then is r reduced, so they stick out beyond the body. From
    // here on r is the smaller radius, 29.2 instead of 38.4 at size 96, and halo, base and bands
    // shrink with it.
    if (skill == 9 || skill == 13) {
        wrapperWings(canvas, c, r, tones);
        r *= 0.76f;
    }
    // Two bombs offer no single body to clip bands or gloss to, so this kind ends here. Their
    // centres are about 0.74 r apart with radii of 0.7 r, so the second overlaps the first.
    if (skill == 16) {
        CandyPainter::drawBomb(canvas, tone, {c.x - r * 0.3f, c.y + r * 0.22f}, r * 0.7f);
        CandyPainter::drawBomb(canvas, tone, {c.x + r * 0.3f, c.y - r * 0.22f}, r * 0.7f);
        if (colourType != 0) {
            canvas.fill(Stroke<Circle>{Circle{c, r * 0.98f}, r * 0.07f}, tones.base);
        }
        return canvas.toImage();
    }
    if (colourType == 0 && (skill == 5 || skill == 12 || skill == 13)) {
        // A colour bomb joined with another special: a rainbow halo marks the combination.
        canvas.fill(Stroke<Circle>{Circle{c, r * 1.02f}, r * 0.14f}, Paint::hueWheel(c, 0.0f, 0.7f, 1.0f),
                    2.0f);
    }
    if (bomb) {
        CandyPainter::drawBomb(canvas, tone, c, r);
    } else {
        CandyPainter::drawCandy(canvas, colourType, c, r);
    }
    DistanceField ball(Circle{c, r * 0.92f});
    const DistanceField& body = bomb ? ball : CandyShape::body(colourType, c, r);
    // The negative growth pulls the clip 0.08 r inside the body, which keeps bands off the rim. It
    // refers to body, which must therefore live as long as the clip is used.
    auto clip = Grown<Ref<DistanceField>>{ref(body), -r * 0.08f};
    const float w = r * 0.11f;
    auto hBand = [&](float y, float hw) {
        band(canvas, clip, {c.x - r * 1.2f, c.y + y}, {c.x + r * 1.2f, c.y + y}, hw);
    };
    auto vBand = [&](float x, float hw) {
        band(canvas, clip, {c.x + x, c.y - r * 1.2f}, {c.x + x, c.y + r * 1.2f}, hw);
    };
    auto diagonal = [&](float hw) {
        band(canvas, clip, {c.x - r, c.y - r}, {c.x + r, c.y + r}, hw);
        band(canvas, clip, {c.x - r, c.y + r}, {c.x + r, c.y - r}, hw);
    };

    switch (skill) {
    case 1: {
        auto frame = Intersection<Stroke<RoundRect>, decltype(clip)>{
            {RoundRect{c, r * 0.5f, r * 0.5f, r * 0.1f}, r * 0.1f}, clip};
        canvas.fill(frame, Color::hex(0xFFFDF6), 1.0f, 0.95f);
        // The studs sit 0.5 r out at quarter turns, the same measure as the frame, which puts them
        // on the middles of its sides.
        for (int k = 0; k < 4; ++k) {
            Vec2 stud = polar(c, r * 0.5f, static_cast<float>(k) * kPi / 2.0f);
            canvas.fill(Circle{stud, r * 0.14f}, Palette::ink());
            canvas.fill(Circle{stud, r * 0.1f}, Color::hex(0xFFFDF6));
        }
        break;
    }
    case 2:
        for (float y : {-0.42f, 0.0f, 0.42f}) {
            hBand(y * r, w);
        }
        break;
    case 3:
        for (float x : {-0.42f, 0.0f, 0.42f}) {
            vBand(x * r, w);
        }
        break;
    case 4:
    case 5:
        hBand(0.0f, w * 1.3f);
        vBand(0.0f, w * 1.3f);
        canvas.fill(Polygon::star(4, c, r * 0.42f, r * 0.14f, 0.0f), colors::white);
        break;
    case 6:
        // Neighbouring rays are 45 degrees apart and 0.066 r in half width, so they merge up to
        // about 0.17 r from the centre (0.066 / sin 22.5°). The disc of 0.18 r hides that and has
        // to follow the loop.
        for (int k = 0; k < 8; ++k) {
            band(canvas, clip, c, polar(c, r * 1.1f, static_cast<float>(k) * kPi / 4.0f), w * 0.6f);
        }
        canvas.fill(Circle{c, r * 0.18f}, colors::white);
        break;
    case 7:
        for (float y : {-0.5f, 0.0f, 0.5f}) {
            hBand(y * r, w * 1.5f);
        }
        break;
    case 8:
        for (float x : {-0.5f, 0.0f, 0.5f}) {
            vBand(x * r, w * 1.5f);
        }
        break;
    case 9:
    case 13:
        // The wrapper's film over the body.
        canvas.paintOver(Ref<DistanceField>{&body}, colors::white, 1.0f, 0.18f);
        band(canvas, clip, {c.x - r * 0.35f, c.y - r * 1.2f}, {c.x - r * 0.35f, c.y + r * 1.2f}, w * 0.5f,
             0.6f);
        band(canvas, clip, {c.x + r * 0.35f, c.y - r * 1.2f}, {c.x + r * 0.35f, c.y + r * 1.2f}, w * 0.5f,
             0.6f);
        break;
    case 10:
    case 12:
        diagonal(w * 1.1f);
        break;
    case 11:
        // Two bands each way are enough to part the body into three by three fields.
        for (float k : {-0.38f, 0.38f}) {
            hBand(k * r, w);
            vBand(k * r, w);
        }
        break;
    case 14:
        for (int k = 0; k < 4; ++k) {
            pointer(canvas, c, r, kPi / 4.0f + static_cast<float>(k) * kPi / 2.0f);
        }
        break;
    case 15:
        for (int k = 0; k < 4; ++k) {
            pointer(canvas, c, r, static_cast<float>(k) * kPi / 2.0f);
        }
        break;
    case 17:
        if (colourType != 0) {
            canvas.fill(Stroke<Circle>{Circle{c, r * 0.98f}, r * 0.09f}, tones.base);
        }
        break;
    // Kind 16 has already returned; a number without a case keeps the plain base.
    default:
        break;
    }
    // The gloss comes last so that it lies over the marks as well as the base.
    Glossy::gloss(canvas, body, 0.45f, skill != 17 && !bomb);
    return canvas.toImage();
}

} // namespace sl::art
