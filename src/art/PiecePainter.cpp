/*
 * Turns a piece key into a picture. Coloured keys such as "A_B" go to one of the four painters
 * here; other keys are offered to TreatPainter and then to MachinePainter. Each painter makes its
 * own canvas, derives a radius or half extent from the cell size and gives its offsets as
 * fractions of that, so the layout follows the cell. Layers go on back to front, so the order of
 * the fills decides what covers what.
 */
#include "art/PiecePainter.h"

#include "art/CandyPainter.h"
#include "art/CandyShape.h"
#include "art/Glossy.h"
#include "art/MachinePainter.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"
#include "art/TreatPainter.h"

#include <array>
#include <string>

namespace sl::art {

namespace {

// "A" … "F" to colour type 1 … 6; 0 for anything else.
int colourOfLetter(char c) {
    return c >= 'A' && c <= 'F' ? c - 'A' + 1 : 0;
}

} // namespace

std::optional<Image> PiecePainter::draw(std::string_view key, int cell) {
    // The length test must come first, because the indexing after it needs three characters. "G_B"
    // gives colour 0 and so goes on to the painters below.
    if (key.size() == 3 && key[1] == '_' && colourOfLetter(key[0]) > 0) {
        int colour = colourOfLetter(key[0]);
        switch (key[2]) {
        case 'B':
            return sugarDusted(colour, cell);
        case 'C':
            return gummy(colour, cell);
        case 'R':
            return mood(colour, cell);
        case 'L':
            return crate(colour, cell);
        default:
            // A coloured key with an unknown last letter, such as "A_Z", ends here and is not
            // offered to TreatPainter or MachinePainter.
            return std::nullopt;
        }
    }
    if (auto treat = TreatPainter::draw(key, cell)) {
        return treat;
    }
    return MachinePainter::draw(key, cell);
}

Image PiecePainter::sugarDusted(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float r = static_cast<float>(cell) * 0.4f;
    CandyPainter::drawCandy(canvas, colourType, c, r);
    const DistanceField& body = CandyShape::body(colourType, c, r);
    // Rim and crystals are both cut to this outline, 0.08 r inside the edge. The rim's stroke
    // covers depths 0.06 r to 0.18 r, so 0.08 r to 0.18 r is left: about 3.1 to 6.9 pixels for a
    // 96 pixel cell, where r is 38.4.
    auto inside = Grown<Ref<DistanceField>>{ref(body), -r * 0.08f};
    // A frosted rim and sugar crystals.
    canvas.fill(
        Intersection<Stroke<Grown<Ref<DistanceField>>>, decltype(inside)>{
            {{ref(body), -r * 0.12f}, r * 0.12f}, inside},
        colors::white, 2.0f, 0.55f);
    // The seed depends on the colour alone (38 for colour 1, 193 for colour 6), so a colour keeps
    // its crystal pattern. Each crystal draws x, y, size and angle in that order; another order
    // scatters them differently.
    Rng rng(static_cast<std::uint32_t>(colourType) * 31U + 7U);
    for (int i = 0; i < 40; ++i) {
        Vec2 at{c.x + rng.range(-r, r), c.y + rng.range(-r, r)};
        float s = r * rng.range(0.035f, 0.07f);
        canvas.fill(
            Intersection<Turned<RoundRect>, decltype(inside)>{
                {RoundRect{at, s, s, s * 0.3f}, at, rng.range(0.0f, 1.5f)}, inside},
            colors::white.withAlpha(0.9f));
    }
    return canvas.toImage();
}

Image PiecePainter::gummy(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float r = static_cast<float>(cell) * 0.4f;
    const DistanceField& body = CandyShape::body(colourType, c, r);
    Tones t = Palette::candy(colourType);
    Tones jelly{t.base.lighter(0.2f).withAlpha(0.82f), t.light.withAlpha(0.9f), t.base.withAlpha(0.9f),
                t.dark};
    GlossStyle style;
    style.outline = r * 0.05f;
    style.rim = 0.7f;
    style.shadowOffset = {0.0f, r * 0.08f};
    Glossy::draw(canvas, body, jelly, style);
    // Air bubbles caught in the gummy and a soft inner glow.
    canvas.paintOver(Grown<Ref<DistanceField>>{ref(body), -r * 0.35f}, t.light, r * 0.3f, 0.5f);
    for (auto [dx, dy, s] :
         {std::array<float, 3>{0.25f, 0.3f, 0.09f}, {0.4f, 0.05f, 0.06f}, {-0.1f, 0.42f, 0.05f}}) {
        Circle bubble{{c.x + dx * r, c.y + dy * r}, s * r};
        canvas.fill(Stroke<Circle>{bubble, r * 0.025f}, colors::white.withAlpha(0.8f));
    }
    // The highlights go on after the bubbles, so they lie over them.
    Glossy::gloss(canvas, body, 1.0f, true);
    return canvas.toImage();
}

Image PiecePainter::mood(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float r = static_cast<float>(cell) * 0.4f;
    // A ring of every colour turning around the candy: it changes colour after every move.
    Circle ringPath{c, r * 0.98f};
    canvas.fill(Moved<Stroke<Circle>>{{ringPath, r * 0.2f}, {0.0f, r * 0.07f}}, Palette::shadow(), 3.0f);
    // The ink stroke is 0.22 r wide and the colour wheel over it 0.16 r, which leaves a dark
    // border of 0.03 r on either side.
    canvas.fill(Stroke<Circle>{ringPath, r * 0.22f}, Palette::ink());
    canvas.fill(Stroke<Circle>{ringPath, r * 0.16f}, Paint::hueWheel(c, 0.0f, 0.75f, 1.0f));
    for (int k = 0; k < 3; ++k) {
        float a = static_cast<float>(k) * 2.0f * kPi / 3.0f - kPi / 2.0f;
        // The tip leads the two back corners by 0.25 radians along the ring. The back corners, at
        // 1.1 r and 0.86 r, stick out past the coloured band (0.9 r to 1.06 r), so the head reads
        // as an arrow.
        Vec2 tip = polar(c, r * 0.98f, a + 0.35f);
        Vec2 back1 = polar(c, r * 1.1f, a + 0.1f), back2 = polar(c, r * 0.86f, a + 0.1f);
        canvas.fill(Grown<Polygon>{Polygon({tip, back1, back2}), r * 0.02f}, colors::white);
    }
    CandyPainter::drawCandy(canvas, colourType, c, r * 0.7f);
    return canvas.toImage();
}

Image PiecePainter::crate(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float h = static_cast<float>(cell) * 0.43f;
    Tones wood = Palette::wood();
    RoundRect box{c, h, h, h * 0.12f};
    canvas.fill(Moved<RoundRect>{box, {0.0f, h * 0.06f}}, Palette::shadow(), 3.0f);
    Glossy::outlined(canvas, box, Paint::linear({c.x, c.y - h}, {c.x, c.y + h}, wood.light, wood.base),
                     wood.outline, h * 0.06f);
    // Planks, a frame and a diagonal brace.
    for (float k : {-0.33f, 0.33f}) {
        canvas.fill(Capsule{{c.x - h * 0.9f, c.y + k * h}, {c.x + h * 0.9f, c.y + k * h}, h * 0.018f},
                    wood.dark);
    }
    canvas.fill(Stroke<RoundRect>{RoundRect{c, h * 0.84f, h * 0.84f, h * 0.08f}, h * 0.14f},
                wood.dark.lighter(0.15f));
    canvas.fill(Capsule{{c.x - h * 0.75f, c.y + h * 0.75f}, {c.x + h * 0.75f, c.y - h * 0.75f}, h * 0.08f},
                wood.dark);
    for (int k = 0; k < 4; ++k) {
        // 1.41 stands for the square root of 2: at 45 degrees it puts each nail about 0.84 h
        // across and down from the centre, on the corner of the frame's centre line.
        Vec2 nail = polar(c, h * 0.84f * 1.41f, kPi / 4.0f + static_cast<float>(k) * kPi / 2.0f);
        canvas.fill(Circle{nail, h * 0.06f}, Palette::metal().dark);
    }
    // The colour that opens it, on a round plate.
    canvas.fill(Circle{c, h * 0.5f}, Palette::ink());
    canvas.fill(Circle{c, h * 0.45f}, Paint::radial(c, h * 0.45f, colors::white, Color::hex(0xF2E6D0)));
    CandyPainter::drawCandy(canvas, colourType, c, h * 0.36f);
    return canvas.toImage();
}

} // namespace sl::art
