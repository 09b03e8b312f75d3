/*
 * Paints sweets that fill a cell, choosing the picture from a text key. `draw` finds the kind,
 * turns digits or letters in the key into a level, slice count or colour number, and calls the
 * matching painter; an unknown key gives an empty result. Painters build their picture on a canvas
 * of their own, from shadow and body up to highlights, so the order of the fills decides what
 * stays visible. Candies shown on wrappers, labels and in the bubble come from `CandyPainter`,
 * which shares the colour numbers used here. `jar` is the one painter whose image is larger than
 * the requested cell.
 */
#include "art/TreatPainter.h"

#include "art/BoardKeys.h"
#include "art/CandyPainter.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"

#include <array>
#include <string>

namespace sl::art {

namespace {

// The result is the colour number that `Palette::candy` and `CandyPainter` take, or -1 for a name
// not in the table. Zero is left out on purpose of the table's range, since `candyBar` uses it for
// the bar of many colours.
int barColour(std::string_view key) {
    static const std::array<std::pair<std::string_view, int>, 6> bars{
        {{"CHO_HONG", 1}, {"CHO_HUANG", 2}, {"CHO_LAN", 3}, {"CHO_LV", 4}, {"CHO_ZI", 5}, {"CHO_CHENG", 6}}};
    for (auto [name, colour] : bars) {
        if (key == name) {
            return colour;
        }
    }
    return -1;
}

} // namespace

std::optional<Image> TreatPainter::draw(std::string_view key, int cell) {
    if (key == "DG") {
        return cake(cell);
    }
    if (int slices = BoardKeys::numbered(key, "PIE", 4); slices != 0) {
        return pie(slices, cell);
    }
    // The bare name has no colour and so is not in the table of `barColour`; it is matched here
    // and passed on as 0.
    if (key == "CHO") {
        return candyBar(0, cell);
    }
    if (int colour = barColour(key); colour > 0) {
        return candyBar(colour, cell);
    }
    if (int level = BoardKeys::numbered(key, "STONE", 2); level != 0) {
        return rockCandy(level, cell);
    }
    if (key == "FM") {
        return jar(cell);
    }
    // The first letter gives the colour number, A to F becoming 1 to 6, so "CF" is 'C' - 'A' + 1 =
    // 3. The length is tested first, which keeps the two index reads within the key.
    if (key.size() == 2 && key[1] == 'F' && key[0] >= 'A' && key[0] <= 'F') {
        return jarContent(key[0] - 'A' + 1, cell);
    }
    return std::nullopt;
}

// Layers go from bottom to top: shadow, sponge, filling stripe, cream, stalk, cherry. The cream
// has to follow the sponge because it covers its upper edge.
Image TreatPainter::cake(int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Color ink = Palette::ink();
    // A round sponge cake seen from the side: body, cream top with drips, a cherry.
    RoundRect sponge{{c.x, c.y + s * 0.1f}, s * 0.36f, s * 0.22f, s * 0.08f};
    canvas.fill(Moved<RoundRect>{sponge, {0.0f, s * 0.04f}}, Palette::shadow(), 3.0f);
    Glossy::outlined(canvas, sponge,
                     Paint::linear({c.x, c.y - s * 0.1f}, {c.x, c.y + s * 0.3f}, Color::hex(0xF6C98A),
                                   Color::hex(0xC98A4A)),
                     ink, s * 0.025f);
    canvas.fill(Capsule{{c.x - s * 0.33f, c.y + s * 0.14f}, {c.x + s * 0.33f, c.y + s * 0.14f}, s * 0.03f},
                Color::hex(0xE0407A));
    Ellipse top{{c.x, c.y - s * 0.1f}, s * 0.37f, s * 0.11f};
    // The top and the two drips are joined into one shape before painting, so the outline runs
    // around the whole of the cream and no line crosses it where a drip begins. The drips end at
    // different heights to look uneven.
    auto cream = unite(
        top,
        unite(Capsule{{c.x - s * 0.2f, c.y - s * 0.08f}, {c.x - s * 0.2f, c.y + s * 0.02f}, s * 0.04f},
              Capsule{{c.x + s * 0.12f, c.y - s * 0.06f}, {c.x + s * 0.12f, c.y + s * 0.05f}, s * 0.04f}));
    Glossy::outlined(
        canvas, cream,
        Paint::linear({c.x, c.y - s * 0.2f}, {c.x, c.y + s * 0.05f}, colors::white, Color::hex(0xFBE3EC)),
        ink, s * 0.022f);
    Vec2 cherry{c.x + s * 0.02f, c.y - s * 0.2f};
    // The stalk's circle is centred 0.1 to the right of the cherry with a radius of 0.1, so at -pi
    // the arc begins exactly in the cherry's centre and bends up to the right. The cherry comes
    // next and hides that start.
    canvas.fill(Arc{{cherry.x + s * 0.1f, cherry.y}, s * 0.1f, -kPi, -kPi * 0.55f, s * 0.012f},
                Color::hex(0x3C7A22));
    Glossy::drawShape(canvas, Circle{cherry, s * 0.075f}, Palette::candy(1),
                      GlossStyle{s * 0.02f, 0.0f, {}, 0.9f, 0.4f, false});
    return canvas.toImage();
}

// `slices` is the number of quarters left, 1 to 4 when it comes from `draw`. A value of 0 would
// leave the empty tin, and more than 4 would paint over the first quarters again.
Image TreatPainter::pie(int slices, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    float r = s * 0.42f;
    // The tin, then one quarter of crust and filling per slice left, clockwise from the top left.
    canvas.fill(Moved<Circle>{Circle{c, r}, {0.0f, s * 0.03f}}, Palette::shadow(), 3.0f);
    canvas.fill(Circle{c, r}, Palette::metal().outline);
    canvas.fill(Circle{c, r - s * 0.025f}, Paint::radial(c, r, Palette::metal().dark, Palette::metal().base));
    for (int k = 0; k < slices; ++k) {
        // With y growing downwards, pi points left and 1.5 pi points up, so slice 0 fills the
        // upper left quarter, and further slices follow in the upper right, lower right and lower
        // left.
        float a0 = kPi + static_cast<float>(k) * kPi / 2.0f;
        std::vector<Vec2> pts{c};
        for (int i = 0; i <= 12; ++i) {
            // The wedge is the centre plus 13 points on the arc, 7.5 degrees apart. Counting to 12
            // inclusive is needed to reach the end of the quarter.
            pts.push_back(polar(c, r * 0.92f, a0 + static_cast<float>(i) / 12.0f * kPi / 2.0f));
        }
        Polygon wedge = Polygon(pts);
        // Scaling is done about the middle of the pie, not of the wedge, so the slice tips keep
        // meeting there and only the outer edge moves in. The crust ends at 0.92 * 0.95 = 0.874 of
        // r, and the filling, scaled once more by 0.78, at about 0.68.
        Polygon inner = wedge.scaled(c, 0.95f, 0.95f);
        canvas.fill(Grown<Polygon>{inner, s * 0.01f}, Color::hex(0x6E3A12));
        canvas.fill(inner, Paint::radial(c, r, Color::hex(0xF3C06A), Color::hex(0xD08A3A)));
        // Red filling with a lattice.
        Polygon filling = inner.scaled(c, 0.78f, 0.78f);
        canvas.fill(filling, Paint::radial(c, r * 0.8f, Color::hex(0xE8405A), Color::hex(0xA01830)));
        // Seven slanted strips in both directions are cut to the shape of the filling. Their
        // offsets are counted from the middle of the pie, from -0.66 r to 0.66 r, so the lattice
        // carries on from one slice to the next.
        for (int l = -3; l <= 3; ++l) {
            float off = static_cast<float>(l) * r * 0.22f;
            canvas.fill(
                Intersection<Capsule, Ref<Polygon>>{
                    Capsule{{c.x + off - r, c.y - r}, {c.x + off + r, c.y + r}, s * 0.018f}, ref(filling)},
                Color::hex(0xF3C06A));
            canvas.fill(
                Intersection<Capsule, Ref<Polygon>>{
                    Capsule{{c.x + off + r, c.y - r}, {c.x + off - r, c.y + r}, s * 0.018f}, ref(filling)},
                Color::hex(0xF3C06A));
        }
    }
    // The shine is laid over the full circle at the end, covering slices and bare tin alike, so it
    // looks the same however many slices are left.
    Glossy::gloss(canvas, DistanceField(Circle{c, r}), 0.35f, false);
    return canvas.toImage();
}

// Colour 0 means a rainbow wrapper with three candies; 1 to 6 give a wrapper and one candy of that
// colour.
Image TreatPainter::candyBar(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Color ink = Palette::ink();
    Tones choc = Palette::chocolate();
    // A chocolate bar, its right half in the coloured wrapper.
    RoundRect bar{c, s * 0.42f, s * 0.27f, s * 0.06f};
    canvas.fill(Moved<RoundRect>{bar, {0.0f, s * 0.04f}}, Palette::shadow(), 3.0f);
    Glossy::outlined(canvas, bar,
                     Paint::linear({c.x, c.y - s * 0.27f}, {c.x, c.y + s * 0.27f}, choc.light, choc.dark),
                     ink, s * 0.025f);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            // The four squares stand at 0.3 and 0.13 left of the centre. The right pair ends at
            // 0.06 left of it, while the wrapper begins at 0.08, so the wrapper cuts slightly over
            // them as if they went on below.
            Vec2 at{c.x - s * 0.3f + static_cast<float>(i) * s * 0.17f,
                    c.y - s * 0.12f + static_cast<float>(j) * s * 0.24f};
            RoundRect square{at, s * 0.07f, s * 0.09f, s * 0.02f};
            canvas.fill(square, choc.base);
            canvas.fill(Stroke<RoundRect>{square, s * 0.012f}, choc.light.withAlpha(0.6f));
        }
    }
    // The wrapper reaches 0.45 to the right and 0.29 up and down, a little past the bar's 0.42 and
    // 0.27, so no chocolate shows around it.
    Box wrapArea{c.x - s * 0.08f, c.y - s * 0.3f, c.x + s * 0.45f, c.y + s * 0.3f};
    RoundRect wrap{
        {(wrapArea.x0 + wrapArea.x1) * 0.5f, c.y}, (wrapArea.x1 - wrapArea.x0) * 0.5f, s * 0.29f, s * 0.05f};
    Paint paper = colourType == 0
                      ? Paint::hueWheel(c, 0.1f, 0.7f, 1.0f)
                      : Paint::linear({c.x, c.y - s * 0.3f}, {c.x, c.y + s * 0.3f},
                                      Palette::candy(colourType).light, Palette::candy(colourType).dark);
    Glossy::outlined(canvas, wrap, paper, ink, s * 0.025f);
    // Foil edge where the wrapper is torn open, and a band with the candy's shape.
    for (int k = 0; k < 6; ++k) {
        float y = c.y - s * 0.29f + static_cast<float>(k) * s * 0.1f;
        // Six triangles, 0.1 high and directly below one another, stand on the wrapper's left edge
        // and point 0.04 out over the chocolate, which makes the torn line.
        canvas.fill(Polygon({{wrap.c.x - wrap.hw, y},
                             {wrap.c.x - wrap.hw - s * 0.04f, y + s * 0.05f},
                             {wrap.c.x - wrap.hw, y + s * 0.1f}}),
                    Palette::metal().light);
    }
    canvas.fill(RoundRect{{wrap.c.x, c.y}, wrap.hw * 0.9f, s * 0.09f, s * 0.02f},
                colors::white.withAlpha(0.85f));
    if (colourType > 0) {
        CandyPainter::drawCandy(canvas, colourType, {wrap.c.x, c.y}, s * 0.08f);
    } else {
        for (int k = 0; k < 3; ++k) {
            // The three candies take the colours 1, 3 and 5 and stand 0.12 apart around the middle
            // of the wrapper. They are smaller than the single candy so that they fit side by side
            // on the band.
            CandyPainter::drawCandy(canvas, k * 2 + 1,
                                    {wrap.c.x - s * 0.12f + static_cast<float>(k) * s * 0.12f, c.y},
                                    s * 0.055f);
        }
    }
    // The shine follows the bar and not the wrapper, and goes last so that it passes over both
    // halves.
    Glossy::gloss(canvas, DistanceField(bar), 0.4f, false);
    return canvas.toImage();
}

