/*
 * Turns a short text key into a picture that lies over a board cell, or into an empty result when
 * the key is not known here. `draw` tests the key and passes the cell size to the painter for that
 * kind, while `fence` is a second entry that takes the same fence keys plus a side. A painter
 * makes its own square canvas, paints from back to front and returns the canvas as an image, so no
 * state passes between calls. Shapes are sized as fractions of the cell, with y growing downwards.
 * The fence icon and the fence sides share `rail` and `fenceTones`, which keeps their colours and
 * marks alike.
 */
#include "art/TopPainter.h"

#include "art/BoardKeys.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

namespace sl::art {

namespace {

// Fence level of an "SZ" key: 1..4, 5 for the iron fence, 0 for other keys.
int fenceLevel(std::string_view key) {
    // The iron key has a letter where the others have a digit, so it is tested by itself and gets
    // 5, one past the numbered range.
    if (key == "SZB") {
        return 5;
    }
    return BoardKeys::numbered(key, "SZ", 4);
}

// The default branch takes level 5 but also whatever else comes in, so a level of 0 would be
// painted as iron. Callers therefore have to sort out unknown keys first. `cage` borrows level 2
// for its stronger version, so a change of that colour shows there too.
Tones fenceTones(int level) {
    switch (level) {
    case 1:
        return Palette::wood();
    case 2:
        return Tones{Color::hex(0x9A6A3A), Color::hex(0xCC9A66), Color::hex(0x5E3A18), Color::hex(0x301A08)};
    case 3:
        return Tones{Color::hex(0x7A4E8A), Color::hex(0xB88AC8), Color::hex(0x4A2A5A), Color::hex(0x24102E)};
    case 4:
        return Tones{Color::hex(0xC8384A), Color::hex(0xF08A96), Color::hex(0x82182A), Color::hex(0x440A14)};
    default:
        return Palette::metal();
    }
}

// A rail with `level` grooves (or rivets for iron) between a and b, `w` thick.
void rail(Canvas& canvas, Vec2 a, Vec2 b, float w, int level) {
    Tones t = fenceTones(level);
    // The box is centred between a and b and reaches half of w past both ends. With a at x 6, b at
    // x 94 and w 14, the half width is 44 + 7 = 51 and the half height 0 + 7 = 7. This works for
    // level or upright rails; a slanted pair of points would give one large box.
    RoundRect bar{(a + b) * 0.5f, std::abs(b.x - a.x) * 0.5f + w * 0.5f,
                  std::abs(b.y - a.y) * 0.5f + w * 0.5f, w * 0.3f};
    Glossy::drawShape(canvas, bar, t, GlossStyle{w * 0.12f, 0.35f, {0.0f, w * 0.15f}, 0.5f, 0.4f, false});
    bool horizontal = std::abs(b.x - a.x) > std::abs(b.y - a.y);
    // Wooden and painted rails carry as many grooves as their level, so the level can be counted;
    // iron has four rivets instead of five marks.
    int marks = level == 5 ? 4 : level;
    for (int k = 0; k < marks; ++k) {
        // Marks sit in the middle of equal parts of the rail, which keeps them off the ends: two
        // marks fall at 0.25 and 0.75, four at 0.125, 0.375, 0.625 and 0.875.
        float t01 = (static_cast<float>(k) + 0.5f) / static_cast<float>(marks);
        Vec2 at = a + (b - a) * t01;
        if (level == 5) {
            canvas.fill(Circle{at, w * 0.16f}, Palette::metal().dark);
            // The small light dot is shifted up and to the left of the rivet's centre, so it reads
            // as a highlight. It has to follow the dark circle or it would be covered.
            canvas.fill(Circle{at - Vec2{w * 0.04f, w * 0.04f}, w * 0.07f}, Palette::metal().light);
        } else {
            // Grooves run across the rail, so their direction depends on which way it lies. They
            // reach 0.32 of w from the centre line, less than the half thickness of 0.5, and so
            // stay within the bar.
            Vec2 across = horizontal ? Vec2{0.0f, w * 0.32f} : Vec2{w * 0.32f, 0.0f};
            canvas.fill(Capsule{at - across, at + across, w * 0.07f}, t.dark);
        }
    }
}

// Here s is the size of the flea, not of the cell, and c is near the middle of its body. Legs are
// painted first so the body hides the hips, then the head goes over the body, and eyes and feelers
// come last. The figure reaches about 0.5 s above c but only 0.32 s below it, which matters when
// placing it.
void fleaAt(Canvas& canvas, Vec2 c, float s, Tones body) {
    Color ink = Palette::ink();
    // Three rows of hips times two sides give six legs. The knee lies above its hip and the foot
    // below it, which makes the bend; `side` mirrors the x offsets.
    for (int k = -1; k <= 1; ++k) {
        for (float side : {-1.0f, 1.0f}) {
            Vec2 hip{c.x + side * s * 0.18f, c.y + static_cast<float>(k) * s * 0.12f};
            Vec2 knee{c.x + side * s * 0.36f, hip.y - s * 0.08f};
            Vec2 foot{c.x + side * s * 0.44f, hip.y + s * 0.1f};
            canvas.fill(Capsule{hip, knee, s * 0.025f}, ink);
            canvas.fill(Capsule{knee, foot, s * 0.025f}, ink);
        }
    }
    Glossy::drawShape(canvas, Ellipse{{c.x, c.y + s * 0.04f}, s * 0.24f, s * 0.28f}, body,
                      GlossStyle{s * 0.03f, 0.35f, {0.0f, s * 0.03f}, 0.7f, 0.4f, true});
    Vec2 head{c.x, c.y - s * 0.24f};
    // The head spans 0.39 s to 0.09 s above c and the body starts at 0.24 s above it, so the two
    // overlap and no gap shows at the neck.
    Glossy::drawShape(canvas, Circle{head, s * 0.15f}, body,
                      GlossStyle{s * 0.03f, 0.0f, {}, 0.5f, 0.4f, false});
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{head.x + side * s * 0.065f, head.y - s * 0.01f};
        canvas.fill(Circle{eye, s * 0.05f}, colors::white);
        canvas.fill(Circle{{eye.x + side * s * 0.01f, eye.y + s * 0.01f}, s * 0.025f}, ink);
        canvas.fill(Capsule{{head.x + side * s * 0.05f, head.y - s * 0.12f},
                            {head.x + side * s * 0.14f, head.y - s * 0.24f},
                            s * 0.015f},
                    ink);
        canvas.fill(Circle{{head.x + side * s * 0.14f, head.y - s * 0.24f}, s * 0.03f}, body.base);
    }
}

} // namespace

