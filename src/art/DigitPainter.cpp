/*
 * Paints one digit as a stack of layers grown from a single shape: soft shadow, dark outline,
 * white rim and shaded face. The public methods pick the colours and hand over to drawDigit, which
 * tries the font first and falls back to seven-segment strokes when the font or a glyph is
 * missing. On the font path the glyph becomes a coverage table and then a table of distances to
 * its edge, and the layers are cut from those two. The finished mark skips all this and is drawn
 * by Glossy.
 */
#include "art/DigitPainter.h"

#include "art/Canvas.h"
#include "art/DigitFont.h"
#include "art/Glossy.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace sl::art {

namespace {

constexpr float kShadowDrop = 2.5f;
constexpr float kRim = 1.6f;

// A glyph's coverage laid on the picture, with the signed distance to its edge at every pixel
// (negative inside), from which the outline, the rim and the shadow are grown.
struct GlyphMask {
    int width = 0, height = 0;
    std::vector<float> coverage;
    std::vector<float> distance;

    float coverageAt(int x, int y) const {
        // Outside the picture counts as empty, so placeGlyph can test neighbours past the border
        // and a glyph touching it still gets an edge there.
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return coverage[static_cast<std::size_t>(y * width + x)];
    }
    float distanceAt(float x, float y) const {
        // Nearest pixel, clamped to the picture. Halves round away from zero: the shadow's query
        // for row 10 is 10 - 2.5 = 7.5, which reads row 8.
        const int ix = std::clamp(static_cast<int>(std::lround(x)), 0, width - 1);
        const int iy = std::clamp(static_cast<int>(std::lround(y)), 0, height - 1);
        return distance[static_cast<std::size_t>(iy * width + ix)];
    }
};

GlyphMask placeGlyph(const DigitFont::Glyph& glyph, int penX, int baseline) {
    GlyphMask mask;
    mask.width = DigitPainter::kWidth;
    mask.height = DigitPainter::kHeight;
    mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0.0f);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // top counts upwards from the baseline while rows count downwards: with baseline 53
            // and top 44 the glyph starts at row 9. Pixels falling outside the picture are
            // dropped.
            const int px = penX + glyph.left + x, py = baseline - glyph.top + y;
            if (px >= 0 && py >= 0 && px < mask.width && py < mask.height)
                mask.coverage[static_cast<std::size_t>(py * mask.width + px)] =
                    glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] / 255.0f;
        }
    }
    // The edge pixels, each with how far inside its own square the edge lies.
    struct Edge {
        float x, y, offset;
    };
    std::vector<Edge> edges;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float c = mask.coverageAt(x, y);
            const bool inside = c >= 0.5f;
            bool edge = c > 0.0f && c < 1.0f;
            // Hard edges have no partly covered pixels, so a neighbour on the other side of the
            // 0.5 threshold also makes an edge.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                edge = edge || ((mask.coverageAt(x + dx, y + dy) >= 0.5f) != inside);
            if (edge)
                edges.push_back({static_cast<float>(x), static_cast<float>(y), c - 0.5f});
        }
    }
    mask.distance.assign(mask.coverage.size(), 1e6f);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float best = 1e6f;
            for (const Edge& e : edges) {
                const float dx = e.x - static_cast<float>(x), dy = e.y - static_cast<float>(y);
                // Coverage 0.75 puts the edge 0.25 beyond that pixel's centre, so an empty pixel
                // right beside it is 1 - 0.25 = 0.75 away.
                best = std::min(best, std::sqrt(dx * dx + dy * dy) - e.offset);
            }
            const bool inside = mask.coverageAt(x, y) >= 0.5f;
            // Inside, the value stays between -0.5 and 0 however deep the pixel lies, which is
            // enough for layers that only grow the shape outwards.
            mask.distance[static_cast<std::size_t>(y * mask.width + x)] =
                inside ? -std::max(0.0f, -best) : best;
        }
    }
    return mask;
}

