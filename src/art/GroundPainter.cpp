/*
 * Paints the square pictures that lie under the pieces: ground layers, board cells and parts of
 * the board's frame. Measures are fractions of the cell size, so a picture keeps its proportions
 * at other sizes. Each picture is built back to front on its own canvas, where later fills cover
 * earlier ones, and is then turned into an image. Selectors that match nothing give an empty
 * optional. The frame is not drawn as lines: it comes from a signed distance to the board's area,
 * cut down to bands and clipped to the stretch one piece has to cover.
 */
#include "art/GroundPainter.h"

#include "art/BoardKeys.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

// Distance to the union of the filled quarters of a picture centred on a grid corner; quarter bits:
// 1 top left, 2 top right, 4 bottom left, 8 bottom right.
struct Quarters {
    Vec2 c;
    // Bit q stands for quarter q, so the numbering here has to agree with toQuarter() and with the
    // TL to BR constants in corner().
    unsigned filled;
    // How far a quarter reaches from c. corner() passes a whole cell while its canvas ends half a
    // cell from c, so the outer sides of the quarters never show up as edges in the picture.
    float size;
    // Distance from p to one quarter (0 inside it); the quarter is a box reaching past the picture.
    float toQuarter(Vec2 p, int q) const {
        bool right = (q % 2) == 1, bottom = q >= 2;
        Vec2 lo{right ? c.x : c.x - size, bottom ? c.y : c.y - size};
        Vec2 hi{right ? c.x + size : c.x, bottom ? c.y + size : c.y};
        // The gap along one axis: 0 while p lies between lo and hi, otherwise the distance to the
        // nearer side.
        float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
        float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
        return length(Vec2{dx, dy});
    }
    // Signed distance: positive outside the filled quarters, and inside them minus the distance to
    // the nearest empty quarter. With all four filled there is no edge and the result is -1e6.
    float operator()(Vec2 p) const {
        float toFilled = 1e6f, toEmpty = 1e6f;
        for (int q = 0; q < 4; ++q) {
            float d = toQuarter(p, q);
            if ((filled & (1U << q)) != 0) {
                toFilled = std::min(toFilled, d);
            } else {
                toEmpty = std::min(toEmpty, d);
            }
        }
        return toFilled > 0.0f ? toFilled : -toEmpty;
    }
    Box box() const { return Box::around(c, size, size); }
};

} // namespace

std::optional<Image> GroundPainter::barrier(std::string_view key, int cell) {
    if (key == "PDB") {
        return jam(cell);
    }
    // Level 0 counts as no match, so such a key falls through to the empty result.
    if (int level = BoardKeys::numbered(key, "CO", 3); level != 0) {
        return cookie(level, cell);
    }
    return std::nullopt;
}