// Keys are compared whole, and for the numbered families a result of 0 means no match. The digit
// found is passed on as the level or ring count. An unknown key gives an empty result, which the
// caller must test before using the image.
std::optional<Image> TopPainter::draw(std::string_view key, int cell) {
    if (key == "T" || key == "T2") {
        return flea(key == "T2", cell);
    }
    if (key == "Z") {
        return lock(cell);
    }
    if (key == "X1" || key == "X2") {
        return cage(key == "X1" ? 1 : 2, cell);
    }
    if (int level = BoardKeys::numbered(key, "bgdj", 3); level != 0) {
        return chainLock(level, cell);
    }
    if (key == "topQ" || key == "topZ") {
        return chainMark(key == "topQ", cell);
    }
    if (key == "S") {
        return plate(cell);
    }
    if (key == "I" || key == "O") {
        return portal(key == "I", cell);
    }
    // Fence keys also begin with S, but the plate test above compares the complete key, so "SZ1"
    // passes it and arrives here.
    if (int level = fenceLevel(key); level > 0) {
        return fenceIcon(level, cell);
    }
    return std::nullopt;
}

// A key that is no fence and a side outside 1 to 4 both give an empty result. The level test also
// keeps a wrong key from reaching the iron default in `fenceTones`.
std::optional<Image> TopPainter::fence(std::string_view key, int side, int cell) {
    int level = fenceLevel(key);
    if (level == 0 || side < 1 || side > 4) {
        return std::nullopt;
    }
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    float w = s * 0.14f;
    // `in` is the distance of the rail's centre line from the cell edge and `len` its half length.
    // For a cell of 100, w is 14 and `in` is 8, so the rail starts 1 inside the edge; lengthwise
    // it goes from 6 to 94, and `rail` adds 7 at both ends, which fills the whole side.
    float in = w * 0.5f + s * 0.01f, len = s * 0.44f;
    Vec2 c = canvas.centre();
    switch (side) {
    case 1:
        rail(canvas, {c.x - len, in}, {c.x + len, in}, w, level);
        break;
    case 2:
        rail(canvas, {c.x - len, s - in}, {c.x + len, s - in}, w, level);
        break;
    case 3:
        rail(canvas, {in, c.y - len}, {in, c.y + len}, w, level);
        break;
    // The range check above leaves only side 4 for this branch.
    default:
        rail(canvas, {s - in, c.y - len}, {s - in, c.y + len}, w, level);
        break;
    }
    return canvas.toImage();
}

