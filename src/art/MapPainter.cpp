/*
 * Paints the level map: tall background sections with a road through their buttons, and the
 * separate pieces laid over them. Everything hangs on one table of 52 button places, 13 to a
 * section, which buttonPlaces also hands out, so road and buttons agree. A section is built back
 * to front: sky, hills, clouds, road, then sweets scattered where the road is not. Pieces are
 * looked up by name, and pieceNames builds the list of names that piece understands. Random
 * placement comes from generators with fixed seeds, created anew for each picture.
 */
#include "art/MapPainter.h"

#include "art/CandyPainter.h"
#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/IconPainter.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"

#include <array>
#include <string>
#include <vector>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// Four runs of 13, one per section, each climbing from y 1200 to 96 in steps of 92. The order is
// the button order; section and place index it by row, so moving a point here also moves the road.
constexpr std::array<MapPainter::Point, 52> kPlaces{{
    {360, 1200}, {480, 1108}, {499, 1016}, {402, 924},  {270, 832},  {213, 740},  {279, 648},  {412, 556},
    {502, 464},  {473, 372},  {349, 280},  {234, 188},  {225, 96},   {501, 1200}, {474, 1108}, {352, 1016},
    {235, 924},  {224, 832},  {326, 740},  {457, 648},  {506, 556},  {434, 464},  {299, 372},  {216, 280},
    {253, 188},  {380, 96},   {436, 1200}, {302, 1108}, {216, 1016}, {252, 924},  {377, 832},  {489, 740},
    {492, 648},  {386, 556},  {257, 464},  {214, 372},  {294, 280},  {429, 188},  {506, 96},   {259, 1200},
    {214, 1108}, {291, 1016}, {426, 924},  {506, 832},  {463, 740},  {334, 648},  {228, 556},  {231, 464},
    {343, 372},  {468, 280},  {504, 188},  {418, 96},
}};

struct Theme {
    Color skyTop, skyBottom, hillNear, hillFar;
};

// Indexed by section number minus one, so it needs an entry for each section up to kSections.
const std::array<Theme, 4> kThemes{{
    {Color::hex(0x9FE2FF), Color::hex(0xC8F5B0), Color::hex(0x6CCB5A), Color::hex(0x9EDC86)}, // candy meadow
    {Color::hex(0xFFD6A8), Color::hex(0xE8A878), Color::hex(0x8A5230),
     Color::hex(0xB47A52)}, // chocolate hills
    {Color::hex(0xC8E8FF), Color::hex(0xEAF6FF), Color::hex(0x9CC8EC),
     Color::hex(0xC4E0F6)}, // ice cream peaks
    {Color::hex(0xFFB8D8), Color::hex(0xFFE0C0), Color::hex(0xE07AAE), Color::hex(0xF0A8CC)}, // sunset jelly
}};

// Section picture coordinates of button row r (0-based within the 52), shifted by whole sections.
Vec2 place(int row, float shiftSections) {
    const MapPainter::Point& p = kPlaces[static_cast<std::size_t>(row)];
    // Table x values sit 90 to the right of the picture's. Row 0 becomes (270, 1200); shifted by 1
    // it lies below the picture at y 2480, by -1 above it at y -80.
    return {static_cast<float>(p.x - 90), static_cast<float>(p.y) + shiftSections * 1280.0f};
}

// Runs from p1 at t = 0 to p2 at t = 1, so the road passes through the buttons themselves; p0 and
// p3 only bend it. For evenly spaced values 0, 1, 2, 3 and t = 0.5 the result is 1.5.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void lollipopTree(Canvas& canvas, Vec2 at, float s, int colour) {
    // The stem starts at the head's centre and is drawn first, so the head covers its top. At s =
    // 30 it is 36 long, of which the head hides 15.
    canvas.fill(Capsule{at, {at.x, at.y + s * 1.2f}, s * 0.08f}, Color::hex(0xF4E8DC));
    Circle head{{at.x, at.y}, s * 0.5f};
    Glossy::drawShape(canvas, head, Palette::candy(colour),
                      GlossStyle{s * 0.05f, 0.3f, {0, s * 0.06f}, 0.6f, 0.35f, false});
    canvas.fill(Arc{at, s * 0.3f, 0.0f, kPi * 1.5f, s * 0.06f}, colors::white.withAlpha(0.7f));
}

