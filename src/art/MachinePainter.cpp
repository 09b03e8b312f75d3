/*
 * Paints board machines and obstacles as standalone images: launchers, ejectors, chocolate, a
 * chocolate fountain, a wheel with its segments, and licorice chains. draw() turns a board key
 * into a call to one of the painters, which makes its own canvas, paints from back to front and
 * returns the finished image, so no state passes between calls. Positions and sizes are fractions
 * of the canvas side, which lets the same code serve any cell size. draw() passes a charge of 0
 * and doesn't reach wheelSegment(), so charged machines and filled wheel segments have to be
 * requested directly.
 */
#include "art/MachinePainter.h"

#include "art/BoardKeys.h"
#include "art/CandyPainter.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Shapes.h"
#include "art/SpecialPainter.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace sl::art {

namespace {

// One bit per side, so sides combine with OR. chain() depends on these staying single bits, both
// in its loop and in its test for a one-ended piece.
constexpr unsigned kAbove = 1, kBelow = 2, kLeft = 4, kRight = 8;

// Lights along the bottom showing how charged a launcher is.
void chargeLights(Canvas& canvas, Vec2 c, float s, int charge) {
    // The lamps sit at -0.16 s, 0 and +0.16 s and light up from the left: a charge of 2 lights the
    // first two. Zero or less lights none, and 3 or more lights the whole row.
    for (int k = 0; k < 3; ++k) {
        Vec2 at{c.x - s * 0.16f + static_cast<float>(k) * s * 0.16f, c.y + s * 0.33f};
        canvas.fill(Circle{at, s * 0.06f}, Palette::ink());
        bool lit = k < charge;
        canvas.fill(Circle{at, s * 0.045f},
                    lit ? Paint::radial(at, s * 0.05f, colors::white, Color::hex(0x6CFF5A))
                        : Paint(Color::hex(0x3A4450)));
        // The translucent disc is painted last and is wider than the ink ring (0.09 s against 0.06
        // s), so the glow spills over the ring onto the body.
        if (lit) {
            canvas.fill(Circle{at, s * 0.09f}, Color::hex(0x9CFF8A).withAlpha(0.35f), 3.0f);
        }
    }
}

// The outline of the wheel's segment k (0..7), a ring slice from the hub out to the rim, with a thin
// gap to its neighbours. The wheel has radius r around c.
Polygon wheelSlice(Vec2 c, float r, int k) {
    // A slice takes an eighth of a turn, trimmed by 0.04 radians at both ends, which leaves 0.08
    // radians between neighbours. Slice 0 starts at kPi and slice 4 half a turn further on.
    float a0 = kPi + static_cast<float>(k) * kPi / 4.0f + 0.04f;
    float a1 = a0 + kPi / 4.0f - 0.08f;
    std::vector<Vec2> pts;
    for (int i = 0; i <= 8; ++i) {
        pts.push_back(polar(c, r * 0.86f, a0 + (a1 - a0) * static_cast<float>(i) / 8.0f));
    }
    // The inner arc runs backwards so that the 18 points form one closed outline; in the same
    // direction as the outer arc, the edges would cross. Its radius of 0.3 r keeps the slice clear
    // of the hub, which wheel() draws at 0.24 r.
    for (int i = 8; i >= 0; --i) {
        pts.push_back(polar(c, r * 0.3f, a0 + (a1 - a0) * static_cast<float>(i) / 8.0f));
    }
    return Polygon(std::move(pts));
}

} // namespace

