/*
 * Tests the drawing primitives against results worked out independently: geometry done by hand, a
 * pixel-by-pixel formula, or known byte positions in a PNG. Shapes are called like functions that
 * give the signed distance at a point, negative inside; Canvas turns that distance into soft
 * coverage, and the tests read it back as the alpha of the Image. Glyph strokes answer the same
 * kind of distance query, so digits can be sampled into masks without a canvas.
 */
#include "art/Canvas.h"
#include "art/DistanceField.h"
#include "art/Glyphs.h"
#include "art/PngEncoder.h"
#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace sl::art {
namespace {

TEST(Raster, PolygonDistanceIsSignedAndExact) {
    Polygon square({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    // The centre of this 20 by 20 square is 10 from each side, and inside counts as negative.
    EXPECT_NEAR(square({20, 20}), -10.0f, 1e-4f);
    EXPECT_NEAR(square({40, 20}), 10.0f, 1e-4f);
    // Beyond a corner the nearest point is the corner itself, (30, 30), so the distance is the
    // root of 5 * 5 + 5 * 5, about 7.07, not 5.
    EXPECT_NEAR(square({35, 35}), std::sqrt(50.0f), 1e-4f);
    EXPECT_NEAR(square({12, 20}), -2.0f, 1e-4f);
    // Winding order does not matter.
    Polygon reversed({{10, 30}, {30, 30}, {30, 10}, {10, 10}});
    EXPECT_NEAR(reversed({20, 20}), -10.0f, 1e-4f);
}

TEST(Raster, FilledCircleCoversItsAreaWithSoftEdges) {
    Canvas canvas(64, 64);
    canvas.fill(Circle{{32, 32}, 20}, colors::white);
    Image image = canvas.toImage();
    double coverage = 0.0;
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            int a = image.at(x, y)[3];
            // Adds alpha as a fraction, so a rim pixel counts for the share of it that is covered
            // and the sum approximates the true area.
            coverage += a / 255.0;
            partial += (a > 0 && a < 255) ? 1 : 0;
        }
    }
    // The area is pi * 20 * 20, about 1256.6 pixels, and the 1% tolerance allows about 12.6 either
    // way.
    EXPECT_NEAR(coverage, 3.14159265 * 400.0, 3.14159265 * 400.0 * 0.01);
    EXPECT_GT(partial, 60); // an anti-aliased rim all the way round
    EXPECT_EQ(image.at(32, 32)[3], 255);
    EXPECT_EQ(image.at(2, 2)[3], 0);
}

TEST(Raster, BlockSkippingMatchesPixelByPixelCoverage) {
    // The fill skips blocks far from the edge; the result must equal testing every pixel.
    Polygon heart = Polygon::heart({48, 48}, 36);
    Canvas canvas(96, 96);
    canvas.fill(heart, colors::white, 2.5f);
    Image image = canvas.toImage();
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            // Coverage falls from 1 to 0 across 2.5 pixels centred on the edge, measured at the
            // pixel's centre. A distance of 0.25 gives 0.5 - 0.1 = 0.4, so alpha 102. The width
            // must match the one passed to fill() above.
            float cov = std::clamp(0.5f - heart({x + 0.5f, y + 0.5f}) / 2.5f, 0.0f, 1.0f);
            ASSERT_NEAR(image.at(x, y)[3], std::lround(cov * 255.0f), 1) << x << "," << y;
        }
    }
}

TEST(Raster, DistanceFieldAgreesWithTheShapeNearItsEdge) {
    Polygon star = Polygon::softStar(5, {60, 50}, 40, 22);
    DistanceField field(star);
    float worst = 0.0f;
    for (int y = 0; y < 110; ++y) {
        for (int x = 0; x < 120; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float exact = star(p);
            float sampled = field(p);
            // The sign decides inside from outside, so it has to agree at each sample, however far
            // from the edge.
            EXPECT_EQ(exact < 0.0f, sampled < 0.0f) << x << "," << y;
            if (std::abs(exact) < 1.0f) {
                // The tolerance grows with distance: 4 pixels from the edge it is 0.5 + 1 = 1.5.
                // From 10 pixels on only the sign is checked.
                worst = std::max(worst, std::abs(exact - sampled));
            } else if (std::abs(exact) < 10.0f) {
                // Further in or out only the shading reads it; it stays close.
                ASSERT_NEAR(exact, sampled, 0.5f + 0.25f * std::abs(exact)) << x << "," << y;
            }
        }
    }
    EXPECT_LT(worst, 1e-4f);
}

TEST(Raster, PaintOverKeepsTheShapeAndChangesTheColour) {
    Canvas canvas(32, 32);
    canvas.fill(Circle{{16, 16}, 10}, Color::hex(0x0000FF));
    Image before = canvas.toImage();
    canvas.paintOver(RoundRect{{16, 16}, 16, 3, 0}, Color::hex(0xFFFFFF));
    Image after = canvas.toImage();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Equal alpha shows that the bar coloured only what was already painted and did not
            // spill past the circle.
            ASSERT_EQ(before.at(x, y)[3], after.at(x, y)[3]) << x << "," << y;
        }
    }
    // Red tells the two paints apart, since blue has none and white has it in full: the bar
    // crosses the centre, while six rows up the circle is still blue.
    EXPECT_EQ(after.at(16, 16)[0], 255);
    EXPECT_EQ(after.at(16, 10)[0], 0);
}