// A level of 2 or more gives the pink cluster with 11 larger crystals and a ring around it; lower
// values give the pale blue one with 7. The stick is painted first so the crystals cover its top.
Image TreatPainter::rockCandy(int level, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones t =
        level >= 2
            ? Tones{Color::hex(0xE88AC0), Color::hex(0xFFE0F0), Color::hex(0xA0407A), Color::hex(0x5A1A44)}
            : Tones{Color::hex(0xA8D8F0), Color::hex(0xF4FCFF), Color::hex(0x5A98C0), Color::hex(0x244C6A)};
    // A cluster of sugar crystals on a stick; the double one has a second ring of crystals.
    canvas.fill(Capsule{{c.x, c.y + s * 0.2f}, {c.x, c.y + s * 0.46f}, s * 0.035f}, Palette::wood().base);
    // The seed depends only on the level, 101 or 202, so a level gives the same cluster on every
    // call. Adding, removing or reordering calls to `rng` changes the look of the crystals that
    // follow.
    Rng rng(static_cast<std::uint32_t>(level) * 101U);
    int count = level >= 2 ? 11 : 7;
    for (int i = 0; i < count; ++i) {
        // Crystals are spread evenly around the circle and then moved by up to 0.2 radians. Even
        // with 11 of them the step is about 0.57, more than the 0.4 by which two neighbours can
        // close in, so they keep their order.
        float a = static_cast<float>(i) / static_cast<float>(count) * 2.0f * kPi + rng.range(-0.2f, 0.2f);
        // Crystals alternate between an outer distance of 0.18 and an inner one of 0.08, which
        // fills the middle; the higher level widens these to 0.225 and 0.1.
        float d = (i % 2 == 0 ? 0.18f : 0.08f) * s * (level >= 2 ? 1.25f : 1.0f);
        Vec2 at = polar(c, d, a);
        float size = s * rng.range(0.12f, 0.17f) * (level >= 2 ? 1.05f : 1.0f);
        Polygon crystal = Polygon::regular(6, at, size, rng.range(0.0f, 1.0f));
        Glossy::drawShape(canvas, crystal, t,
                          GlossStyle{s * 0.018f, 0.25f, {0.0f, s * 0.03f}, 0.6f, 0.5f, i == 0});
    }
    if (level >= 2) {
        canvas.fill(Stroke<Circle>{Circle{c, s * 0.4f}, s * 0.03f}, t.outline.withAlpha(0.7f));
    }
    return canvas.toImage();
}