// Compares whole keys, so "bgs10" isn't mistaken for "bgs1". Zero can stand for "not a chain"
// because each row of the table has at least one side set.
unsigned MachinePainter::chainSides(std::string_view key) {
    static const std::array<std::pair<std::string_view, unsigned>, 10> chains{{{"bgs1", kBelow | kRight},
                                                                               {"bgs2", kBelow | kLeft},
                                                                               {"bgs3", kAbove | kRight},
                                                                               {"bgs4", kAbove | kLeft},
                                                                               {"bgs5", kRight},
                                                                               {"bgs6", kLeft},
                                                                               {"bgs7", kAbove},
                                                                               {"bgs8", kBelow},
                                                                               {"bgs9", kLeft | kRight},
                                                                               {"bgs10", kAbove | kBelow}}};
    for (auto [name, sides] : chains) {
        if (key == name) {
            return sides;
        }
    }
    return 0;
}

std::optional<Image> MachinePainter::draw(std::string_view key, int cell) {
    if (key == "FSQ") {
        return launcher(0, cell);
    }
    // A non-zero number becomes the ejector's nozzle count; zero means no match and lets the later
    // tests run.
    if (int level = BoardKeys::numbered(key, "JNFSQ", 3); level != 0) {
        return ejector(level, 0, cell);
    }
    if (key == "GD" || key == "GD2") {
        return chocolate(key == "GD" ? 1 : 2, cell);
    }
    if (key == "GDFSQ") {
        return fountain(cell);
    }
    if (key == "QP") {
        return wheel(cell);
    }
    if (unsigned sides = chainSides(key); sides != 0) {
        return chain(sides, cell);
    }
    return std::nullopt;
}

Image MachinePainter::launcher(int charge, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    // The same index, 2, is given to drawCandy below, so change both together to keep the barrel
    // matching its candy.
    Tones yellow = Palette::candy(2);
    // A squat cannon pointing up with the yellow star it fires, on a metal base.
    RoundRect base{{c.x, c.y + s * 0.28f}, s * 0.4f, s * 0.14f, s * 0.06f};
    Glossy::drawShape(canvas, base, Palette::metal(),
                      GlossStyle{s * 0.02f, 0.35f, {0.0f, s * 0.03f}, 0.5f, 0.4f, false});
    Polygon barrel({{c.x - s * 0.3f, c.y + s * 0.2f},
                    {c.x - s * 0.2f, c.y - s * 0.32f},
                    {c.x + s * 0.2f, c.y - s * 0.32f},
                    {c.x + s * 0.3f, c.y + s * 0.2f}});
    Glossy::drawShape(canvas, Grown<Polygon>{barrel, s * 0.03f}, yellow,
                      GlossStyle{s * 0.025f, 0.0f, {}, 0.7f, 0.45f, false});
    // The ink ellipse straddles the barrel's flat top edge at 0.32 s and hides it. The smaller
    // brown one on top leaves an ink rim, 0.04 s wide at the sides and 0.02 s above and below, so
    // the end reads as an open muzzle.
    canvas.fill(Ellipse{{c.x, c.y - s * 0.33f}, s * 0.22f, s * 0.07f}, Palette::ink());
    canvas.fill(Ellipse{{c.x, c.y - s * 0.33f}, s * 0.18f, s * 0.05f}, Color::hex(0x3A2200));
    CandyPainter::drawCandy(canvas, 2, {c.x, c.y - s * 0.02f}, s * 0.15f);
    chargeLights(canvas, c, s, charge);
    return canvas.toImage();
}

