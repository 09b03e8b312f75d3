/*
 * Draws the interface icons by name, each around a given centre and scaled by one size, so the
 * same code serves a full picture and a small sign inside another icon. A table pairs names with
 * drawing functions; a name that is not found there is handed on to the booster items. Drawing
 * onto an existing canvas is the basic step, and making a separate image only wraps it in a new
 * square canvas. Most icons are put together from a few shared helpers and painted back to front,
 * so the order of the fills decides what hides what.
 */
#include "art/IconPainter.h"

#include "art/BoosterPainter.h"
#include "art/Glossy.h"
#include "art/Glyphs.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <functional>
#include <utility>
#include <vector>

namespace sl::art {

namespace {

using Draw = std::function<void(Canvas&, Vec2, float)>;

// Edge, shadow offset and gloss for a shape in an icon of size s. Because the edge scales, an icon
// drawn small inside another gets a thinner one: 3.36 pixels at size 96, 1.68 at 48.
GlossStyle gloss(float s, bool sparkle = true) {
    return GlossStyle{s * 0.035f, 0.35f, {0.0f, s * 0.035f}, 0.75f, 0.4f, sparkle};
}

// A glossy round button face; the symbol goes on top.
void badge(Canvas& canvas, Vec2 c, float s, const Tones& t) {
    // The glint is switched off because a symbol or text is painted over the face.
    Glossy::drawShape(canvas, Circle{c, s * 0.44f}, t, gloss(s, false));
}

// The grown copy goes first and shows as a translucent dark rim 0.035 of the size wide. Strokes
// that belong together should be joined with unite() before the call; drawn one by one, the rim of
// the second would cut across the first.
template <class S>
void whiteSymbol(Canvas& canvas, const S& shape, float s) {
    canvas.fill(Grown<S>{shape, s * 0.035f}, Palette::ink().withAlpha(0.6f));
    canvas.fill(shape, colors::white);
}

void textOn(Canvas& canvas, std::string_view text, Vec2 c, float unit, float weight, Color fill, Color rim) {
    // Centres the text on c: half its width to the left and 3 units up, which is half of the 6
    // unit letter height.
    Strokes strokes =
        Glyphs::text(text, {c.x - Glyphs::textWidth(text, unit) * 0.5f, c.y - unit * 3.0f}, unit, weight);
    // The strokes are sampled once and both fills read the result by reference, so field has to
    // live until the last fill is done.
    DistanceField field(strokes);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), weight * 0.4f}, rim);
    canvas.fill(ref(field), fill);
}

void heart(Canvas& canvas, Vec2 c, float s) {
    Glossy::drawShape(canvas, Polygon::heart(c, s * 0.42f), Palette::candy(1), gloss(s));
}

void star(Canvas& canvas, Vec2 c, float s, bool filled) {
    Polygon shape = Polygon::star(5, {c.x, c.y + s * 0.03f}, s * 0.46f, s * 0.22f);
    if (filled) {
        // A negative amount pulls the outline inwards, so the star ends up slightly smaller than
        // its two radii say.
        Glossy::drawShape(canvas, Grown<Polygon>{shape, -s * 0.02f}, Palette::gold(), gloss(s));
    } else {
        // The same outline in grey tones, with a weaker shadow and gloss and no glint, so filled
        // and empty stars line up when one replaces the other.
        Glossy::drawShape(
            canvas, Grown<Polygon>{shape, -s * 0.02f},
            Tones{Color::hex(0x8A7A9A), Color::hex(0xB8AAC8), Color::hex(0x5A4A6A), Color::hex(0x2A2036)},
            GlossStyle{s * 0.035f, 0.2f, {0.0f, s * 0.03f}, 0.3f, 0.4f, false});
    }
}

