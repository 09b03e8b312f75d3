/*
 * Draws booster items at any centre and size, and composes the reward pictures from them. The item
 * functions take a centre c and a side s and give their offsets as fractions of s, so one drawing
 * serves large and small sizes. kItems ties names to these functions; items() exposes the names
 * and drawItem() searches the table. reward() turns an id into a name, paints a halo, tries
 * drawItem() and falls back to IconPainter for names the table lacks, such as the hearts. Later
 * shapes cover earlier ones, so the order of calls within a drawing matters.
 */
#include "art/BoosterPainter.h"

#include "art/CandyPainter.h"
#include "art/Glossy.h"
#include "art/Glyphs.h"
#include "art/IconPainter.h"
#include "art/Polygon.h"
#include "art/Shapes.h"
#include "art/SpecialPainter.h"

#include <array>

namespace sl::art {

namespace {

// The first and third values scale with s, so the look keeps its proportions: at s = 180 they are
// 4.5 and (0, 5.4) pixels. The plain numbers are the same at every size.
GlossStyle style(float s, bool sparkle = false) {
    return GlossStyle{s * 0.025f, 0.35f, {0.0f, s * 0.03f}, 0.7f, 0.4f, sparkle};
}

void spoon(Canvas& canvas, Vec2 c, float s) {
    Vec2 bowl{c.x - s * 0.14f, c.y - s * 0.14f};
    Capsule handle{{bowl.x + s * 0.12f, bowl.y + s * 0.12f}, {c.x + s * 0.36f, c.y + s * 0.36f}, s * 0.06f};
    Glossy::drawShape(canvas, handle, Palette::candy(3), style(s));
    // The turn of -45 degrees lays the ellipse's long axis along the handle's diagonal. Drawn
    // after the handle, the head hides the handle's upper end, which starts about 0.17 s from the
    // bowl's centre, inside the 0.27 s half axis.
    Turned<Ellipse> head{Ellipse{bowl, s * 0.2f, s * 0.27f}, bowl, -kPi / 4.0f};
    Glossy::drawShape(canvas, head, Palette::metal(), style(s, true));
    canvas.fill(Turned<Ellipse>{Ellipse{bowl, s * 0.12f, s * 0.18f}, bowl, -kPi / 4.0f},
                Palette::metal().dark.withAlpha(0.35f), 3.0f);
}

void shuffle(Canvas& canvas, Vec2 c, float s) {
    // Two curved arrows chasing each other round three candies.
    for (int k = 0; k < 3; ++k) {
        // k * 2 + 1 picks candy colours 1, 3 and 5, set 120 degrees apart starting from straight
        // up.
        CandyPainter::drawCandy(canvas, k * 2 + 1,
                                polar(c, s * 0.17f, -kPi / 2.0f + static_cast<float>(k) * 2.0f * kPi / 3.0f),
                                s * 0.12f);
    }
    for (int k = 0; k < 2; ++k) {
        // The two arcs start half a turn apart and each stops 0.6 radians short of the other's
        // start: 0.3 to about 2.84, then about 3.44 to 5.98. The gaps make room for the
        // arrowheads.
        float a0 = static_cast<float>(k) * kPi + 0.3f, a1 = a0 + kPi - 0.6f;
        Arc arrow{c, s * 0.38f, a0, a1, s * 0.045f};
        canvas.fill(Grown<Arc>{arrow, s * 0.02f}, Palette::ink());
        canvas.fill(arrow, Palette::candy(4).light);
        // The tip lies 0.25 radians past the arc's end, about 0.095 s along the circle. The head
        // is 0.14 s long, so its base reaches back over the arc and no gap shows.
        Vec2 tip = polar(c, s * 0.38f, a1 + 0.25f);
        Vec2 dir = polar({0, 0}, 1.0f, a1 + kPi / 2.0f);
        Vec2 side{-dir.y, dir.x};
        Polygon head({tip, tip - dir * (s * 0.14f) + side * (s * 0.09f),
                      tip - dir * (s * 0.14f) - side * (s * 0.09f)});
        canvas.fill(Grown<Polygon>{head, s * 0.02f}, Palette::ink());
        canvas.fill(head, Palette::candy(4).light);
    }
}

void brush(Canvas& canvas, Vec2 c, float s) {
    Capsule handle{{c.x + s * 0.05f, c.y - s * 0.05f}, {c.x + s * 0.36f, c.y - s * 0.36f}, s * 0.06f};
    Glossy::drawShape(canvas, handle, Palette::wood(), style(s));
    RoundRect ferrule{{c.x - s * 0.02f, c.y + s * 0.02f}, s * 0.1f, s * 0.08f, s * 0.02f};
    Glossy::drawShape(canvas, Turned<RoundRect>{ferrule, ferrule.c, -kPi / 4.0f}, Palette::metal(), style(s));
    // Corners go round the outline in order. The first two lie under the ferrule's side of the
    // brush and the last two form the slightly wider painting end.
    Polygon bristles({{c.x - s * 0.1f, c.y - s * 0.02f},
                      {c.x + s * 0.02f, c.y + s * 0.1f},
                      {c.x - s * 0.26f, c.y + s * 0.4f},
                      {c.x - s * 0.4f, c.y + s * 0.26f}});
    Glossy::drawShape(canvas, Grown<Polygon>{bristles, s * 0.03f}, Palette::candy(1), style(s));
    // A rainbow streak it paints.
    canvas.fill(Arc{{c.x - s * 0.4f, c.y - s * 0.05f}, s * 0.3f, -kPi * 0.45f, kPi * 0.05f, s * 0.03f},
                Paint::hueWheel({c.x - s * 0.4f, c.y - s * 0.05f}, 0.2f, 0.7f, 1.0f));
}

void dropper(Canvas& canvas, Vec2 c, float s) {
    Turned<RoundRect> tube{RoundRect{{c.x, c.y + s * 0.02f}, s * 0.08f, s * 0.26f, s * 0.06f}, c, kPi / 5.0f};
    Glossy::drawShape(canvas, tube,
                      Tones{Color::hex(0xD8F0FF), colors::white, Color::hex(0x8AB8D8), Color::hex(0x2A4A66)},
                      style(s));
    // Bulb and tip offsets are turned by the same angle as the tube, so both stay on its axis;
    // change all three angles together.
    Vec2 bulb = c + rotate({0.0f, -s * 0.3f}, kPi / 5.0f);
    Glossy::drawShape(canvas, Circle{bulb, s * 0.13f}, Palette::candy(1), style(s, true));
    Vec2 tip = c + rotate({0.0f, s * 0.3f}, kPi / 5.0f);
    Glossy::drawShape(canvas, Polygon::drop({tip.x - s * 0.05f, tip.y + s * 0.12f}, s * 0.08f),
                      Palette::candy(5), style(s));
}

void cream(Canvas& canvas, Vec2 c, float s) {
    // A can of whipped cream with a swirl on top.
    RoundRect can{{c.x, c.y + s * 0.14f}, s * 0.17f, s * 0.26f, s * 0.06f};
    Glossy::drawShape(canvas, can, Palette::candy(1), style(s));
    canvas.fill(RoundRect{{c.x, c.y + s * 0.16f}, s * 0.17f, s * 0.05f, 0.0f}, colors::white.withAlpha(0.9f));
    Glossy::drawShape(canvas, RoundRect{{c.x, c.y - s * 0.15f}, s * 0.08f, s * 0.05f, s * 0.02f},
                      Palette::metal(), style(s));
    for (int k = 0; k < 3; ++k) {
        // Three flattened puffs, drawn from the bottom up, narrow from 0.16 s to 0.115 s to 0.07 s
        // in half width. Their centres are 0.08 s apart but each is 0.12 s tall, so they overlap
        // into one swirl.
        float y = c.y - s * 0.25f - static_cast<float>(k) * s * 0.08f;
        float w = s * (0.16f - static_cast<float>(k) * 0.045f);
        Glossy::drawShape(canvas, Ellipse{{c.x, y}, w, s * 0.06f},
                          Tones{colors::white, colors::white, Color::hex(0xF0E4EA), Color::hex(0x8A6A7A)},
                          GlossStyle{s * 0.015f, 0.2f, {0.0f, s * 0.015f}, 0.3f, 0.5f, false});
    }
}

void coins(Canvas& canvas, Vec2 c, float s) {
    // The upper coin comes last so that it lies over the two lower ones.
    for (Vec2 d : {Vec2{-0.18f, 0.12f}, Vec2{0.18f, 0.12f}, Vec2{0.0f, -0.1f}}) {
        IconPainter::drawIcon(canvas, "gold", c + d * s, s * 0.55f);
    }
}

void plus5(Canvas& canvas, Vec2 c, float s) {
    Glossy::drawShape(canvas, Circle{c, s * 0.4f}, Palette::candy(4), style(s, true));
    Strokes text = Glyphs::text("+5", {c.x - Glyphs::textWidth("+5", s * 0.05f) * 0.5f, c.y - s * 0.15f},
                                s * 0.05f, s * 0.07f);
    // The field is built once and read by reference in both fills: first grown by 0.03 s for the
    // outline, then at its own size in white.
    DistanceField field(text);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), s * 0.03f}, Palette::candy(4).outline);
    canvas.fill(ref(field), colors::white);
}