Image MachinePainter::ejector(int shots, int charge, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones body = Palette::candy(5);
    // A box with one nozzle per shot; each nozzle shows the striped candy it makes.
    RoundRect box{{c.x, c.y + s * 0.08f}, s * 0.42f, s * 0.32f, s * 0.1f};
    Glossy::drawShape(canvas, box, body, GlossStyle{s * 0.025f, 0.35f, {0.0f, s * 0.03f}, 0.6f, 0.4f, false});
    for (int k = 0; k < shots; ++k) {
        // Centres the row for any count: one nozzle sits at 0, two at ∓0.13 s, three at -0.26 s, 0
        // and +0.26 s. The 0.26 s spacing leaves room for a mouth with its ring, 0.23 s across.
        // Four would put the outer rings at 0.505 s, past the cell's edge at 0.5 s.
        float x = c.x + (static_cast<float>(k) - static_cast<float>(shots - 1) * 0.5f) * s * 0.26f;
        RoundRect nozzle{{x, c.y - s * 0.3f}, s * 0.09f, s * 0.1f, s * 0.03f};
        Glossy::drawShape(canvas, nozzle, Palette::metal(),
                          GlossStyle{s * 0.015f, 0.0f, {}, 0.5f, 0.3f, false});
        Circle mouth{{x, c.y - s * 0.06f}, s * 0.1f};
        canvas.fill(Grown<Circle>{mouth, s * 0.015f}, Palette::ink());
        canvas.fill(mouth, colors::white);
        // The stripes are as long as the mouth is wide, but the circle is narrower at 0.05 s above
        // and below its middle. Intersecting with the mouth trims the ends that would stick out.
        for (float dy : {-0.5f, 0.0f, 0.5f}) {
            canvas.fill(Intersection<Capsule, Circle>{Capsule{{x - s * 0.1f, mouth.c.y + dy * s * 0.1f},
                                                              {x + s * 0.1f, mouth.c.y + dy * s * 0.1f},
                                                              s * 0.018f},
                                                      mouth},
                        Palette::candy(1).base);
        }
    }
    chargeLights(canvas, {c.x, c.y + s * 0.02f}, s, charge);
    return canvas.toImage();
}

// Levels of 2 and up give the thick look; anything lower gives the plain one.
Image MachinePainter::chocolate(int level, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones choc = level >= 2 ? Tones{Color::hex(0x4A2414), Color::hex(0x7A4A30), Color::hex(0x24100A),
                                    Color::hex(0x140804)}
                            : Palette::chocolate();
    // A square of chocolate in segments; the thick one is darker, raised, with a white drizzle.
    RoundRect block{c, s * 0.46f, s * 0.46f, s * 0.1f};
    Glossy::drawShape(canvas, block, choc, GlossStyle{s * 0.02f, 0.3f, {0.0f, s * 0.03f}, 0.3f, 0.6f, false});
    int n = level >= 2 ? 3 : 2;
    // The grid covers 0.8 s whatever the count: two segments a side are 0.4 s apart with centres
    // at ∓0.2 s, three are about 0.267 s apart with one in the middle.
    float step = s * 0.8f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Vec2 at{c.x - s * 0.4f + step * (static_cast<float>(i) + 0.5f),
                    c.y - s * 0.4f + step * (static_cast<float>(j) + 0.5f)};
            RoundRect seg{at, step * 0.42f, step * 0.42f, step * 0.1f};
            // The dark copy, shifted right and down, has to come before the segment so that just a
            // thin edge of it shows as relief.
            canvas.fill(Moved<RoundRect>{seg, {s * 0.01f, s * 0.012f}}, choc.dark);
            canvas.fill(seg, Paint::linear({at.x, at.y - step * 0.4f}, {at.x, at.y + step * 0.4f}, choc.light,
                                           choc.base));
        }
    }
    if (level >= 2) {
        for (int k = 0; k < 3; ++k) {
            float y = c.y - s * 0.25f + static_cast<float>(k) * s * 0.25f;
            std::vector<Vec2> wave;
            // Seventeen points span 0.76 s. At 0.9 radians a step the line makes about 2.3 waves,
            // and adding k shifts the phase so that the three drizzles don't run in parallel.
            for (int i = 0; i <= 16; ++i) {
                float x = c.x - s * 0.38f + static_cast<float>(i) * s * 0.76f / 16.0f;
                wave.push_back(
                    {x, y + std::sin(static_cast<float>(i) * 0.9f + static_cast<float>(k)) * s * 0.04f});
            }
            // Consecutive capsules share an end point, and their round ends fill the joints of the
            // bent line.
            for (std::size_t i = 1; i < wave.size(); ++i) {
                canvas.fill(Capsule{wave[i - 1], wave[i], s * 0.014f}, Color::hex(0xFFF4E4));
            }
        }
    }
    return canvas.toImage();
}