void padlock(Canvas& canvas, Vec2 c, float s) {
    Tones metal = Palette::metal();
    // The shackle is the upper half circle, as y grows downwards. It is painted twice, wide in the
    // outline colour and then narrower in metal, and before the body, which covers its two ends.
    canvas.fill(Arc{{c.x, c.y - s * 0.08f}, s * 0.17f, -kPi, 0.0f, s * 0.07f}, metal.outline);
    canvas.fill(Arc{{c.x, c.y - s * 0.08f}, s * 0.17f, -kPi, 0.0f, s * 0.045f},
                Paint::linear({c.x - s * 0.2f, c.y}, {c.x + s * 0.2f, c.y}, metal.light, metal.dark));
    Glossy::drawShape(canvas, RoundRect{{c.x, c.y + s * 0.14f}, s * 0.28f, s * 0.22f, s * 0.06f},
                      Palette::gold(), gloss(s));
    // The keyhole is a disc with a short slot running down from it.
    canvas.fill(Circle{{c.x, c.y + s * 0.1f}, s * 0.06f}, Palette::ink());
    canvas.fill(Capsule{{c.x, c.y + s * 0.12f}, {c.x, c.y + s * 0.24f}, s * 0.03f}, Palette::ink());
}

void gear(Canvas& canvas, Vec2 c, float s) {
    Polygon cog = Polygon::star(8, c, s * 0.42f, s * 0.32f, 0.0f);
    // The hole is cut out of the shape before shading, so the background shows through it and the
    // dark edge follows it as well.
    Glossy::drawShape(canvas, Difference<Grown<Polygon>, Circle>{{cog, s * 0.03f}, Circle{c, s * 0.13f}},
                      Palette::metal(), gloss(s, false));
}

void note(Canvas& canvas, Vec2 c, float s) {
    Glossy::drawShape(canvas, Ellipse{{c.x - s * 0.12f, c.y + s * 0.2f}, s * 0.13f, s * 0.1f},
                      Palette::candy(5), gloss(s, false));
    Glossy::drawShape(canvas, Ellipse{{c.x + s * 0.2f, c.y + s * 0.12f}, s * 0.13f, s * 0.1f},
                      Palette::candy(5), gloss(s, false));
    // The stems stand at the right-hand edges of the two heads, and the beam joins their upper
    // ends; the three share one colour and merge into a single sign.
    canvas.fill(Capsule{{c.x, c.y + s * 0.2f}, {c.x, c.y - s * 0.3f}, s * 0.04f}, Palette::candy(5).dark);
    canvas.fill(Capsule{{c.x + s * 0.32f, c.y + s * 0.12f}, {c.x + s * 0.32f, c.y - s * 0.36f}, s * 0.04f},
                Palette::candy(5).dark);
    canvas.fill(Capsule{{c.x, c.y - s * 0.3f}, {c.x + s * 0.32f, c.y - s * 0.36f}, s * 0.06f},
                Palette::candy(5).dark);
}

void speaker(Canvas& canvas, Vec2 c, float s) {
    // From the narrow back on the left to the wide mouth at x = 0.02, the same point the waves of
    // "sound_on" are centred on.
    Polygon cone({{c.x - s * 0.34f, c.y - s * 0.1f},
                  {c.x - s * 0.18f, c.y - s * 0.1f},
                  {c.x + s * 0.02f, c.y - s * 0.3f},
                  {c.x + s * 0.02f, c.y + s * 0.3f},
                  {c.x - s * 0.18f, c.y + s * 0.1f},
                  {c.x - s * 0.34f, c.y + s * 0.1f}});
    Glossy::drawShape(canvas, Grown<Polygon>{cone, s * 0.02f}, Palette::candy(3), gloss(s, false));
}

void slash(Canvas& canvas, Vec2 c, float s) {
    // A wider white bar lies under the coloured one, which keeps the slash apart from the symbol
    // it crosses.
    canvas.fill(Capsule{{c.x - s * 0.36f, c.y - s * 0.36f}, {c.x + s * 0.36f, c.y + s * 0.36f}, s * 0.07f},
                colors::white);
    canvas.fill(Capsule{{c.x - s * 0.36f, c.y - s * 0.36f}, {c.x + s * 0.36f, c.y + s * 0.36f}, s * 0.045f},
                Palette::candy(1).base);
}

// dir is 1 for right and -1 for left. It multiplies the x offsets alone, so the left arrow is the
// mirror image of the right one.
void arrow(Canvas& canvas, Vec2 c, float s, float dir) {
    Polygon shape({{c.x + dir * s * 0.3f, c.y},
                   {c.x - dir * s * 0.05f, c.y - s * 0.32f},
                   {c.x - dir * s * 0.05f, c.y - s * 0.14f},
                   {c.x - dir * s * 0.32f, c.y - s * 0.14f},
                   {c.x - dir * s * 0.32f, c.y + s * 0.14f},
                   {c.x - dir * s * 0.05f, c.y + s * 0.14f},
                   {c.x - dir * s * 0.05f, c.y + s * 0.32f}});
    Glossy::drawShape(canvas, Grown<Polygon>{shape, s * 0.03f}, Palette::candy(4), gloss(s, false));
}