// Gives a border one pixel soft: distance -0.5 is fully covered, 0 is half covered and 0.5 is
// empty.
float edgeCoverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::optional<Image> drawFontDigit(int digit, const Tones& face, Color rim) {
    DigitFont* font = DigitFont::shared();
    if (!font)
        return std::nullopt;
    const std::optional<DigitFont::Glyph> zero = font->glyph(U'0', DigitPainter::kAdvance);
    const std::optional<DigitFont::Glyph> glyph =
        font->glyph(static_cast<char32_t>(U'0' + digit), DigitPainter::kAdvance);
    if (!zero || !glyph)
        return std::nullopt;
    // Centred on the advance across, the digits' height centred down (the shadow below).
    const int penX = static_cast<int>(std::lround((DigitPainter::kWidth - glyph->advance) / 2));
    // Taken from the zero, so all digits share one baseline whatever their own height. A top of 44
    // gives (64 + 44 - 2) / 2 = 53.
    const int baseline = (DigitPainter::kHeight + zero->top - static_cast<int>(kShadowDrop)) / 2;
    const GlyphMask mask = placeGlyph(*glyph, penX, baseline);
    Canvas canvas(DigitPainter::kWidth, DigitPainter::kHeight);
    const float h = static_cast<float>(DigitPainter::kHeight);
    const Paint fill = Paint::linear({0.0f, h * 0.25f}, {0.0f, h * 0.8f}, face.light, face.base, face.dark);
    const Color shadow = Palette::shadow();
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float d = mask.distanceAt(fx, fy);
            const float dropped = mask.distanceAt(fx, fy - kShadowDrop);
            // Back to front, each layer covering the one before. The shadow is full up to 3 px
            // from the dropped glyph and gone at 5.5; the white then hides the inner 1.6 px of the
            // 4.5 px outline.
            canvas.blend(x, y, shadow,
                         std::clamp((DigitPainter::kOutline + 1.0f - dropped) / 2.5f, 0.0f, 1.0f));
            canvas.blend(x, y, rim, edgeCoverage(d - DigitPainter::kOutline));
            canvas.blend(x, y, colors::white, edgeCoverage(d - kRim));
            canvas.blend(x, y, fill.at({fx + 0.5f, fy + 0.5f}), mask.coverageAt(x, y));
        }
    }
    return canvas.toImage();
}

// Without the number face (its font missing): seven-segment strokes.
Image drawStrokeDigit(int digit, const Tones& face, Color rim) {
    Canvas canvas(DigitPainter::kWidth, DigitPainter::kHeight);
    float w = static_cast<float>(DigitPainter::kWidth), h = static_cast<float>(DigitPainter::kHeight);
    Strokes strokes = Glyphs::digit(digit, {w * 0.2f, h * 0.12f, w * 0.8f, h * 0.84f}, w * 0.17f);
    // Sampled once and read by all four fills through ref, so it has to outlive them.
    DistanceField field(strokes);
    canvas.fill(Moved<Ref<DistanceField>>{ref(field), {0.0f, 2.0f}}, Palette::shadow(), 2.5f);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), w * 0.1f}, rim);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), w * 0.05f}, colors::white);
    canvas.fill(ref(field),
                Paint::linear({0.0f, h * 0.15f}, {0.0f, h * 0.85f}, face.light, face.base, face.dark));
    return canvas.toImage();
}

// Both paths take only light, base and dark from face; the outline's colour is rim. The digit has
// to be 0 to 9, as it is added to U'0' unchecked.
Image drawDigit(int digit, const Tones& face, Color rim) {
    if (std::optional<Image> image = drawFontDigit(digit, face, rim))
        return std::move(*image);
    return drawStrokeDigit(digit, face, rim);
}

} // namespace

Image DigitPainter::scoreDigit(int colourType, int digit) {
    Tones t = colourType >= 1 && colourType <= 6 ? Palette::candy(colourType) : Palette::gold();
    return drawDigit(digit, t, t.outline);
}

Image DigitPainter::goalDigit(int digit) {
    if (digit == 10) {
        Canvas canvas(kWidth, kHeight);
        float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
        Strokes tick;
        tick.lines.push_back({{w * 0.2f, h * 0.52f}, {w * 0.42f, h * 0.74f}, w * 0.09f});
        tick.lines.push_back({{w * 0.42f, h * 0.74f}, {w * 0.82f, h * 0.26f}, w * 0.09f});
        Glossy::drawShape(canvas, tick, Palette::candy(4),
                          GlossStyle{w * 0.06f, 0.35f, {0.0f, 2.0f}, 0.6f, 0.3f, false});
        return canvas.toImage();
    }
    // White on a deep plum outline: it reads on the cream bubble and on the board behind it.
    Tones white{colors::white, colors::white, Color::hex(0xE8E0F0), Palette::ink()};
    return drawDigit(digit, white, Color::hex(0x4A1A5A));
}

} // namespace sl::art