// The image is twice the cell in both directions, so a cell of 96 gives 192 by 192. The fractions
// below refer to that doubled size, and whoever places the picture has to allow for it.
Image TreatPainter::jar(int cell) {
    const int size = cell * 2;
    Canvas canvas(size, size);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(size);
    Color ink = Palette::ink();
    RoundRect glass{{c.x, c.y + s * 0.06f}, s * 0.4f, s * 0.38f, s * 0.12f};
    canvas.fill(Moved<RoundRect>{glass, {0.0f, s * 0.02f}}, Palette::shadow(), 4.0f);
    canvas.fill(Grown<RoundRect>{glass, s * 0.012f}, ink.withAlpha(0.8f));
    // The glass is partly transparent, so what was painted beneath it still tints it. The colours
    // run from left to right with the clearest in the middle, which suggests a round wall.
    canvas.fill(glass,
                Paint::linear({c.x - s * 0.4f, c.y}, {c.x + s * 0.4f, c.y},
                              Color::hex(0xCDEFFF).withAlpha(0.55f), Color::hex(0xEFFBFF).withAlpha(0.35f),
                              Color::hex(0x9FD2EA).withAlpha(0.6f)));
    // Glass reflections.
    canvas.fill(Capsule{{c.x - s * 0.3f, c.y - s * 0.18f}, {c.x - s * 0.3f, c.y + s * 0.25f}, s * 0.025f},
                colors::white.withAlpha(0.7f));
    canvas.fill(Capsule{{c.x - s * 0.22f, c.y - s * 0.2f}, {c.x - s * 0.22f, c.y - s * 0.08f}, s * 0.012f},
                colors::white.withAlpha(0.6f));
    // Neck and lid.
    RoundRect neck{{c.x, c.y - s * 0.33f}, s * 0.3f, s * 0.04f, s * 0.03f};
    Glossy::outlined(canvas, neck, Color::hex(0xE6F6FF), ink, s * 0.01f);
    // The lid comes after the neck and overlaps it by 0.02, so there is no gap between them.
    RoundRect lid{{c.x, c.y - s * 0.41f}, s * 0.33f, s * 0.06f, s * 0.04f};
    Glossy::drawShape(canvas, lid, Palette::candy(1), GlossStyle{s * 0.01f, 0.0f, {}, 0.6f, 0.4f, false});
    // Seven ridges, 0.08 apart, run from -0.24 to 0.24 and stay clear of the lid's rounded ends at
    // 0.33.
    for (int k = -3; k <= 3; ++k) {
        canvas.fill(Capsule{{c.x + static_cast<float>(k) * s * 0.08f, c.y - s * 0.45f},
                            {c.x + static_cast<float>(k) * s * 0.08f, c.y - s * 0.37f},
                            s * 0.008f},
                    Palette::candy(1).dark.withAlpha(0.6f));
    }
    // A label with the six colours it collects.
    RoundRect label{{c.x, c.y + s * 0.1f}, s * 0.26f, s * 0.12f, s * 0.04f};
    Glossy::outlined(canvas, label, Color::hex(0xFFF6E0), ink, s * 0.008f);
    for (int k = 0; k < 6; ++k) {
        // The loop counts from 0 but candy colours from 1, hence k + 1. The row runs from -0.2 to
        // 0.2 around the centre, within the label's half width of 0.26.
        CandyPainter::drawCandy(
            canvas, k + 1, {c.x - s * 0.2f + static_cast<float>(k) * s * 0.08f, c.y + s * 0.1f}, s * 0.03f);
    }
    return canvas.toImage();
}

// `colourType` is a candy colour from 1 to 6, as worked out from the key's first letter in `draw`.
// The candy lies between the bubble and its highlight.
Image TreatPainter::jarContent(int colourType, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    // A glass bubble holding one candy of the colour that went into the jar.
    Circle bubble{c, s * 0.4f};
    canvas.fill(Grown<Circle>{bubble, s * 0.02f}, Palette::ink().withAlpha(0.7f));
    canvas.fill(bubble,
                Paint::radial({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.5f,
                              Color::hex(0xEFFBFF).withAlpha(0.6f), Color::hex(0x9FD2EA).withAlpha(0.55f)));
    CandyPainter::drawCandy(canvas, colourType, {c.x, c.y + s * 0.03f}, s * 0.27f);
    // The angles 1.1 pi to 1.4 pi, or 198 to 252 degrees, lie in the upper left. Painted after the
    // candy, the arc looks like a reflection on the front of the glass.
    canvas.fill(Arc{c, s * 0.32f, kPi * 1.1f, kPi * 1.4f, s * 0.025f}, colors::white.withAlpha(0.85f));
    return canvas.toImage();
}

} // namespace sl::art