// A white "play" triangle pointing right: its back edge `back` behind the centre and `half` high on
// either side, its tip `front` ahead, rounded by `round` (all in icon sizes).
Grown<Polygon> playMark(Vec2 c, float s, float back, float front, float half, float round) {
    return Grown<Polygon>{
        Polygon({{c.x - s * back, c.y - s * half}, {c.x + s * front, c.y}, {c.x - s * back, c.y + s * half}}),
        s * round};
}

// The symbol struck through, for a switched-off setting.
Draw crossedOut(void (*symbol)(Canvas&, Vec2, float)) {
    // Captures a plain function pointer by value, so the returned drawer does not depend on local
    // state. The slash must come second to lie on top.
    return [symbol](Canvas& cv, Vec2 c, float s) {
        symbol(cv, c, s);
        slash(cv, c, s);
    };
}

// A round badge with a white sign on it.
Draw signBadge(int colourType, std::string_view sign) {
    // sign is kept as a view, not as a copy, so it must refer to text that outlives the table,
    // such as the literals passed below.
    return [colourType, sign](Canvas& cv, Vec2 c, float s) {
        badge(cv, c, s, Palette::candy(colourType));
        // One character at this unit is 0.24 of the size wide and 0.36 high, which fits well
        // inside the badge.
        textOn(cv, sign, c, s * 0.06f, s * 0.08f, colors::white, Palette::ink().withAlpha(0.6f));
    };
}

void giftBox(Canvas& canvas, Vec2 c, float s) {
    Glossy::drawShape(canvas, RoundRect{{c.x, c.y + s * 0.12f}, s * 0.34f, s * 0.26f, s * 0.04f},
                      Palette::candy(5), gloss(s, false));
    Glossy::drawShape(canvas, RoundRect{{c.x, c.y - s * 0.14f}, s * 0.4f, s * 0.08f, s * 0.03f},
                      Palette::candy(5), gloss(s, false));
    // Painted after the box and the lid, so the ribbon runs over both, from just above the lid to
    // the bottom of the box.
    canvas.fill(RoundRect{{c.x, c.y + s * 0.05f}, s * 0.06f, s * 0.34f, 0.0f}, Palette::gold().base);
    for (float side : {-1.0f, 1.0f}) {
        // The loops lie 0.13 to each side and are 0.13 in half width, so they meet in the middle
        // above the ribbon.
        Ellipse loop{{c.x + side * s * 0.13f, c.y - s * 0.3f}, s * 0.13f, s * 0.08f};
        // Filled solid first; the gold ring on top then leaves the dark colour showing inside the
        // loop and round its edge.
        canvas.fill(Grown<Ellipse>{loop, s * 0.02f}, Palette::gold().outline);
        canvas.fill(Stroke<Ellipse>{loop, s * 0.06f}, Palette::gold().base);
    }
}