// The special pieces handed out as items: a red line special and the colour bomb.
template <int Colour, int Kind>
void special(Canvas& canvas, Vec2 c, float s) {
    // Colour and Kind are template parameters so that each pair yields a plain function fitting
    // Item::draw. The picture's size is s cut to whole pixels.
    Image candy = SpecialPainter::draw(Colour, Kind, static_cast<int>(s));
    canvas.draw(candy, c.x - s * 0.5f, c.y - s * 0.5f);
}

struct Item {
    std::string_view name;
    void (*draw)(Canvas&, Vec2, float);
};

constexpr std::array<Item, 9> kItems{{{"spoon", spoon},
                                      {"shuffle", shuffle},
                                      {"brush", brush},
                                      {"dropper", dropper},
                                      {"cream", cream},
                                      {"coins", coins},
                                      {"plus5", plus5},
                                      {"line", special<1, 2>},
                                      {"bomb", special<0, 17>}}};

// Derived from kItems at compile time, so the name list follows the table. Its static storage
// keeps the span returned by items() valid.
constexpr auto kItemNames = [] {
    std::array<std::string_view, kItems.size()> names{};
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        names[i] = kItems[i].name;
    }
    return names;
}();

} // namespace

std::span<const std::string_view> BoosterPainter::items() {
    return kItemNames;
}