Image MachinePainter::fountain(int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones choc = Palette::chocolate();
    Tones metal = Palette::metal();
    // Three tiers on a stand with chocolate running over them.
    RoundRect stand{{c.x, c.y + s * 0.36f}, s * 0.3f, s * 0.07f, s * 0.04f};
    Glossy::drawShape(canvas, stand, metal,
                      GlossStyle{s * 0.02f, 0.35f, {0.0f, s * 0.03f}, 0.5f, 0.4f, false});
    // The column is painted before the tiers so that they cover it where they cross.
    canvas.fill(RoundRect{{c.x, c.y + s * 0.05f}, s * 0.04f, s * 0.3f, s * 0.02f}, metal.dark);
    // Works from the bottom up: half-widths 0.42 s, 0.32 s, 0.22 s at heights +0.22 s, +0.02 s,
    // -0.18 s from the centre. The longest drip, at dx 0.75, ends about 0.125 s below its tier's
    // centre, short of the next tier's top edge at 0.14 s, so changing the spacing or drip length
    // affects both.
    for (int k = 0; k < 3; ++k) {
        float w = s * (0.42f - static_cast<float>(k) * 0.1f);
        float y = c.y + s * (0.22f - static_cast<float>(k) * 0.2f);
        Ellipse tier{{c.x, y}, w, s * 0.06f};
        Glossy::drawShape(canvas, tier, metal, GlossStyle{s * 0.015f, 0.0f, {}, 0.4f, 0.3f, false});
        Ellipse pool{{c.x, y - s * 0.015f}, w * 0.85f, s * 0.04f};
        canvas.fill(pool, Paint::linear({c.x, y - s * 0.05f}, {c.x, y + s * 0.03f}, choc.light, choc.base));
        for (float dx : {-0.7f, -0.2f, 0.35f, 0.75f}) {
            Vec2 top{c.x + dx * w, y + s * 0.02f};
            canvas.fill(Capsule{top, {top.x, top.y + s * (0.06f + 0.03f * std::abs(dx))}, s * 0.022f},
                        choc.base);
        }
    }
    canvas.fill(Circle{{c.x, c.y - s * 0.37f}, s * 0.06f}, choc.light);
    return canvas.toImage();
}

Image MachinePainter::wheel(int cell) {
    // The picture is two cells wide and high, so a cell of 96 gives 192 × 192. The radius of 0.46
    // s leaves room at the edge for the shadow, which is shifted down by 0.02 s.
    const int size = cell * 2;
    Canvas canvas(size, size);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(size);
    float r = s * 0.46f;
    Tones rim = Palette::candy(1);
    canvas.fill(Moved<Circle>{Circle{c, r}, {0.0f, s * 0.02f}}, Palette::shadow(), 5.0f);
    Glossy::drawShape(canvas, Circle{c, r},
                      Tones{Color::hex(0xFFFFFF), Color::hex(0xFFFFFF), Color::hex(0xE0D6E8), rim.outline},
                      GlossStyle{s * 0.012f, 0.0f, {}, 0.0f, 0.3f, false});
    canvas.fill(Stroke<Circle>{Circle{c, r * 0.97f}, r * 0.08f}, Paint::radial(c, r, rim.light, rim.base));
    // Eight empty sockets, then the hub.
    for (int k = 0; k < 8; ++k) {
        Polygon socket = wheelSlice(c, r, k);
        canvas.fill(socket, Color::hex(0xE8E0EE));
        canvas.fill(Stroke<Polygon>{socket, s * 0.006f}, Color::hex(0xB8A8C8));
    }
    Glossy::drawShape(canvas, Circle{c, r * 0.24f}, Palette::gold(),
                      GlossStyle{s * 0.01f, 0.2f, {0.0f, s * 0.01f}, 0.8f, 0.4f, true});
    return canvas.toImage();
}