// Built on the first call and kept. The order here is the order names() reports, and drawIcon()
// takes the first match, so a second entry with the same name would never be drawn.
const std::vector<std::pair<std::string_view, Draw>>& drawers() {
    static const std::vector<std::pair<std::string_view, Draw>> table{
        {"gold",
         [](Canvas& cv, Vec2 c, float s) {
             // A coin: a glossy disc, then a darker ring and a light star laid flat on its face.
             Glossy::drawShape(cv, Circle{c, s * 0.42f}, Palette::gold(), gloss(s));
             cv.fill(Stroke<Circle>{Circle{c, s * 0.3f}, s * 0.04f}, Palette::gold().dark.withAlpha(0.6f));
             cv.fill(Polygon::star(5, c, s * 0.18f, s * 0.08f), Palette::gold().light);
         }},
        {"heart", heart},
        {"heart_infinite",
         [](Canvas& cv, Vec2 c, float s) {
             heart(cv, c, s);
             for (float side : {-1.0f, 1.0f}) {
                 // Two rings centred 0.1 to each side with a radius of 0.09, close enough for
                 // their strokes to touch and read as a lying figure eight.
                 whiteSymbol(
                     cv,
                     Stroke<Circle>{Circle{{c.x + side * s * 0.1f, c.y - s * 0.02f}, s * 0.09f}, s * 0.05f},
                     s);
             }
         }},
        {"heart_plus",
         [](Canvas& cv, Vec2 c, float s) {
             heart(cv, c, s);
             // Both bars are joined first, so one rim runs round the whole cross.
             whiteSymbol(cv,
                         unite(Capsule{{c.x, c.y - s * 0.16f}, {c.x, c.y + s * 0.12f}, s * 0.05f},
                               Capsule{{c.x - s * 0.14f, c.y - s * 0.02f},
                                       {c.x + s * 0.14f, c.y - s * 0.02f},
                                       s * 0.05f}),
                         s);
         }},
        {"heart_five",
         [](Canvas& cv, Vec2 c, float s) {
             heart(cv, c, s);
             // The digit gets a box 0.2 wide and 0.3 high, set slightly above the centre of the
             // icon, where a heart is broad.
             whiteSymbol(cv,
                         Glyphs::digit(5, {c.x - s * 0.1f, c.y - s * 0.17f, c.x + s * 0.1f, c.y + s * 0.13f},
                                       s * 0.07f),
                         s);
         }},
        {"heart_broken",
         [](Canvas& cv, Vec2 c, float s) {
             heart(cv, c, s);
             // Three strokes in a zigzag, each starting where the last one ended, filled together
             // as one crack.
             Strokes crack;
             crack.lines = {
                 {{c.x, c.y - s * 0.22f}, {c.x - s * 0.06f, c.y - s * 0.08f}, s * 0.03f},
                 {{c.x - s * 0.06f, c.y - s * 0.08f}, {c.x + s * 0.05f, c.y + s * 0.04f}, s * 0.03f},
                 {{c.x + s * 0.05f, c.y + s * 0.04f}, {c.x - s * 0.02f, c.y + s * 0.3f}, s * 0.03f}};
             cv.fill(crack, Palette::candy(1).outline);
         }},
        {"star", [](Canvas& cv, Vec2 c, float s) { star(cv, c, s, true); }},
        {"star_empty", [](Canvas& cv, Vec2 c, float s) { star(cv, c, s, false); }},
        {"lock", padlock},
        {"close",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(1));
             // The diagonals are joined so that the rim of one does not cut through the other
             // where they cross.
             whiteSymbol(cv,
                         unite(Capsule{{c.x - s * 0.15f, c.y - s * 0.15f},
                                       {c.x + s * 0.15f, c.y + s * 0.15f},
                                       s * 0.06f},
                               Capsule{{c.x + s * 0.15f, c.y - s * 0.15f},
                                       {c.x - s * 0.15f, c.y + s * 0.15f},
                                       s * 0.06f}),
                         s);
         }},
        {"pause",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(3));
             whiteSymbol(cv,
                         unite(RoundRect{{c.x - s * 0.09f, c.y}, s * 0.05f, s * 0.18f, s * 0.03f},
                               RoundRect{{c.x + s * 0.09f, c.y}, s * 0.05f, s * 0.18f, s * 0.03f}),
                         s);
         }},
        {"play",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(4));
             whiteSymbol(cv, playMark(c, s, 0.1f, 0.2f, 0.18f, 0.03f), s);
         }},
        {"settings", gear},
        {"plus",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(4));
             whiteSymbol(cv,
                         unite(Capsule{{c.x, c.y - s * 0.2f}, {c.x, c.y + s * 0.2f}, s * 0.07f},
                               Capsule{{c.x - s * 0.2f, c.y}, {c.x + s * 0.2f, c.y}, s * 0.07f}),
                         s);
         }},
        {"check",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(4));
             // The short and the long stroke share the point at -0.05, 0.15, which makes the
             // corner of the tick.
             whiteSymbol(cv,
                         unite(Capsule{{c.x - s * 0.18f, c.y}, {c.x - s * 0.05f, c.y + s * 0.15f}, s * 0.06f},
                               Capsule{{c.x - s * 0.05f, c.y + s * 0.15f},
                                       {c.x + s * 0.2f, c.y - s * 0.15f},
                                       s * 0.06f}),
                         s);
         }},
        {"arrow_left", [](Canvas& cv, Vec2 c, float s) { arrow(cv, c, s, -1.0f); }},
        {"arrow_right", [](Canvas& cv, Vec2 c, float s) { arrow(cv, c, s, 1.0f); }},
        {"music_on", note},
        {"music_off", crossedOut(note)},
        {"sound_on",
         [](Canvas& cv, Vec2 c, float s) {
             speaker(cv, c, s);
             // Two waves with radii 0.16 and 0.28, each spanning 0.7 radians, about 40 degrees, to
             // either side of the speaker's axis.
             for (int k = 0; k < 2; ++k) {
                 cv.fill(Arc{{c.x + s * 0.02f, c.y},
                             s * (0.16f + 0.12f * static_cast<float>(k)),
                             -0.7f,
                             0.7f,
                             s * 0.035f},
                         Palette::candy(3).dark);
             }
         }},
        {"sound_off", crossedOut(speaker)},
        {"shop",
         [](Canvas& cv, Vec2 c, float s) {
             // The handle comes first because the bag, whose top edge lies above the handle's
             // ends, has to hide them.
             cv.fill(Arc{{c.x, c.y - s * 0.12f}, s * 0.14f, -kPi, 0.0f, s * 0.035f},
                     Palette::candy(6).outline);
             Glossy::drawShape(cv, RoundRect{{c.x, c.y + s * 0.1f}, s * 0.3f, s * 0.26f, s * 0.06f},
                               Palette::candy(6), gloss(s));
             // Calling back into drawIcon() works because this runs when the icon is drawn, after
             // the table is complete. Doing it while the table is being built would enter its
             // initialisation again.
             IconPainter::drawIcon(cv, "gold", {c.x, c.y + s * 0.12f}, s * 0.36f);
         }},
        {"gift", giftBox},
        {"video",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, RoundRect{c, s * 0.42f, s * 0.3f, s * 0.08f}, Palette::candy(5),
                               gloss(s, false));
             whiteSymbol(cv, playMark(c, s, 0.08f, 0.16f, 0.14f, 0.02f), s);
         }},
        {"wheel",
         [](Canvas& cv, Vec2 c, float s) {
             // The dark disc is 0.04 larger than the coloured one and remains visible as its edge.
             cv.fill(Circle{c, s * 0.44f}, Palette::ink());
             cv.fill(Circle{c, s * 0.4f}, Paint::hueWheel(c, 0.0f, 0.65f, 1.0f));
             // Eight spokes at steps of 45 degrees divide the wheel into eight equal sectors.
             for (int k = 0; k < 8; ++k) {
                 cv.fill(Capsule{c, polar(c, s * 0.4f, static_cast<float>(k) * kPi / 4.0f), s * 0.012f},
                         colors::white);
             }
             // The hub is painted after the spokes to cover the point where they all meet.
             Glossy::drawShape(cv, Circle{c, s * 0.1f}, Palette::gold(), gloss(s, false));
             // The pointer hangs from above with its tip at 0.32 from the centre, so it overlaps
             // the coloured disc of radius 0.4.
             cv.fill(Grown<Polygon>{Polygon({{c.x - s * 0.07f, c.y - s * 0.48f},
                                             {c.x + s * 0.07f, c.y - s * 0.48f},
                                             {c.x, c.y - s * 0.32f}}),
                                    s * 0.01f},
                     Palette::candy(1).base);
         }},
        {"calendar",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, RoundRect{{c.x, c.y + s * 0.04f}, s * 0.38f, s * 0.36f, s * 0.06f},
                               Tones{colors::white, colors::white, Color::hex(0xE0D8E8), Palette::ink()},
                               gloss(s, false));
             // The band reaches from -0.32 to -0.12 and so lines up with the top of the page. The
             // number is centred in the space below it.
             cv.fill(RoundRect{{c.x, c.y - s * 0.22f}, s * 0.38f, s * 0.1f, s * 0.04f},
                     Palette::candy(1).base);
             textOn(cv, "7", {c.x, c.y + s * 0.1f}, s * 0.05f, s * 0.07f, Palette::candy(1).base,
                    colors::white);
         }},
        {"task",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, RoundRect{c, s * 0.32f, s * 0.42f, s * 0.05f}, Palette::wood(),
                               gloss(s, false));
             cv.fill(RoundRect{{c.x, c.y + s * 0.04f}, s * 0.25f, s * 0.33f, s * 0.03f}, colors::white);
             // Three rows at -0.16, 0 and 0.16. Each has a tick made of two strokes that share
             // their lowest point, and a grey line to its right.
             for (int k = 0; k < 3; ++k) {
                 float y = c.y - s * 0.16f + static_cast<float>(k) * s * 0.16f;
                 cv.fill(Capsule{{c.x - s * 0.17f, y}, {c.x - s * 0.12f, y + s * 0.04f}, s * 0.025f},
                         Palette::candy(4).base);
                 cv.fill(
                     Capsule{{c.x - s * 0.12f, y + s * 0.04f}, {c.x - s * 0.05f, y - s * 0.05f}, s * 0.025f},
                     Palette::candy(4).base);
                 cv.fill(Capsule{{c.x, y}, {c.x + s * 0.17f, y}, s * 0.02f}, Color::hex(0x9A8AAA));
             }
             // The clip lies across the top edge of the board: it spans -0.45 to -0.35 and the
             // board starts at -0.42.
             cv.fill(RoundRect{{c.x, c.y - s * 0.4f}, s * 0.12f, s * 0.05f, s * 0.02f},
                     Palette::metal().base);
         }},
        {"help", signBadge(3, "?")},
        {"language",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, Circle{c, s * 0.4f}, Palette::candy(3), gloss(s, false));
             // A narrow upright ellipse as tall as the globe passes for two curved meridians; the
             // straight lines add the middle one and the equator.
             cv.fill(Stroke<Ellipse>{Ellipse{c, s * 0.16f, s * 0.4f}, s * 0.03f},
                     colors::white.withAlpha(0.8f));
             cv.fill(Capsule{{c.x - s * 0.4f, c.y}, {c.x + s * 0.4f, c.y}, s * 0.015f},
                     colors::white.withAlpha(0.8f));
             cv.fill(Capsule{{c.x, c.y - s * 0.4f}, {c.x, c.y + s * 0.4f}, s * 0.015f},
                     colors::white.withAlpha(0.8f));
             // At a height of 0.2 a circle of radius 0.4 is about 0.346 wide to each side, so
             // lines of 0.34 end just at its edge.
             for (float y : {-0.2f, 0.2f}) {
                 cv.fill(Capsule{{c.x - s * 0.34f, c.y + y * s}, {c.x + s * 0.34f, c.y + y * s}, s * 0.015f},
                         colors::white.withAlpha(0.8f));
             }
         }},
        {"moves",
         [](Canvas& cv, Vec2 c, float s) {
             // One pass draws the upper arc with its head on the right, the other the lower arc
             // with its head on the left. Together they turn clockwise.
             for (float side : {-1.0f, 1.0f}) {
                 // Each arc spans 0.8 pi, or 144 degrees, which leaves gaps at the left and right
                 // for the arrowheads.
                 Arc a{c, s * 0.3f, side > 0 ? -kPi * 0.9f : kPi * 0.1f, side > 0 ? -kPi * 0.1f : kPi * 0.9f,
                       s * 0.05f};
                 cv.fill(Grown<Arc>{a, s * 0.025f}, Palette::ink());
                 cv.fill(a, Palette::candy(2).base);
                 // tip is the middle of the head's flat side, not its point. It lies 0.05 pi past
                 // the end of the arc, and the point is 0.12 further along dir: down on the right,
                 // up on the left.
                 Vec2 tip = polar(c, s * 0.3f, side > 0 ? -kPi * 0.05f : kPi * 0.95f);
                 Vec2 dir{0.0f, side};
                 Polygon head(
                     {tip + dir * (s * 0.12f), tip + Vec2{s * 0.11f, 0.0f}, tip - Vec2{s * 0.11f, 0.0f}});
                 cv.fill(Grown<Polygon>{head, s * 0.025f}, Palette::ink());
                 cv.fill(head, Palette::candy(2).base);
             }
         }},
        {"hand",
         [](Canvas& cv, Vec2 c, float s) {
             Tones skin{Color::hex(0xFFD8B8), Color::hex(0xFFF0E4), Color::hex(0xE0A07A),
                        Color::hex(0x6A3A22)};
             // The palm and the raised finger are one shape, so no dark edge separates them. The
             // sleeve below is painted last, over the wrist.
             Glossy::drawShape(
                 cv,
                 unite(RoundRect{{c.x + s * 0.05f, c.y + s * 0.15f}, s * 0.22f, s * 0.2f, s * 0.1f},
                       Capsule{{c.x - s * 0.08f, c.y + s * 0.05f},
                               {c.x - s * 0.08f, c.y - s * 0.36f},
                               s * 0.075f}),
                 skin, gloss(s, false));
             cv.fill(RoundRect{{c.x + s * 0.05f, c.y + s * 0.4f}, s * 0.2f, s * 0.06f, s * 0.02f},
                     Palette::candy(3).base);
         }},
        {"home",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, RoundRect{{c.x, c.y + s * 0.12f}, s * 0.28f, s * 0.24f, s * 0.04f},
                               Palette::caramel(), gloss(s, false));
             // The roof follows the walls because its base, at -0.06, has to cover their top edge
             // at -0.12. It is also wider than they are, which gives the eaves.
             Glossy::drawShape(cv,
                               Grown<Polygon>{Polygon({{c.x - s * 0.38f, c.y - s * 0.06f},
                                                       {c.x, c.y - s * 0.4f},
                                                       {c.x + s * 0.38f, c.y - s * 0.06f}}),
                                              s * 0.03f},
                               Palette::candy(1), gloss(s, false));
             cv.fill(RoundRect{{c.x, c.y + s * 0.22f}, s * 0.08f, s * 0.14f, s * 0.03f},
                     Palette::wood().dark);
         }},
        {"retry",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(6));
             // The arc covers 1.6 pi, or 288 degrees, and leaves a gap of 72 degrees at the top.
             whiteSymbol(cv, Arc{c, s * 0.2f, -kPi * 0.3f, kPi * 1.3f, s * 0.045f}, s);
             // The same angle as the start of the arc, so the head stays attached to it. If one of
             // the two changes, the other has to follow.
             Vec2 tip = polar(c, s * 0.2f, -kPi * 0.3f);
             whiteSymbol(cv,
                         Polygon({{tip.x - s * 0.12f, tip.y - s * 0.02f},
                                  {tip.x + s * 0.06f, tip.y - s * 0.14f},
                                  {tip.x + s * 0.07f, tip.y + s * 0.08f}}),
                         s);
         }},
        {"next",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(4));
             // The two chevrons are separate symbols, so each gets its own rim and a dark line
             // stays between them. Inside a chevron, unite() keeps the corner free of one.
             for (float dx : {-0.08f, 0.1f}) {
                 whiteSymbol(cv,
                             unite(Capsule{{c.x + dx * s - s * 0.07f, c.y - s * 0.14f},
                                           {c.x + dx * s + s * 0.07f, c.y},
                                           s * 0.045f},
                                   Capsule{{c.x + dx * s + s * 0.07f, c.y},
                                           {c.x + dx * s - s * 0.07f, c.y + s * 0.14f},
                                           s * 0.045f}),
                             s);
             }
         }},
        {"trophy",
         [](Canvas& cv, Vec2 c, float s) {
             // The handles are whole rings; the cup, painted afterwards, hides their inner halves.
             for (float side : {-1.0f, 1.0f}) {
                 cv.fill(
                     Stroke<Circle>{Circle{{c.x + side * s * 0.25f, c.y - s * 0.12f}, s * 0.1f}, s * 0.05f},
                     Palette::gold().dark);
             }
             Glossy::drawShape(cv,
                               Grown<Polygon>{Polygon({{c.x - s * 0.26f, c.y - s * 0.32f},
                                                       {c.x + s * 0.26f, c.y - s * 0.32f},
                                                       {c.x + s * 0.16f, c.y + s * 0.02f},
                                                       {c.x - s * 0.16f, c.y + s * 0.02f}}),
                                              s * 0.04f},
                               Palette::gold(), gloss(s));
             // The stem starts just above the cup's lower edge, so no gap opens between the two.
             cv.fill(RoundRect{{c.x, c.y + s * 0.14f}, s * 0.05f, s * 0.1f, 0.0f}, Palette::gold().dark);
             Glossy::drawShape(cv, RoundRect{{c.x, c.y + s * 0.32f}, s * 0.2f, s * 0.07f, s * 0.03f},
                               Palette::wood(), gloss(s, false));
         }},
        {"clock",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, Circle{c, s * 0.42f}, Palette::candy(3), gloss(s, false));
             // The white face is 0.1 smaller in radius than the case, which stays visible as a
             // coloured ring.
             cv.fill(Circle{c, s * 0.32f}, colors::white);
             // The two hands differ in length, 0.22 up and about 0.16 to the lower right, so they
             // can be told apart.
             cv.fill(Capsule{c, {c.x, c.y - s * 0.22f}, s * 0.03f}, Palette::ink());
             cv.fill(Capsule{c, {c.x + s * 0.15f, c.y + s * 0.05f}, s * 0.03f}, Palette::ink());
         }},
        {"noads",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Tones{colors::white, colors::white, Color::hex(0xE0D8E8), Palette::ink()});
             // Two letters at this unit are 9.6 * 0.045, about 0.43 of the size wide, and so fit
             // inside the ring of radius 0.38.
             textOn(cv, "AD", c, s * 0.045f, s * 0.06f, Palette::candy(3).base, colors::white);
             cv.fill(Stroke<Circle>{Circle{c, s * 0.38f}, s * 0.06f}, Palette::candy(1).base);
             // The two angles are pi apart, so the bar is a full diameter from top left to bottom
             // right. It comes last in order to cross the letters.
             cv.fill(Capsule{polar(c, s * 0.38f, -kPi * 0.75f), polar(c, s * 0.38f, kPi * 0.25f), s * 0.03f},
                     Palette::candy(1).base);
         }},
        {"share",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(3));
             Vec2 a{c.x - s * 0.14f, c.y}, b{c.x + s * 0.14f, c.y - s * 0.15f},
                 d{c.x + s * 0.14f, c.y + s * 0.15f};
             // The links go down first; the discs at their ends then cover the joints and get rims
             // of their own.
             whiteSymbol(cv, unite(Capsule{a, b, s * 0.025f}, Capsule{a, d, s * 0.025f}), s);
             for (Vec2 p : {a, b, d}) {
                 whiteSymbol(cv, Circle{p, s * 0.07f}, s);
             }
         }},
        {"user",
         [](Canvas& cv, Vec2 c, float s) {
             badge(cv, c, s, Palette::candy(5));
             // A disc for the head and a flat ellipse for the shoulders, with a small gap between
             // them that the dark rim fills.
             whiteSymbol(cv,
                         unite(Circle{{c.x, c.y - s * 0.1f}, s * 0.12f},
                               Ellipse{{c.x, c.y + s * 0.2f}, s * 0.2f, s * 0.12f}),
                         s);
         }},
        {"notice", signBadge(6, "!")},
        {"catalogue",
         [](Canvas& cv, Vec2 c, float s) {
             Glossy::drawShape(cv, RoundRect{c, s * 0.36f, s * 0.4f, s * 0.06f}, Palette::candy(1),
                               gloss(s, false));
             // The page is shifted right by 0.03, which leaves 0.11 of the cover on the left and
             // 0.05 on the right, like the spine of a book.
             cv.fill(RoundRect{{c.x + s * 0.03f, c.y}, s * 0.28f, s * 0.34f, s * 0.03f},
                     Color::hex(0xFFF6E8));
             IconPainter::drawIcon(cv, "video", {c.x + s * 0.03f, c.y}, s * 0.4f);
         }},
    };
    return table;
}

} // namespace

std::span<const std::string_view> IconPainter::names() {
    // Filled once and never changed, so the returned span stays valid after the call. The table's
    // own names come first, then the booster items.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, draw] : drawers()) {
            out.push_back(name);
        }
        for (std::string_view item : BoosterPainter::items()) {
            out.push_back(item);
        }
        return out;
    }();
    return names;
}

// The table is searched from the start, so an icon here takes precedence over a booster item of
// the same name.
bool IconPainter::drawIcon(Canvas& canvas, std::string_view name, Vec2 c, float s) {
    for (const auto& [key, draw] : drawers()) {
        if (key == name) {
            draw(canvas, c, s);
            return true;
        }
    }
    // Its result becomes ours; icon() reads false as an unknown name.
    return BoosterPainter::drawItem(canvas, name, c, s);
}

// Centres the icon on a square canvas and uses the full side as its size. For an unknown name the
// canvas is dropped and the result is empty.
std::optional<Image> IconPainter::icon(std::string_view name, int size) {
    Canvas canvas(size, size);
    if (!drawIcon(canvas, name, canvas.centre(), static_cast<float>(size))) {
        return std::nullopt;
    }
    return canvas.toImage();
}

} // namespace sl::art