// Both sizes use the same figure from `fleaAt` and differ in colour, scale and spots.
Image TopPainter::flea(bool big, int cell) {
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    Tones body =
        big ? Palette::candy(1)
            : Tones{Color::hex(0x5A8A2A), Color::hex(0xB8E27A), Color::hex(0x2E5214), Color::hex(0x18300A)};
    if (big) {
        fleaAt(canvas, canvas.centre(), s * 1.1f, body);
        // Spots on the big flea: it splits into two small ones.
        for (Vec2 d : {Vec2{-0.08f, 0.08f}, Vec2{0.09f, 0.14f}, Vec2{0.0f, -0.02f}}) {
            // The spot offsets are fractions of the cell, not of the flea's scale, so a change of
            // the 1.1 above needs new offsets to keep the spots on the belly.
            canvas.fill(Circle{canvas.centre() + d * s, s * 0.04f}, body.dark);
        }
    } else {
        // The centre is lowered to 0.54 because the feelers reach further up than the body reaches
        // down. At scale 0.85 the figure then covers roughly 0.11 to 0.81 of the cell height.
        fleaAt(canvas, {s * 0.5f, s * 0.54f}, s * 0.85f, body);
    }
    return canvas.toImage();
}

// The chains are painted first, and the padlock then covers their crossing at the centre of the
// cell.
Image TopPainter::lock(int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones metal = Palette::metal();
    // Two chains across the cell and a padlock where they meet.
    for (int d = 0; d < 2; ++d) {
        // The first pass runs from the upper left to the lower right, the second from the upper
        // right to the lower left, both starting 0.04 of the cell in from the edges.
        Vec2 a = d == 0 ? Vec2{s * 0.04f, s * 0.04f} : Vec2{s * 0.96f, s * 0.04f};
        Vec2 b = d == 0 ? Vec2{s * 0.96f, s * 0.96f} : Vec2{s * 0.04f, s * 0.96f};
        for (int k = 0; k < 7; ++k) {
            Vec2 at = a + (b - a) * (static_cast<float>(k) / 6.0f);
            // Links alternate between lying long along the chain and long across it. With seven
            // links, number 3 falls at 3/6, the exact centre, where the lock body hides it.
            bool flat = k % 2 == 0;
            Vec2 dir = normalized(b - a);
            Ellipse link{at, flat ? s * 0.08f : s * 0.04f, flat ? s * 0.04f : s * 0.08f};
            // The ellipse is built along the axes and then turned about its own centre to the
            // slope of the chain, 45 degrees for the first and 135 for the second. As a stroke it
            // stays hollow, so the piece shows through the links.
            Turned<Stroke<Ellipse>> ring{{link, s * 0.025f}, at, std::atan2(dir.y, dir.x)};
            canvas.fill(Grown<decltype(ring)>{ring, s * 0.01f}, metal.outline);
            canvas.fill(ring, metal.light);
        }
    }
    Vec2 body{c.x, c.y + s * 0.06f};
    // With y growing downwards, the angles from -pi to 0 are the upper half of the circle. The
    // thicker dark arc goes first and the thinner light one leaves a dark edge on both sides. The
    // body is painted afterwards and covers the open ends of the shackle.
    canvas.fill(Arc{{c.x, c.y - s * 0.06f}, s * 0.12f, -kPi, 0.0f, s * 0.045f}, metal.outline);
    canvas.fill(Arc{{c.x, c.y - s * 0.06f}, s * 0.12f, -kPi, 0.0f, s * 0.028f}, metal.light);
    Glossy::drawShape(canvas, RoundRect{body, s * 0.2f, s * 0.16f, s * 0.05f}, Palette::gold(),
                      GlossStyle{s * 0.025f, 0.35f, {0.0f, s * 0.03f}, 0.7f, 0.4f, true});
    canvas.fill(Circle{{body.x, body.y - s * 0.02f}, s * 0.04f}, Palette::ink());
    canvas.fill(Capsule{{body.x, body.y}, {body.x, body.y + s * 0.07f}, s * 0.018f}, Palette::ink());
    return canvas.toImage();
}