// The square-cornered rectangle trims the ellipse to a flat base. Intersecting the shapes before
// drawing lets the outline and gloss follow the cut.
void gumdrop(Canvas& canvas, Vec2 at, float s, int colour) {
    auto drop =
        Intersection<Ellipse, RoundRect>{Ellipse{{at.x, at.y + s * 0.3f}, s * 0.5f, s * 0.7f},
                                         RoundRect{{at.x, at.y - s * 0.1f}, s * 0.6f, s * 0.5f, 0.0f}};
    Glossy::drawShape(canvas, drop, Palette::candy(colour),
                      GlossStyle{s * 0.05f, 0.3f, {0, s * 0.05f}, 0.5f, 0.3f, false});
}

void cloud(Canvas& canvas, Vec2 at, float s, float alpha) {
    // One united shape, so overlapping puffs are painted once. Filled separately at alpha 0.75, an
    // overlap would reach 1 - 0.25 * 0.25 = 0.94 and show as a brighter patch.
    auto puff = unite(unite(Circle{at, s * 0.5f}, Circle{{at.x - s * 0.55f, at.y + s * 0.15f}, s * 0.35f}),
                      unite(Circle{{at.x + s * 0.55f, at.y + s * 0.12f}, s * 0.38f},
                            RoundRect{{at.x, at.y + s * 0.3f}, s * 0.8f, s * 0.2f, s * 0.2f}));
    canvas.fill(puff, colors::white.withAlpha(alpha), 3.0f);
}

} // namespace

std::span<const MapPainter::Point> MapPainter::buttonPlaces() {
    return kPlaces;
}

std::optional<Image> MapPainter::section(int m) {
    if (m < 1 || m > kSections) {
        return std::nullopt;
    }
    const Theme& theme = kThemes[static_cast<std::size_t>(m - 1)];
    Canvas canvas(kWidth, kHeight);
    const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
    canvas.fill(Everywhere{canvas.area()}, Paint::linear({0, 0}, {0, h}, theme.skyTop, theme.skyBottom),
                0.001f);
    // Seeded from the section number alone. The draws below share this generator, so adding or
    // removing one changes everything placed after it.
    Rng rng(static_cast<std::uint32_t>(m) * 7919U);
    // Rolling hills in two depths.
    for (int k = 0; k < 5; ++k) {
        float y = h * (0.1f + 0.2f * static_cast<float>(k)) + rng.range(-40.0f, 40.0f);
        float x = (k % 2 == 0) ? rng.range(-60.0f, 120.0f) : rng.range(w - 120.0f, w + 60.0f);
        canvas.fill(Ellipse{{x, y}, rng.range(260.0f, 360.0f), rng.range(120.0f, 180.0f)},
                    theme.hillFar.withAlpha(0.8f), 6.0f);
    }
    for (int k = 0; k < 4; ++k) {
        float y = h * (0.22f + 0.24f * static_cast<float>(k));
        // Sides are swapped against the far hills, which start on the left, so the two rows
        // interleave.
        float x = (k % 2 == 1) ? rng.range(-80.0f, 80.0f) : rng.range(w - 80.0f, w + 80.0f);
        canvas.fill(Ellipse{{x, y}, rng.range(200.0f, 280.0f), rng.range(90.0f, 140.0f)},
                    theme.hillNear.withAlpha(0.85f), 4.0f);
    }
    for (int k = 0; k < 4; ++k) {
        cloud(canvas, {rng.range(40.0f, w - 40.0f), rng.range(40.0f, h - 40.0f)}, rng.range(40.0f, 70.0f),
              0.75f);
    }
    // The road through this section's 13 buttons, joined to the sections below and above.
    int first = (m - 1) * 13;
    std::vector<Vec2> stops;
    // The last button of the section before, placed one section lower, carries the road off the
    // bottom edge; the first button of the next does the same at the top. The remainder closes the
    // loop: section 1 takes row 51 here, and section 4 ends with row 0.
    stops.push_back(place((first + 51) % 52, 1.0f));
    for (int i = 0; i < 13; ++i) {
        stops.push_back(place(first + i, 0.0f));
    }
    stops.push_back(place((first + 13) % 52, -1.0f));
    std::vector<Vec2> road;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        // The first and last stretch have no neighbour on one side, so the end stop is used twice.
        Vec2 p0 = stops[i == 0 ? 0 : i - 1], p1 = stops[i], p2 = stops[i + 1],
             p3 = stops[std::min(i + 2, stops.size() - 1)];
        // Stops at t = 0.9 because the next stretch begins with the same point; only the final
        // stop is added by hand. 15 stops give 14 * 10 + 1 = 141 points.
        for (int k = 0; k < 10; ++k) {
            road.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(k) / 10.0f));
        }
    }
    road.push_back(stops.back());
    auto along = [&](float width, Color col) {
        for (std::size_t i = 1; i < road.size(); ++i) {
            canvas.fill(Capsule{road[i - 1], road[i], width}, col);
        }
    };
    // Each pass covers the whole road before the next, narrower one. Layering piece by piece would
    // lay the dark edge of one capsule across the pale surface of the previous one.
    along(30.0f, Palette::shadow());
    along(27.0f, Color::hex(0x8A5A3A));
    along(23.0f, Color::hex(0xFFF2DC));
    for (std::size_t i = 2; i + 2 < road.size(); i += 4) {
        canvas.fill(Capsule{road[i], road[i + 1], 5.0f}, Palette::candy(1).base.withAlpha(0.8f));
    }
    // Sweets along the way, kept off the road.
    auto nearRoad = [&](Vec2 p, float margin) {
        for (Vec2 q : road) {
            if (length(p - q) < margin) {
                return true;
            }
        }
        return false;
    };
    int placed = 0;
    // The attempt limit ends the loop even when the road leaves little room, so a section may get
    // fewer than 16 sweets.
    for (int attempt = 0; attempt < 200 && placed < 16; ++attempt) {
        Vec2 at{rng.range(30.0f, w - 30.0f), rng.range(50.0f, h - 60.0f)};
        // Measured from the road's middle: 90 leaves room for its widest pass (30) and the longest
        // lollipop stem (1.2 * 40 = 48).
        if (nearRoad(at, 90.0f)) {
            continue;
        }
        int colour = static_cast<int>(rng.next() * 6.0f) + 1;
        // Every third sweet is a gumdrop: 6 of them and 10 lollipops when all 16 find a place.
        if (placed % 3 == 0) {
            gumdrop(canvas, at, rng.range(22.0f, 34.0f), colour);
        } else {
            lollipopTree(canvas, at, rng.range(26.0f, 40.0f), colour);
        }
        ++placed;
    }
    return canvas.toImage();
}

