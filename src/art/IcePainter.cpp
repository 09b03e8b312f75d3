/*
 * Paints ice creams that stretch over several board cells, on a canvas of one cell per covered row
 * and column. A key is first looked up in the list of known ices, which supplies its extent, while
 * its position in that list becomes the variant. The extent then decides which of five treats is
 * built, and the variant decides the flavours. A translucent plate goes down first, and parts that
 * have to look tucked in, such as scoops in a cup, are painted before the part that hides them.
 */
#include "art/IcePainter.h"

#include "art/BoardKeys.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

// The order matters: one picture takes up to three neighbouring entries, starting at its variant
// and wrapping round.
const std::array<Tones, 4> kFlavours{
    Tones{Color::hex(0xFFB8D0), Color::hex(0xFFE8F0), Color::hex(0xE0708E),
          Color::hex(0x8A2A48)}, // strawberry
    Tones{Color::hex(0xFFF2C8), Color::hex(0xFFFFFF), Color::hex(0xE0C27A), Color::hex(0x8A6A2A)}, // vanilla
    Tones{Color::hex(0xA8E8C0), Color::hex(0xE8FFF0), Color::hex(0x5AB080), Color::hex(0x1E5A38)}, // mint
    Tones{Color::hex(0x9A6040), Color::hex(0xC89070), Color::hex(0x5A3018),
          Color::hex(0x2A1408)}, // chocolate
};

// A scoop: a ball with a drippy rim at the bottom.
void scoop(Canvas& canvas, Vec2 c, float r, const Tones& t) {
    // The ball and its three drips are joined before shading, so the dark edge runs round the
    // whole outline and not between the circles.
    auto body = unite(Circle{c, r}, unite(Circle{{c.x - r * 0.55f, c.y + r * 0.72f}, r * 0.3f},
                                          unite(Circle{{c.x + r * 0.1f, c.y + r * 0.8f}, r * 0.26f},
                                                Circle{{c.x + r * 0.65f, c.y + r * 0.66f}, r * 0.28f})));
    Glossy::drawShape(canvas, body, t, GlossStyle{r * 0.06f, 0.3f, {0.0f, r * 0.08f}, 0.7f, 0.35f, false});
    // Three short sprinkles, placed in units of the radius so that they stay on the ball at other
    // sizes.
    for (Vec2 d : {Vec2{-0.3f, -0.1f}, Vec2{0.25f, 0.2f}, Vec2{0.1f, -0.4f}}) {
        canvas.fill(Capsule{c + d * r, c + d * r + Vec2{r * 0.12f, r * 0.05f}, r * 0.045f},
                    Palette::candy(3).base);
    }
}

// top is the middle of the open edge, w is half its width and h is the depth down to the tip.
void cone(Canvas& canvas, Vec2 top, float w, float h) {
    Polygon shape({{top.x - w, top.y}, {top.x + w, top.y}, {top.x, top.y + h}});
    Tones wafer{Color::hex(0xE0A860), Color::hex(0xF8D8A0), Color::hex(0xA06A2A), Color::hex(0x5A3610)};
    Glossy::drawShape(canvas, Grown<Polygon>{shape, w * 0.05f}, wafer,
                      GlossStyle{w * 0.06f, 0.3f, {0.0f, w * 0.06f}, 0.3f, 0.3f, false});
    // Four lines from each side cross into a waffle pattern, the second set mirroring the first.
    // For k = 1 a line starts at -0.76 w on the rim and ends at 0.08 w, 0.88 h down, still inside
    // the triangle.
    for (int k = 1; k < 5; ++k) {
        float t = static_cast<float>(k) / 5.0f;
        canvas.paintOver(Capsule{{top.x - w + t * w * 1.2f, top.y},
                                 {top.x + t * w * 0.4f, top.y + h * (1 - t * 0.6f)},
                                 w * 0.025f},
                         wafer.dark, 1.0f, 0.6f);
        canvas.paintOver(Capsule{{top.x + w - t * w * 1.2f, top.y},
                                 {top.x - t * w * 0.4f, top.y + h * (1 - t * 0.6f)},
                                 w * 0.025f},
                         wafer.dark, 1.0f, 0.6f);
    }
}