bool BoosterPainter::drawItem(Canvas& canvas, std::string_view name, Vec2 c, float s) {
    for (const Item& item : kItems) {
        if (item.name == name) {
            item.draw(canvas, c, s);
            return true;
        }
    }
    return false;
}

std::optional<Image> BoosterPainter::reward(int itemId) {
    // 14 is an hour of infinite lives, shown by the shop's one-hour pack.
    static const std::array<std::string_view, 14> items{
        "spoon",          "shuffle", "brush", "dropper", "cream",      "coins",      "heart",
        "heart_infinite", "plus5",   "line",  "bomb",    "heart_plus", "heart_five", "heart_infinite"};
    // This check must come before the lookup, which uses itemId - 1 as its index: id 1 reads
    // "spoon" at 0, id 14 the last entry at 13.
    if (itemId < kFirstReward || itemId > kLastReward) {
        return std::nullopt;
    }
    Canvas canvas(kRewardWidth, kRewardHeight);
    Vec2 c = canvas.centre();
    float s = static_cast<float>(kRewardHeight) * 0.9f;
    std::string_view item = items[static_cast<std::size_t>(itemId - 1)];
    // A soft halo so the item stands out on any panel.
    canvas.fill(Circle{c, s * 0.45f},
                Paint::radial(c, s * 0.5f, Color::hex(0xFFF6C0).withAlpha(0.8f),
                              Color::hex(0xFFF6C0).withAlpha(0.0f)),
                s * 0.1f);
    // A false result means nothing was drawn, so the icon painter gets the same name, centre and
    // size. Ids 7, 8, 12, 13 and 14 take this path.
    if (!drawItem(canvas, item, c, s)) {
        IconPainter::drawIcon(canvas, item, c, s);
    }
    // Ids 8 and 14 share the "heart_infinite" picture; the clock, drawn last at the lower right,
    // tells them apart. With s = 180 it is 75.6 pixels in size and sits 50.4 pixels off centre
    // each way.
    if (itemId == kOneHour) {
        IconPainter::drawIcon(canvas, "clock", {c.x + s * 0.28f, c.y + s * 0.28f}, s * 0.42f);
    }
    return canvas.toImage();
}

} // namespace sl::art