std::span<const std::string_view> MapPainter::pieceNames() {
    static const std::vector<std::string_view> names = [] {
        // Static because the returned views point into these strings.
        static std::vector<std::string> owned;
        for (int set = 1; set <= 2; ++set) {
            for (int t = 1; t <= kButtonTypes; ++t) {
                owned.push_back("button/" + std::to_string(set) + "/" + std::to_string(t));
            }
        }
        for (int n = 0; n <= 3; ++n) {
            owned.push_back("stars/" + std::to_string(n));
        }
        for (auto extra : {"avatar", "cloud", "current", "event"}) {
            owned.emplace_back(extra);
        }
        // The views are taken only after the last name is added, since a growing vector moves its
        // strings and would leave earlier views dangling.
        return std::vector<std::string_view>(owned.begin(), owned.end());
    }();
    return names;
}

std::optional<Image> MapPainter::piece(std::string_view name) {
    // Set and type are one character each, at positions 7 and 9: "button/2/8" is set 2, type 8.
    // The length is tested before position 8 is read, and characters that are not digits fail the
    // range check below.
    if (name.substr(0, 7) == "button/" && name.size() == 10 && name[8] == '/') {
        int set = name[7] - '0', type = name[9] - '0';
        if (set < 1 || set > 2 || type < 1 || type > kButtonTypes) {
            return std::nullopt;
        }
        Canvas canvas(110, 110);
        Vec2 c = canvas.centre();
        static const std::array<Tones, 3> extra{
            Palette::jam(),
            Tones{Color::hex(0x2EC8B8), Color::hex(0xA8F4EA), Color::hex(0x148A7E), Color::hex(0x08463E)},
            Palette::gold()};
        // Types 1 to 6 use the candy colours and 7 to 9 the extra tones (7 gives index 0), so
        // raising kButtonTypes above 9 needs more entries there.
        Tones t = type <= 6 ? Palette::candy(type) : extra[static_cast<std::size_t>(type - 7)];
        if (set == 2) {
            // Not played yet: the same button, paler.
            t = Tones{mix(t.base, Color::hex(0xB8B0C4), 0.55f), mix(t.light, colors::white, 0.5f),
                      mix(t.dark, Color::hex(0x7A728A), 0.55f), t.outline};
        }
        // A flat disc 6 px lower in the outline colour shows beneath the button as its thick edge;
        // the button must be drawn over it.
        canvas.fill(Moved<Circle>{Circle{c, 46}, {0, 6}}, t.outline);
        Glossy::drawShape(canvas, Circle{c, 46}, t, GlossStyle{3.0f, 0.3f, {0, 8}, 0.75f, 0.3f, true});
        canvas.fill(Stroke<Circle>{Circle{c, 38}, 3.0f}, colors::white.withAlpha(0.5f));
        return canvas.toImage();
    }
    if (name.substr(0, 6) == "stars/" && name.size() == 7 && name[6] >= '0' && name[6] <= '3') {
        int n = name[6] - '0';
        Canvas canvas(132, 56);
        for (int k = 0; k < 3; ++k) {
            // The middle star sits 8 px higher and is drawn at 48 instead of 40. With n = 2, the
            // left and middle stars are filled.
            float y = k == 1 ? 24.0f : 32.0f;
            IconPainter::drawIcon(canvas, k < n ? "star" : "star_empty",
                                  {22.0f + static_cast<float>(k) * 44.0f, y}, k == 1 ? 48.0f : 40.0f);
        }
        return canvas.toImage();
    }
    if (name == "avatar") {
        Canvas canvas(110, 140);
        Vec2 c{55, 50};
        Tones skin{Color::hex(0xFFD8B8), Color::hex(0xFFF0E4), Color::hex(0xE0A07A), Color::hex(0x6A3A22)};
        // A map pin with the player's candy face.
        Polygon pin({{30, 80}, {55, 134}, {80, 80}});
        // Pin and disc are one shape so that they share an outline; growing the triangle by 4 px
        // rounds its corners.
        Glossy::drawShape(canvas, unite(Circle{c, 44}, Grown<Polygon>{pin, 4.0f}), Palette::candy(1),
                          GlossStyle{3.0f, 0.35f, {0, 4}, 0.5f, 0.3f, false});
        Glossy::drawShape(canvas, Circle{c, 34}, skin, GlossStyle{2.0f, 0.0f, {}, 0.4f, 0.3f, false});
        for (float side : {-1.0f, 1.0f}) {
            canvas.fill(Ellipse{{c.x + side * 12, c.y - 4}, 4.5f, 6.0f}, Palette::ink());
            canvas.fill(Circle{{c.x + side * 20, c.y + 8}, 5}, Palette::candy(1).light.withAlpha(0.7f), 2.0f);
        }
        canvas.fill(Arc{{c.x, c.y + 6}, 10, 0.3f, kPi - 0.3f, 2.2f}, Palette::ink());
        canvas.fill(Polygon({{c.x - 26, c.y - 40}, {c.x, c.y - 30}, {c.x - 26, c.y - 20}}),
                    Palette::candy(5).base);
        canvas.fill(Polygon({{c.x + 26, c.y - 40}, {c.x, c.y - 30}, {c.x + 26, c.y - 20}}),
                    Palette::candy(5).base);
        // Hides the point where the bow's two triangles meet.
        canvas.fill(Circle{{c.x, c.y - 30}, 6}, Palette::candy(5).dark);
        return canvas.toImage();
    }
    if (name == "cloud") {
        Canvas canvas(kWidth, 600);
        Rng rng(4242);
        // A solid bank of white; the puffs, centred between rows 160 and 420, break up its
        // straight top edge.
        canvas.fill(RoundRect{{270, 420}, 270, 180, 0}, colors::white.withAlpha(0.95f), 4.0f);
        for (int k = 0; k < 14; ++k) {
            cloud(canvas, {rng.range(0.0f, static_cast<float>(kWidth)), rng.range(160.0f, 420.0f)},
                  rng.range(70.0f, 120.0f), 0.95f);
        }
        return canvas.toImage();
    }
    if (name == "current") {
        Canvas canvas(150, 150);
        Vec2 c = canvas.centre();
        // The first two colours are fully transparent, so the glow builds up only towards the rim
        // and the middle stays clear.
        canvas.fill(Circle{c, 70},
                    Paint::radial(c, 72, Color::hex(0xFFF6A0).withAlpha(0.0f),
                                  Color::hex(0xFFF6A0).withAlpha(0.0f), Color::hex(0xFFE060).withAlpha(0.9f)),
                    6.0f);
        canvas.fill(Stroke<Circle>{Circle{c, 60}, 5.0f}, Color::hex(0xFFFFFF).withAlpha(0.9f));
        return canvas.toImage();
    }
    if (name == "event") {
        Canvas canvas(64, 64);
        canvas.fill(Capsule{{18, 8}, {18, 58}, 3}, Palette::wood().dark);
        Polygon flag({{20, 10}, {56, 20}, {20, 32}});
        Glossy::drawShape(canvas, Grown<Polygon>{flag, 2.0f}, Palette::candy(1),
                          GlossStyle{2.0f, 0.3f, {0, 2}, 0.5f, 0.3f, false});
        return canvas.toImage();
    }
    return std::nullopt;
}

} // namespace sl::art
