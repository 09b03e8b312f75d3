/*
 * Composes one full-screen picture per known name and returns nothing for any other. draw chooses
 * a branch by name; the branch lays the shared ground through sweetSky, and some branches then
 * paint details over it. Colours and seeds are constants and no state is kept between calls.
 */
#include "art/BackdropPainter.h"

#include "art/CandyPainter.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Rng.h"
#include "art/Shapes.h"
#include "art/WordPainter.h"

#include <array>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

constexpr std::array kNames{"game"sv, "title"sv, "loading/1"sv, "loading/2"sv, "loading/3"sv};

// Sky, soft sun rays and a scatter of candies: the common ground of every backdrop.
void sweetSky(Canvas& canvas, Color top, Color bottom, std::uint32_t seed, int candies, float candyAlpha) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // Soft sun rays: twelve bright wedges, found from each pixel's angle round the sun.
    Vec2 sun{w * 0.5f, h * 0.3f};
    Paint sky = Paint::linear({0, 0}, {0, h}, top, bottom);
    canvas.shade(
        Everywhere{canvas.area()},
        [&](Vec2 p) {
            // The factor 6/π turns the circle into 12 units, from -6 to 6, and wedge is the
            // distance to the nearest whole number, 0 to 0.5. An angle of 0.5 rad gives about
            // 0.95, so wedge is 0.05 and the pixel is lit. Both ends of the atan2 range land on
            // whole numbers, so no seam shows on the left.
            float a = std::atan2(p.y - sun.y, p.x - sun.x) * 6.0f / kPi;
            float wedge = std::abs(a - std::round(a));
            return mix(sky.at(p), colors::white, wedge < 0.23f ? 0.06f : 0.0f);
        },
        0.001f);
    Rng rng(seed);
    for (int k = 0; k < candies; ++k) {
        // Numbers are drawn in the order x, y, radius, kind; an extra or moved draw rearranges the
        // candies that follow.
        Vec2 at{rng.range(0.0f, w), rng.range(0.0f, h)};
        float r = rng.range(18.0f, 40.0f);
        Canvas piece(static_cast<int>(r * 2.6f), static_cast<int>(r * 2.6f));
        CandyPainter::drawCandy(piece, static_cast<int>(rng.next() * 6.0f) + 1, piece.centre(), r);
        // Half of the 2.6 r canvas is taken off so the candy's centre lands on `at`: r = 20 gives
        // a 52-pixel canvas and an offset of 26.
        canvas.draw(piece.toImage(), at.x - r * 1.3f, at.y - r * 1.3f, 1.0f, candyAlpha);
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
        sweetSky(canvas, Color::hex(0x6A3AA8), Color::hex(0xE878B8), 3, 10, 0.25f);
        // Candy hills at the bottom behind the boosters.
        for (int k = 0; k < 4; ++k) {
            // The centres sit at 1.02 h, below the canvas, so only the crowns of the hills show.
            canvas.fill(Ellipse{{w * (0.1f + 0.3f * static_cast<float>(k)), h * 1.02f}, w * 0.3f, h * 0.12f},
                        Palette::candy(k % 2 == 0 ? 5 : 1).light.withAlpha(0.5f), 6.0f);
        }
    } else if (name == "title") {
        sweetSky(canvas, Color::hex(0x5AC8FF), Color::hex(0xFFD6F0), 7, 16, 0.9f);
        canvas.fill(RoundRect{{w * 0.5f, h * 0.3f}, w * 0.44f, h * 0.1f, h * 0.06f},
                    colors::white.withAlpha(0.35f), 8.0f);
    } else if (name.substr(0, 8) == "loading/" && name.size() == 9 && name[8] >= '1' && name[8] <= '3') {
        // The length test comes before name[8] is read, and n is 1 to 3 here, so n - 1 stays
        // inside skies.
        int n = name[8] - '0';
        static const std::array<std::pair<std::uint32_t, std::uint32_t>, 3> skies{
            {{0xFF9AC8, 0xFFE6C8}, {0x8AD8C8, 0xE8FFD8}, {0xA89AF0, 0xFFD8F0}}};
        auto [top, bottom] = skies[static_cast<std::size_t>(n - 1)];
        sweetSky(canvas, Color::hex(top), Color::hex(bottom), 100U + static_cast<std::uint32_t>(n), 14, 0.8f);
    } else {
        return std::nullopt;
    }
    return canvas.toImage();
}

} // namespace sl::art