// w is the radius of the outer capsule. The lighter one on top is a quarter narrower, which leaves
// the dark edge.
void stick(Canvas& canvas, Vec2 a, Vec2 b, float w) {
    canvas.fill(Capsule{a, b, w}, Palette::wood().outline);
    canvas.fill(Capsule{a, b, w * 0.75f}, Palette::wood().light);
}

} // namespace

std::optional<Image> IcePainter::draw(std::string_view key, int cell) {
    int variant = 0;
    for (const auto& ice : BoardKeys::ices()) {
        if (ice.key == key) {
            auto [rows, cols] = BoardKeys::iceExtent(ice.shape, ice.direction);
            return draw(rows, cols, variant, cell);
        }
        // Counts all entries passed, not just those of the same extent, so reordering the list
        // would change the flavours of existing keys.
        ++variant;
    }
    return std::nullopt;
}

Image IcePainter::draw(int rows, int cols, int variant, int cell) {
    Canvas canvas(cols * cell, rows * cell);
    float w = static_cast<float>(cols * cell), h = static_cast<float>(rows * cell);
    float u = static_cast<float>(cell);
    // The modulo wraps round the four flavours: variant 3 uses entries 3, 0 and 1.
    const Tones& first = kFlavours[static_cast<std::size_t>(variant) % kFlavours.size()];
    const Tones& second = kFlavours[static_cast<std::size_t>(variant + 1) % kFlavours.size()];
    const Tones& third = kFlavours[static_cast<std::size_t>(variant + 2) % kFlavours.size()];
    // A frosty plate under every treat, so the buried area reads as one object.
    RoundRect frost{{w * 0.5f, h * 0.5f}, w * 0.48f, h * 0.48f, u * 0.2f};
    canvas.fill(frost, Paint::linear({0.0f, 0.0f}, {w, h}, Color::hex(0xE8F8FF).withAlpha(0.55f),
                                     Color::hex(0xA8D8F0).withAlpha(0.55f)));
    canvas.fill(Stroke<RoundRect>{frost, u * 0.03f}, colors::white.withAlpha(0.7f));
    if (rows == 1 && cols == 1) {
        // A cup with one scoop.
        Polygon cup(
            {{w * 0.22f, h * 0.5f}, {w * 0.78f, h * 0.5f}, {w * 0.68f, h * 0.9f}, {w * 0.32f, h * 0.9f}});
        // The scoop comes before the cup, whose front then covers the lower part of the ball.
        scoop(canvas, {w * 0.5f, h * 0.42f}, u * 0.26f, first);
        Glossy::drawShape(canvas, Grown<Polygon>{cup, u * 0.02f}, Palette::candy(3),
                          GlossStyle{u * 0.03f, 0.3f, {0.0f, u * 0.03f}, 0.6f, 0.4f, false});
    } else if (rows > cols) {
        // Tall: a cone with scoops stacked up the column.
        float coneTop = h - u * 0.95f;
        cone(canvas, {w * 0.5f, coneTop}, std::min(w * 0.3f, u * 0.4f), u * 0.8f);
        int scoops = rows;
        // Stacked from the cone upwards, each scoop overlapping the one below. With 3 rows and 1
        // column the centres rise by (3 - 1.6) / 3, about 0.47 of a cell, with a radius of 0.36.
        for (int k = 0; k < scoops; ++k) {
            const Tones& t = k % 3 == 0 ? first : k % 3 == 1 ? second : third;
            float r = std::min(w * 0.36f, u * 0.42f);
            scoop(canvas,
                  {w * 0.5f + ((k % 2) != 0 ? -1.0f : 1.0f) * u * 0.04f,
                   coneTop - r * 0.6f -
                       static_cast<float>(k) * (h - u * 1.6f) / static_cast<float>(std::max(1, scoops))},
                  r, t);
        }
        if (cols >= 2) {
            Polygon wafer({{w * 0.62f, u * 0.4f}, {w * 0.88f, u * 0.15f}, {w * 0.8f, u * 0.6f}});
            Glossy::drawShape(canvas, wafer, Palette::caramel(),
                              GlossStyle{u * 0.02f, 0.0f, {}, 0.4f, 0.3f, false});
        }
    } else if (rows == 1) {
        // Wide and one row: a popsicle lying on its side.
        stick(canvas, {w * 0.62f, h * 0.55f}, {w * 0.95f, h * 0.55f}, u * 0.07f);
        RoundRect pop{{w * 0.38f, h * 0.5f}, w * 0.33f, h * 0.34f, h * 0.3f};
        Glossy::drawShape(canvas, pop, first,
                          GlossStyle{u * 0.03f, 0.3f, {0.0f, u * 0.03f}, 0.7f, 0.4f, true});
        canvas.paintOver(RoundRect{{w * 0.2f, h * 0.5f}, w * 0.14f, h * 0.34f, h * 0.3f},
                         Palette::chocolate().base, 1.0f, 0.9f);
    } else if (rows == cols) {
        // Square: a tub with a scoop in each quarter.
        RoundRect tub{{w * 0.5f, h * 0.62f}, w * 0.44f, h * 0.3f, u * 0.12f};
        // Three scoops side by side at 0.28, 0.5 and 0.72 of the width, the middle one raised. The
        // tub is painted afterwards and covers their lower parts.
        for (int k = 0; k < 3; ++k) {
            const Tones& t = k == 0 ? first : k == 1 ? second : third;
            scoop(canvas,
                  {w * (0.28f + 0.22f * static_cast<float>(k)), h * 0.34f + (k == 1 ? -u * 0.1f : 0.0f)},
                  u * 0.3f, t);
        }
        Glossy::drawShape(canvas, tub, Palette::candy(1),
                          GlossStyle{u * 0.03f, 0.3f, {0.0f, u * 0.03f}, 0.6f, 0.4f, false});
        canvas.fill(RoundRect{{w * 0.5f, h * 0.62f}, w * 0.3f, h * 0.1f, u * 0.05f},
                    colors::white.withAlpha(0.9f));
    } else {
        // Wide: a roll cake or party tray with a row of scoops on top.
        RoundRect roll{{w * 0.5f, h * 0.66f}, w * 0.45f, h * 0.26f, h * 0.24f};
        Glossy::drawShape(canvas, roll, Palette::chocolate(),
                          GlossStyle{u * 0.04f, 0.3f, {0.0f, u * 0.04f}, 0.5f, 0.4f, false});
        // The roll starts at 0.05 of the width and is 0.26 of the height in half height, so this
        // is the centre of its rounded left end. Two rings around it suggest the rolled layers.
        Vec2 swirl{w * 0.05f + h * 0.26f, h * 0.66f};
        canvas.fill(Stroke<Circle>{Circle{swirl, h * 0.15f}, u * 0.06f}, first.base);
        canvas.fill(Stroke<Circle>{Circle{swirl, h * 0.06f}, u * 0.05f}, first.base);
        int scoops = cols;
        for (int k = 0; k < scoops; ++k) {
            const Tones& t = k % 3 == 0 ? first : k % 3 == 1 ? second : third;
            // Centres the row and spreads it over 0.8 of the width: three scoops sit at about
            // 0.23, 0.5 and 0.77.
            scoop(canvas,
                  {w * (0.5f + (static_cast<float>(k) - static_cast<float>(scoops - 1) * 0.5f) * 0.8f /
                                   static_cast<float>(scoops)),
                   h * 0.34f},
                  std::min(u * 0.4f, w * 0.4f / static_cast<float>(scoops)), t);
        }
        // Small balls along the top, from 0.15 to 0.85 of the width, for areas tall enough to have
        // space above the scoops.
        if (rows >= 3) {
            for (int k = 0; k < cols; ++k) {
                Vec2 at{
                    w * (0.15f + 0.7f * static_cast<float>(k) / static_cast<float>(std::max(1, cols - 1))),
                    h * 0.12f};
                Glossy::drawShape(canvas, Circle{at, u * 0.09f}, Palette::candy(1),
                                  GlossStyle{u * 0.015f, 0.0f, {}, 0.8f, 0.4f, false});
            }
        }
    }
    return canvas.toImage();
}

} // namespace sl::art
