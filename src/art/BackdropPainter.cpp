#include "art/BackdropPainter.h"

#include "art/CandyPainter.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"
#include "art/WordPainter.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

constexpr std::array kNames{"game"sv, "title"sv, "loading/1"sv, "loading/2"sv, "loading/3"sv};

// A band of the picture (y from top to bottom) that the scattered candies keep clear of: where a
// screen sets its texts.
struct ClearBand {
    float top = 0;
    float bottom = 0;
};

// Sky, soft sun rays and a scatter of candies: the common ground of every backdrop.
void sweetSky(Canvas& canvas, Color top, Color bottom, std::uint32_t seed, int candies, float candyAlpha,
              std::span<const ClearBand> clear = {}) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // Soft sun rays: twelve bright wedges, found from each pixel's angle round the sun.
    Vec2 sun{w * 0.5f, h * 0.3f};
    Paint sky = Paint::linear({0, 0}, {0, h}, top, bottom);
    canvas.shade(
        Everywhere{canvas.area()},
        [&](Vec2 p) {
            float a = std::atan2(p.y - sun.y, p.x - sun.x) * 6.0f / kPi;
            float wedge = std::abs(a - std::round(a));
            return mix(sky.at(p), colors::white, wedge < 0.23f ? 0.06f : 0.0f);
        },
        0.001f);
    Rng rng(seed);
    for (int k = 0, tries = 0; k < candies && tries < candies * 20; ++tries) {
        Vec2 at{rng.range(0.0f, w), rng.range(0.0f, h)};
        float r = rng.range(18.0f, 40.0f);
        const int colour = static_cast<int>(rng.next() * 6.0f) + 1;
        const bool inBand = std::any_of(clear.begin(), clear.end(), [&](const ClearBand& band) {
            return at.y + r * 1.3f > band.top && at.y - r * 1.3f < band.bottom;
        });
        if (inBand)
            continue;
        ++k;
        Canvas piece(static_cast<int>(r * 2.6f), static_cast<int>(r * 2.6f));
        CandyPainter::drawCandy(piece, colour, piece.centre(), r);
        canvas.draw(piece.toImage(), at.x - r * 1.3f, at.y - r * 1.3f, 1.0f, candyAlpha);
    }
}

// A fluffy cloud of overlapping puffs.
void cloud(Canvas& canvas, Vec2 c, float size, float alpha) {
    for (auto [dx, dy, r] :
         {std::tuple{-0.9f, 0.15f, 0.55f}, {0.0f, -0.2f, 0.8f}, {0.9f, 0.1f, 0.6f}, {0.35f, 0.25f, 0.6f}})
        canvas.fill(Circle{c + Vec2{dx * size, dy * size}, r * size}, colors::white.withAlpha(alpha), 2.0f);
}

// A lollipop tree: a striped stick and a swirled round top.
void lollipop(Canvas& canvas, Vec2 foot, float height, int colour) {
    const Tones tones = Palette::candy(colour);
    const Vec2 top = foot - Vec2{0, height};
    canvas.fill(Capsule{foot, top, height * 0.035f}, Color::hex(0xFFF4E8), 1.0f);
    const float r = height * 0.26f;
    canvas.fill(Circle{top, r}, tones.base, 1.5f);
    for (int ring = 1; ring <= 3; ++ring)
        canvas.fill(Arc{top, r * (0.25f * static_cast<float>(ring)), 0.3f + static_cast<float>(ring), 3.6f,
                        r * 0.06f},
                    tones.light, 1.0f);
    canvas.fill(Circle{top - Vec2{r * 0.35f, r * 0.35f}, r * 0.18f}, colors::white.withAlpha(0.5f), 3.0f);
}