// A level of 2 or more gets the darker wood, a fourth bar and the band; lower values give the
// plain cage.
Image TopPainter::cage(int level, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones wood = level >= 2 ? fenceTones(2) : Palette::wood();
    // Bars the piece shows through; the double cage has more bars and iron bands.
    int bars = level >= 2 ? 4 : 3;
    for (int k = 0; k < bars; ++k) {
        // Bars spread evenly from 0.12 to 0.88 of the width: three stand at 0.12, 0.5 and 0.88,
        // four at about 0.12, 0.37, 0.63 and 0.88. Dividing by bars - 1 needs at least two bars.
        float x = s * 0.12f + static_cast<float>(k) * s * 0.76f / static_cast<float>(bars - 1);
        Glossy::drawShape(canvas, RoundRect{{x, c.y}, s * 0.045f, s * 0.44f, s * 0.03f}, wood,
                          GlossStyle{s * 0.015f, 0.3f, {s * 0.01f, s * 0.02f}, 0.5f, 0.4f, false});
    }
    // The cross pieces go over the bars to hide their ends. Bars run from 0.06 to 0.94 of the
    // height, and these cover 0.04 to 0.16 and 0.84 to 0.96.
    for (float y : {0.1f, 0.9f}) {
        Glossy::drawShape(canvas, RoundRect{{c.x, y * s}, s * 0.47f, s * 0.06f, s * 0.03f}, wood,
                          GlossStyle{s * 0.015f, 0.3f, {0.0f, s * 0.02f}, 0.5f, 0.4f, false});
    }
    if (level >= 2) {
        Glossy::drawShape(canvas, RoundRect{c, s * 0.47f, s * 0.05f, s * 0.02f}, Palette::metal(),
                          GlossStyle{s * 0.015f, 0.3f, {0.0f, s * 0.02f}, 0.6f, 0.3f, false});
        // The outer rivets sit on the outer bars, while the middle one lies between the two inner
        // bars.
        for (float x : {0.12f, 0.5f, 0.88f}) {
            canvas.fill(Circle{{x * s, c.y}, s * 0.03f}, Palette::metal().dark);
        }
    }
    return canvas.toImage();
}