TEST(Raster, HashTellsApartOneByteAndTheSize) {
    // All three hold 16 pixels, so a and c differ in their dimensions and not in their byte count.
    Image a(4, 4), b(4, 4), c(2, 8);
    EXPECT_EQ(a.contentHash(), b.contentHash());
    // Changes only the last byte of the image, so a hash that stopped short of the end would fail.
    b.set(3, 3, {0, 0, 0, 1});
    EXPECT_NE(a.contentHash(), b.contentHash());
    EXPECT_NE(a.contentHash(), c.contentHash());
}

TEST(Raster, PngHoldsTheRawScanlines) {
    Image image(3, 2);
    image.set(0, 0, {255, 0, 0, 255});
    image.set(2, 1, {1, 2, 3, 4});
    std::vector<std::uint8_t> png = PngEncoder::encode(image);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    // PNG stores its numbers with the highest byte first.
    auto u32 = [&](std::size_t at) {
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    // IHDR: width 3, height 2, 8-bit RGBA.
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // The signature takes 8 bytes, then come a 4-byte length and the 4-byte type, so the IHDR data
    // starts at 16.
    EXPECT_EQ(u32(16), 3u);
    EXPECT_EQ(u32(20), 2u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    // IDAT: zlib header, one stored block whose length and its complement agree, then the rows.
    std::size_t idat = 8 + 12 + 13;
    // The IDAT chunk starts at 33: 8 bytes of signature, 12 of length, type and checksum around
    // IHDR, and its 13 bytes of data. The type follows the 4-byte length.
    EXPECT_EQ(
        std::string(png.begin() + static_cast<long>(idat) + 4, png.begin() + static_cast<long>(idat) + 8),
        "IDAT");
    std::size_t z = idat + 8;
    EXPECT_EQ(png[z], 0x78);
    EXPECT_EQ(png[z + 2], 1); // final stored block
    unsigned len = png[z + 3] | (png[z + 4] << 8), nlen = png[z + 5] | (png[z + 6] << 8);
    // Each row is one filter byte plus 3 pixels of 4 bytes, 13 in all, so two rows make 26.
    EXPECT_EQ(len, 2u * (1 + 3 * 4));
    EXPECT_EQ(len ^ 0xFFFFu, nlen);
    const std::uint8_t* rows = &png[z + 7];
    EXPECT_EQ(rows[0], 0); // filter byte
    EXPECT_EQ(rows[1], 255);
    // The second row starts at 13; past its filter byte, pixel 2 begins 8 bytes on, with its alpha
    // 3 bytes later.
    EXPECT_EQ(rows[13 + 1 + 8], 1);
    EXPECT_EQ(rows[13 + 1 + 11], 4);
    // The file ends with an empty chunk: 4 bytes of length, 4 of type and 4 of checksum, so the
    // type ends 4 bytes before the end.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(Raster, SevenSegmentDigitsAreAllDifferent) {
    std::set<std::vector<bool>> seen;
    // Segments lit for each digit from 0 to 9. Counts repeat, as 0, 6 and 9 all have six, so the
    // sampled masks below are what prove the digits different.
    const std::array<std::size_t, 10> strokes{6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    for (int d = 0; d <= 9; ++d) {
        Strokes digit = Glyphs::digit(d, {0, 0, 20, 30}, 4);
        EXPECT_EQ(digit.lines.size(), strokes[static_cast<std::size_t>(d)]) << d;
        std::vector<bool> m;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 20; ++x) {
                m.push_back(digit({x + 0.5f, y + 0.5f}) < 0.0f);
            }
        }
        EXPECT_TRUE(seen.insert(m).second) << d;
    }
    // A value that is not a single digit yields no strokes.
    EXPECT_TRUE(Glyphs::digit(10, {0, 0, 20, 30}, 4).lines.empty());
}

TEST(Raster, TextAdvancesOneLetterAtATime) {
    auto width = [](const char* text) {
        Box b = Glyphs::text(text, {0, 0}, 10, 6).box();
        return b.x1 - b.x0;
    };
    // Subtracting the one-letter width cancels the stroke thickness at both ends and leaves one
    // letter's advance; textWidth() must agree on it.
    EXPECT_NEAR(width("II") - width("I"), 56.0f, 0.01f);
    EXPECT_NEAR(Glyphs::textWidth("II", 10) - Glyphs::textWidth("I", 10), 56.0f, 0.01f);
    // Every letter of the praise words has strokes.
    for (char c : std::string("GODREATNICPFMZWUL!")) {
        EXPECT_FALSE(Glyphs::text(std::string(1, c), {0, 0}, 10, 6).lines.empty()) << c;
    }
}

} // namespace
} // namespace sl::art