// Rolling candy hills in ranges from far (pale) to near, with lollipops on the nearer ones.
void candyHills(Canvas& canvas, float horizon, std::uint32_t seed) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    Rng rng(seed);
    // Far pink hills, lavender slopes with lollipop trees, and the deep plum valley floor the board
    // stands on, dark enough for every candy to stand out against it.
    const std::array<Color, 3> ranges{Color::hex(0xF6C6E6), Color::hex(0xA87AD0), Color::hex(0x4A2A78)};
    for (std::size_t range = 0; range < ranges.size(); ++range) {
        const float base = horizon + static_cast<float>(range) * h * 0.06f;
        for (int k = -1; k < 4; ++k) {
            const float cx = w * (static_cast<float>(k) * 0.33f + rng.range(0.0f, 0.2f));
            const float rx = w * rng.range(0.28f, 0.4f), ry = h * rng.range(0.07f, 0.11f);
            canvas.fill(Ellipse{{cx, base + ry * 0.6f}, rx, ry}, ranges[range], 3.0f);
            if (range >= 1 && rng.next() < 0.7f)
                lollipop(canvas, {cx + rx * rng.range(-0.3f, 0.3f), base - ry * 0.25f}, h * 0.09f,
                         static_cast<int>(rng.next() * 6.0f) + 1);
        }
        canvas.fill(RoundRect{{w * 0.5f, base + h * 0.5f + h * 0.06f}, w, h * 0.5f, 0.0f}, ranges[range],
                    2.0f);
    }
}

} // namespace

std::span<const std::string_view> BackdropPainter::names() {
    return kNames;
}

std::optional<Image> BackdropPainter::draw(std::string_view name) {
    Canvas canvas(kWidth, kHeight);
    const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
    if (name == "game") {
        // A sweet valley at dusk: a deep sky with clouds over far hills, meadows with lollipop
        // trees below, where the board stands.
        sweetSky(canvas, Color::hex(0x4A2A8A), Color::hex(0xF0A0C8), 3, 0, 0.0f);
        for (auto [x, y, size] :
             {std::tuple{0.18f, 0.12f, 34.0f}, {0.78f, 0.2f, 42.0f}, {0.45f, 0.3f, 28.0f}})
            cloud(canvas, {w * x, h * y}, size, 0.55f);
        candyHills(canvas, h * 0.34f, 11);
        // Sugar sparkles across the sky.
        Rng rng(5);
        for (int k = 0; k < 24; ++k)
            canvas.fill(Polygon::star(4, {rng.range(0.0f, w), rng.range(0.0f, h * 0.3f)},
                                      rng.range(3.0f, 7.0f), 1.5f),
                        colors::white.withAlpha(rng.range(0.4f, 0.9f)), 1.0f);
    } else if (name == "title") {
        sweetSky(canvas, Color::hex(0x5AC8FF), Color::hex(0xFFD6F0), 7, 16, 0.9f);
        canvas.fill(RoundRect{{w * 0.5f, h * 0.3f}, w * 0.44f, h * 0.1f, h * 0.06f},
                    colors::white.withAlpha(0.35f), 8.0f);
    } else if (name.substr(0, 8) == "loading/" && name.size() == 9 && name[8] >= '1' && name[8] <= '3') {
        int n = name[8] - '0';
        static const std::array<std::pair<std::uint32_t, std::uint32_t>, 3> skies{
            {{0xFF9AC8, 0xFFE6C8}, {0x8AD8C8, 0xE8FFD8}, {0xA89AF0, 0xFFD8F0}}};
        auto [top, bottom] = skies[static_cast<std::size_t>(n - 1)];
        // The screen's tip (480 + 30 … 480 + 150 px from the top) and its loading line stay clear of
        // candies, and a soft plate lifts the tip off the sky.
        constexpr std::array kClear{ClearBand{500, 650}, ClearBand{740, 820}};
        sweetSky(canvas, Color::hex(top), Color::hex(bottom), 100U + static_cast<std::uint32_t>(n), 14, 0.8f,
                 kClear);
        canvas.fill(RoundRect{{w * 0.5f, 570}, 240, 66, 30}, colors::white.withAlpha(0.45f), 4.0f);
    } else {
        return std::nullopt;
    }
    return canvas.toImage();
}

} // namespace sl::art