// The ring count sets both the number of rings and their colour, so the stages can be told apart
// in two ways. The pale tint over the cell goes first, beneath the rings.
Image TopPainter::chainLock(int rings, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones metal = rings == 3   ? Palette::gold()
                  : rings == 2 ? Palette::metal()
                               : Tones{Color::hex(0xB07A4A), Color::hex(0xE8BE8A), Color::hex(0x6E4420),
                                       Color::hex(0x3A200A)};
    // Interlocked rings across the middle; one ring breaks off per hit.
    canvas.fill(RoundRect{c, s * 0.47f, s * 0.47f, s * 0.1f}, Color::hex(0x203040).withAlpha(0.25f));
    for (int k = 0; k < rings; ++k) {
        // The row is centred for whatever count is given: three rings are shifted by -0.26, 0 and
        // 0.26 of the cell, two by -0.13 and 0.13, one by 0. The step is less than twice the
        // radius of 0.15, so neighbours overlap.
        float x = c.x + (static_cast<float>(k) - static_cast<float>(rings - 1) * 0.5f) * s * 0.26f;
        Stroke<Circle> ring{Circle{{x, c.y}, s * 0.15f}, s * 0.06f};
        // Shadow, outline and metal are finished for one ring before the next begins, so a ring
        // lies over its left neighbour, shadow included.
        canvas.fill(Moved<decltype(ring)>{ring, {0.0f, s * 0.03f}}, Palette::shadow(), 2.0f);
        canvas.fill(Grown<decltype(ring)>{ring, s * 0.015f}, metal.outline);
        canvas.fill(ring, Paint::radial({x - s * 0.05f, c.y - s * 0.08f}, s * 0.25f, metal.light, metal.base,
                                        metal.dark));
    }
    return canvas.toImage();
}

Image TopPainter::chainMark(bool start, int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    Tones t = start ? Palette::candy(4) : Palette::candy(1);
    // A glowing frame round the cell: green where the chain starts, red where it ends.
    RoundRect frame{c, s * 0.44f, s * 0.44f, s * 0.12f};
    // The wide half-transparent stroke has to go first, so that it remains visible on both sides
    // of the narrow solid one.
    canvas.fill(Stroke<RoundRect>{frame, s * 0.1f}, t.light.withAlpha(0.5f), 4.0f);
    canvas.fill(Stroke<RoundRect>{frame, s * 0.05f}, t.base);
    Vec2 badge{s * 0.8f, s * 0.2f};
    Glossy::drawShape(canvas, Circle{badge, s * 0.14f}, t,
                      GlossStyle{s * 0.02f, 0.3f, {0.0f, s * 0.02f}, 0.6f, 0.4f, false});
    // The sign in the badge differs by shape as well as colour: a triangle pointing right for the
    // start, a square for the end. The triangle reaches 0.07 right but 0.04 left, which puts its
    // centre of mass almost on the badge's centre.
    if (start) {
        canvas.fill(Grown<Polygon>{Polygon({{badge.x - s * 0.04f, badge.y - s * 0.07f},
                                            {badge.x + s * 0.07f, badge.y},
                                            {badge.x - s * 0.04f, badge.y + s * 0.07f}}),
                                   s * 0.01f},
                    colors::white);
    } else {
        canvas.fill(RoundRect{badge, s * 0.06f, s * 0.06f, s * 0.01f}, colors::white);
    }
    return canvas.toImage();
}

Image TopPainter::plate(int cell) {
    Canvas canvas(cell, cell);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(cell);
    // A porcelain plate under the cake: a rim round the lower part of the cell.
    Ellipse dish{{c.x, c.y + s * 0.28f}, s * 0.46f, s * 0.16f};
    canvas.fill(Moved<Ellipse>{dish, {0.0f, s * 0.03f}}, Palette::shadow(), 3.0f);
    // A slightly larger ellipse under the dish leaves a thin blue edge once the dish is painted
    // over it.
    canvas.fill(Grown<Ellipse>{dish, s * 0.015f}, Color::hex(0x4A6A9A));
    canvas.fill(dish, Paint::linear({c.x, dish.c.y - dish.ry}, {c.x, dish.c.y + dish.ry}, colors::white,
                                    Color::hex(0xD8E4F2)));
    canvas.fill(Stroke<Ellipse>{Ellipse{dish.c, s * 0.36f, s * 0.11f}, s * 0.015f}, Color::hex(0x6A8EC8));
    for (int k = 0; k < 10; ++k) {
        float a = static_cast<float>(k) / 10.0f * 2.0f * kPi;
        // The dots lie every 36 degrees on an ellipse halfway between the inner ring and the rim:
        // (0.36 + 0.46) / 2 = 0.41 across and (0.11 + 0.16) / 2 = 0.135 down. A change of either
        // ellipse should move these two numbers along.
        Vec2 at{dish.c.x + std::cos(a) * s * 0.41f, dish.c.y + std::sin(a) * s * 0.135f};
        canvas.fill(Circle{at, s * 0.015f}, Color::hex(0x6A8EC8));
    }
    return canvas.toImage();
}