Image GroundPainter::jam(int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones t = Palette::jam();
    // A splat of jam filling the cell, with drips and seeds.
    Polygon splat = Polygon::softStar(7, c, s * 0.5f, s * 0.4f, 0.3f);
    // The three colours are partly transparent, so what lies under the jam still shows through.
    canvas.fill(splat, Paint::radial({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.55f, t.light.withAlpha(0.9f),
                                     t.base.withAlpha(0.85f), t.dark.withAlpha(0.85f)));
    canvas.fill(Stroke<Polygon>{splat, s * 0.015f}, t.dark.withAlpha(0.7f));
    // A constant seed, so the scatter does not depend on the caller or on the cell size.
    Rng rng(77);
    for (int i = 0; i < 9; ++i) {
        // Braces evaluate from left to right, so x takes the first random number and y the second.
        // Extra calls to rng in this loop would move the later seeds.
        Vec2 at{c.x + rng.range(-0.3f, 0.3f) * s, c.y + rng.range(-0.3f, 0.3f) * s};
        canvas.fill(Ellipse{at, s * 0.02f, s * 0.012f}, Color::hex(0xFFE080).withAlpha(0.8f));
    }
    canvas.fill(Ellipse{{c.x - s * 0.16f, c.y - s * 0.18f}, s * 0.12f, s * 0.05f},
                colors::white.withAlpha(0.45f), 2.0f);
    return canvas.toImage();
}

Image GroundPainter::cookie(int level, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    // A biscuit tile; each extra level is a darker bake with icing on top.
    static const std::array<Tones, 3> bakes{
        Tones{Color::hex(0xE8B870), Color::hex(0xF8DDA6), Color::hex(0xB07A3A), Color::hex(0x6A4216)},
        Tones{Color::hex(0xC88A48), Color::hex(0xE8B878), Color::hex(0x8A5422), Color::hex(0x4A2A0C)},
        Tones{Color::hex(0x9A5E2E), Color::hex(0xC88A58), Color::hex(0x603412), Color::hex(0x301806)}};
    // Level 1 uses entry 0 and level 3 entry 2; the clamp keeps other levels from reading outside
    // the array.
    Tones t = bakes[static_cast<std::size_t>(std::clamp(level, 1, 3) - 1)];
    RoundRect tile{c, s * 0.47f, s * 0.47f, s * 0.09f};
    Glossy::drawShape(canvas, tile, t, GlossStyle{s * 0.02f, 0.0f, {}, 0.25f, 0.5f, false});
    canvas.fill(Stroke<RoundRect>{RoundRect{c, s * 0.38f, s * 0.38f, s * 0.06f}, s * 0.015f},
                t.dark.withAlpha(0.6f));
    // Docking holes.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec2 at{c.x + static_cast<float>(i - 1) * s * 0.24f, c.y + static_cast<float>(j - 1) * s * 0.24f};
            canvas.fill(Circle{at, s * 0.035f}, t.dark);
            // The smaller, darker disc sits slightly higher, which leaves more of the first disc
            // showing at the bottom and makes the hole look deep.
            canvas.fill(Circle{{at.x, at.y - s * 0.01f}, s * 0.025f}, t.dark.darker(0.3f));
        }
    }
    if (level >= 2) {
        Color icing = level == 2 ? Color::hex(0xFFFFFF) : Color::hex(0xFFB8D8);
        for (int k = 0; k < level; ++k) {
            // Spreads the lines evenly from 0.3 above the centre to 0.3 below: level 2 gives -0.3
            // and 0.3, level 3 gives -0.3, 0 and 0.3. The divisor is kept at 1 or more.
            float y = c.y - s * 0.3f +
                      static_cast<float>(k) * s * 0.6f / static_cast<float>(level - 1 > 0 ? level - 1 : 1);
            std::vector<Vec2> line;
            // Thirteen points from -0.36 to 0.36 of the cell, alternately up and down, make a
            // zigzag of twelve strokes.
            for (int i = 0; i <= 12; ++i) {
                float x = c.x - s * 0.36f + static_cast<float>(i) * s * 0.06f;
                line.push_back({x, y + ((i % 2) == 0 ? -1.0f : 1.0f) * s * 0.04f});
            }
            for (std::size_t i = 1; i < line.size(); ++i) {
                canvas.fill(Capsule{line[i - 1], line[i], s * 0.018f}, icing.withAlpha(0.9f));
            }
        }
    }
    return canvas.toImage();
}

std::optional<Image> GroundPainter::cellPicture(std::string_view resType, int parity, int cell) {
    if (parity < 0 || parity > 1) {
        return std::nullopt;
    }
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    RoundRect square{c, s * 0.5f, s * 0.5f, 0.0f};
    bool light = parity == 1;
    if (resType == "cell") {
        // Translucent panes so the backdrop shows through; two tones make the checkerboard.
        canvas.fill(square,
                    light ? Color::hex(0x3C4C9A).withAlpha(0.62f) : Color::hex(0x2C387A).withAlpha(0.62f));
        canvas.fill(Stroke<RoundRect>{RoundRect{c, s * 0.47f, s * 0.47f, s * 0.06f}, s * 0.01f},
                    colors::white.withAlpha(0.08f));
    } else if (resType == "cell_wafer") {
        Color base = light ? Color::hex(0xE8C890) : Color::hex(0xD8B47A);
        canvas.fill(square, base);
        for (int k = 0; k < 4; ++k) {
            // The grooves start half a step from the edge, at 12, 36, 60 and 84 in a 96 pixel
            // cell. The next cell's first groove is then again 24 pixels on, so the pattern runs
            // across cell borders.
            float at = s * (0.125f + 0.25f * static_cast<float>(k));
            canvas.fill(Capsule{{at, 0.0f}, {at, s}, s * 0.02f}, base.darker(0.22f));
            canvas.fill(Capsule{{0.0f, at}, {s, at}, s * 0.02f}, base.darker(0.22f));
        }
        canvas.fill(Stroke<RoundRect>{square, s * 0.02f}, base.darker(0.35f));
    } else if (resType == "cell_glazed") {
        Color base = light ? Color::hex(0xF4A6C8) : Color::hex(0xE890B8);
        canvas.fill(square,
                    Paint::linear({0.0f, 0.0f}, {s, s}, base.lighter(0.25f), base, base.darker(0.1f)));
        canvas.fill(Capsule{{s * 0.15f, s * 0.35f}, {s * 0.35f, s * 0.15f}, s * 0.04f},
                    colors::white.withAlpha(0.5f));
        canvas.fill(Circle{{s * 0.7f, s * 0.72f}, s * 0.03f}, colors::white.withAlpha(0.4f));
    } else {
        return std::nullopt;
    }
    return canvas.toImage();
}