// Uses the same canvas size, centre and radius as wheel(), so the segment fits its socket when
// both images are laid over each other at the same place. Change those values in both methods
// together.
Image MachinePainter::wheelSegment(int segment, int cell) {
    const int size = cell * 2;
    Canvas canvas(size, size);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(size);
    float r = s * 0.46f;
    // Segments count from 1 while slices count from 0. Segments 1 to 6 get candy colours 1 to 6,
    // then 7 and 8 start again with 1 and 2.
    int k = segment - 1;
    // Segments take the candy colours in turn, so a full wheel is a rainbow.
    Tones t = Palette::candy(k % 6 + 1);
    Glossy::drawShape(canvas, wheelSlice(c, r, k), t, GlossStyle{s * 0.008f, 0.0f, {}, 0.5f, 0.4f, false});
    return canvas.toImage();
}

Image MachinePainter::chain(unsigned sides, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Color rope = Color::hex(0x2A1418);
    Color shine = Color::hex(0x8A4A58);
    // Licorice rope from the middle to every connected side, with a twist pattern and a centre knot.
    auto toSide = [&](unsigned side) -> Vec2 {
        // Expects a single side bit; kRight is handled by the default branch. The points lie at
        // the middle of the cell's edges, so ropes in adjoining cells meet there.
        switch (side) {
        case kAbove:
            return {c.x, 0.0f};
        case kBelow:
            return {c.x, s};
        case kLeft:
            return {0.0f, c.y};
        default:
            return {s, c.y};
        }
    };
    for (unsigned side : {kAbove, kBelow, kLeft, kRight}) {
        if ((sides & side) == 0) {
            continue;
        }
        Vec2 end = toSide(side);
        // The capsule's round outer end falls beyond the canvas and is cut off, leaving the rope
        // at full width right up to the edge.
        canvas.fill(Capsule{c, end, s * 0.16f}, Palette::shadow(), 3.0f);
        canvas.fill(Capsule{c, end, s * 0.14f}, rope);
        // A unit vector along the arm and one at right angles let the same twist code serve the
        // four directions: for the upper arm they are (0, -1) and (1, 0).
        Vec2 dir = normalized(end - c);
        Vec2 across{-dir.y, dir.x};
        for (int k = 0; k < 4; ++k) {
            // Marks sit 0.12 s, 0.22 s, 0.32 s and 0.42 s from the centre. Their ends are pushed
            // 0.03 s back and forward along the arm, which gives the slant. The knot, painted
            // later, largely covers the first.
            Vec2 at = c + dir * (s * (0.12f + 0.1f * static_cast<float>(k)));
            canvas.fill(Capsule{at - across * (s * 0.1f) - dir * (s * 0.03f),
                                at + across * (s * 0.1f) + dir * (s * 0.03f), s * 0.02f},
                        shine);
        }
    }
    // Clearing the lowest set bit leaves zero when there is one side: 2 & 1 is 0, but 10 & 9 is 8.
    // A mask of 0 would pass too, though draw() filters that out.
    bool oneEnded = (sides & (sides - 1)) == 0;
    Glossy::drawShape(canvas, Circle{c, s * (oneEnded ? 0.22f : 0.18f)},
                      Tones{Color::hex(0x5A2A34), shine, rope, Color::hex(0x120608)},
                      GlossStyle{s * 0.02f, 0.3f, {0.0f, s * 0.02f}, 0.6f, 0.4f, false});
    // A dead end gets a coloured ring inside its larger knot, which sets it apart from pieces
    // where the rope carries on.
    if (oneEnded) {
        canvas.fill(Stroke<Circle>{Circle{c, s * 0.12f}, s * 0.03f}, Palette::candy(1).base);
    }
    return canvas.toImage();
}

} // namespace sl::art