Image TopPainter::portal(bool entrance, int cell) {
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    // A swirl on the edge a piece passes: the bottom edge for an entrance, the top edge for an exit.
    float y = entrance ? s * 0.88f : s * 0.12f;
    Tones t = entrance ? Palette::candy(5) : Palette::candy(6);
    Vec2 c{s * 0.5f, y};
    canvas.fill(Ellipse{c, s * 0.48f, s * 0.14f},
                Paint::radial(c, s * 0.5f, t.light.withAlpha(0.9f), t.base.withAlpha(0.6f)), 3.0f);
    for (int k = 0; k < 3; ++k) {
        // The rings shrink evenly, with half widths 0.42, 0.30 and 0.18 and half heights 0.11,
        // 0.08 and 0.05. A fifth ring would need a negative half width.
        float rx = s * (0.42f - static_cast<float>(k) * 0.12f),
              ry = s * (0.11f - static_cast<float>(k) * 0.03f);
        canvas.fill(Stroke<Ellipse>{Ellipse{c, rx, ry}, s * 0.02f},
                    k % 2 == 0 ? t.dark : colors::white.withAlpha(0.8f));
    }
    canvas.fill(Ellipse{c, s * 0.08f, s * 0.025f}, t.outline);
    // Arrows show which way pieces go.
    float dir = entrance ? 1.0f : -1.0f;
    // `dir` flips the vertical offsets, so one set of numbers serves both kinds. For an entrance y
    // is 0.88, which puts the front of the shaft at 0.78, its back at 0.56 and the point of the
    // head at 0.83.
    Vec2 tip{s * 0.5f, y - dir * s * 0.1f};
    Vec2 back{s * 0.5f, y - dir * s * 0.32f};
    canvas.fill(Capsule{tip, back, s * 0.03f}, t.dark.withAlpha(0.8f));
    canvas.fill(Grown<Polygon>{Polygon({{tip.x, tip.y + dir * s * 0.05f},
                                        {tip.x - s * 0.08f, tip.y - dir * s * 0.05f},
                                        {tip.x + s * 0.08f, tip.y - dir * s * 0.05f}}),
                               s * 0.01f},
                t.dark.withAlpha(0.8f));
    return canvas.toImage();
}

Image TopPainter::fenceIcon(int level, int cell) {
    Canvas canvas(cell, cell);
    float s = static_cast<float>(cell);
    Tones t = fenceTones(level);
    // Pickets and the rails that hold them.
    for (int k = 0; k < 4; ++k) {
        // Pickets stand at 0.2, 0.4, 0.6 and 0.8 and are 0.12 wide, which leaves gaps of 0.08 for
        // the piece to show through.
        float x = s * (0.2f + static_cast<float>(k) * 0.2f);
        Polygon picket({{x - s * 0.06f, s * 0.85f},
                        {x - s * 0.06f, s * 0.25f},
                        {x, s * 0.14f},
                        {x + s * 0.06f, s * 0.25f},
                        {x + s * 0.06f, s * 0.85f}});
        Glossy::drawShape(canvas, picket, t,
                          GlossStyle{s * 0.02f, 0.3f, {0.0f, s * 0.02f}, 0.5f, 0.4f, false});
    }
    // The rails are painted after the pickets so that the marks telling the level stay visible.
    // `rail` adds half its thickness at both ends, so they really run from 0.07 to 0.93.
    rail(canvas, {s * 0.12f, s * 0.42f}, {s * 0.88f, s * 0.42f}, s * 0.1f, level);
    rail(canvas, {s * 0.12f, s * 0.68f}, {s * 0.88f, s * 0.68f}, s * 0.1f, level);
    return canvas.toImage();
}

} // namespace sl::art