std::optional<Image> GroundPainter::corner(int kind, int direction, int cell) {
    if (kind < 0 || kind > 2 || direction < 0 || direction > 3) {
        return std::nullopt;
    }
    // Quarters of the picture (centred on the outline point) that belong to the board.
    constexpr unsigned TL = 1, TR = 2, BL = 4, BR = 8;
    // Indexed by kind, then direction. For a straight line on the left (1, 0) the right-hand
    // quarters are board, so the frame falls on the left half of the picture.
    static const std::array<std::array<unsigned, 4>, 3> filled{{
        {TR | BL | BR, TL | BL | BR, TL | TR | BL, TL | TR | BR}, // interior: the open quarter faces out
        {TR | BR, BL | BR, TL | BL, TL | TR},                     // straight line: board on one side
        {BR, BL, TL, TR},                                         // outside corner
    }};
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Quarters board{c, filled[static_cast<std::size_t>(kind)][static_cast<std::size_t>(direction)], s};
    // A line covers half a cell along its edge; corners reach half a cell each way.
    Box span = canvas.area();
    if (kind == 1) {
        bool vertical = direction == 0 || direction == 2;
        // A vertical line keeps the middle half of the height, pixels 24 to 72 of 96, and a
        // horizontal one the middle half of the width.
        span = vertical ? Box{0.0f, s * 0.25f, s, s * 0.75f} : Box{s * 0.25f, 0.0f, s * 0.75f, s};
    }
    struct Clip {
        Box b;
        float operator()(Vec2 p) const {
            // Negative inside the box and positive outside, which is the sign the intersection
            // with the band needs.
            return std::max(std::max(b.x0 - p.x, p.x - b.x1), std::max(b.y0 - p.y, p.y - b.y1));
        }
        Box box() const { return b; }
    };
    // A candy-coloured frame just outside the board: dark edge, cream band, pink piping.
    const float w = s * 0.12f;
    auto band = [&](float from, float to) {
        struct Band {
            Quarters q;
            float from, to;
            float operator()(Vec2 p) const {
                float d = q(p);
                // Negative while d lies between from and to. As d is positive outside the board, a
                // band from 0 to w hugs the board without covering it.
                return std::max(from - d, d - to);
            }
            Box box() const { return q.box(); }
        };
        return Intersection<Band, Clip>{Band{board, from, to}, Clip{span}};
    };
    // Widest first, so each later band leaves an edge of the one before. At 96 pixels the dark
    // band runs from -1.92 to 13.44, the cream from 0 to 11.52 and the pink from about 4.0 to 7.5.
    canvas.fill(band(-s * 0.02f, w + s * 0.02f), Color::hex(0x5A2A40));
    canvas.fill(band(0.0f, w),
                Paint::linear({0.0f, 0.0f}, {s, s}, Color::hex(0xFFF4E0), Color::hex(0xF4D8B8)));
    canvas.fill(band(w * 0.35f, w * 0.65f), Color::hex(0xF070A0));
    return canvas.toImage();
}

} // namespace sl::art
