/*
 * Paints the gold shop's square pictures, one per call, chosen by a bare name. The lookup tries
 * the pack names first, then the three single pictures, and a match paints onto a fresh canvas
 * that is turned into an image at once. Sizes are fractions of the picture's side, measured from
 * the centre, so they scale with it. No state is kept between calls.
 */
#include "art/ShopPainter.h"

#include "art/Canvas.h"
#include "art/Color.h"
#include "art/Glyphs.h"
#include "art/IconPainter.h"
#include "art/Palette.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>
#include <string>

namespace sl::art {

namespace {

// The first kPacks entries must stay the packs in rising order, since an entry's position here is
// also the index passed to pack().
constexpr std::array<std::string_view, 9> kNames{"pack_0", "pack_1",  "pack_2", "pack_3", "pack_4",
                                                 "pack_5", "adsfree", "sale",   "mark"};

// A heap of coins that grows with the pack: 1, 2, 3, 5, 7 and 9 coins, the bottom row widest.
void pack(Canvas& canvas, int index) {
    constexpr std::array<int, ShopPainter::kPacks> kCoins{1, 2, 3, 5, 7, 9};
    const float s = static_cast<float>(ShopPainter::kSize);
    const Vec2 c = canvas.centre();
    const int coins = kCoins[static_cast<std::size_t>(index)];
    const float coin = coins == 1 ? s * 0.7f : s * 0.36f;
    int placed = 0;
    // Rows from the bottom: as many coins as fit, the row above one fewer.
    int row = 0;
    // Five coins stand 3 + 2, seven 4 + 3 and nine 4 + 3 + 2; up to three share one row.
    int inRow = coins <= 3 ? coins : (coins + 1) / 2 >= 4 ? 4 : 3;
    while (placed < coins) {
        const int here = std::min(inRow, coins - placed);
        const float y = c.y + s * 0.22f - static_cast<float>(row) * coin * 0.62f;
        for (int i = 0; i < here; ++i) {
            const float x = c.x + (static_cast<float>(i) - static_cast<float>(here - 1) / 2) * coin * 0.72f;
            IconPainter::drawIcon(canvas, "gold", {x, coins == 1 ? c.y : y}, coin);
        }
        placed += here;
        ++row;
        // At least 1, because a row width of 0 would place nothing and the loop would never end.
        inRow = std::max(1, here - 1);
    }
}

void adsFree(Canvas& canvas) {
    const float s = static_cast<float>(ShopPainter::kSize);
    const Vec2 c = canvas.centre();
    const Color red = Color::hex(0xE0413A);
    canvas.fill(RoundRect{c, s * 0.36f, s * 0.26f, s * 0.06f}, Color::hex(0x4A90D9));
    const float unit = s * 0.018f;
    const Strokes text =
        Glyphs::text("AD", {c.x - Glyphs::textWidth("AD", unit) * 0.5f, c.y - s * 0.12f}, unit, s * 0.05f);
    canvas.fill(text, Color::hex(0xFFFFFF));
    canvas.fill(Stroke<Circle>{Circle{c, s * 0.42f}, s * 0.06f}, red);
    // The bar reaches about 0.42 of the side each way from the centre, so its ends meet the middle
    // of the ring.
    canvas.fill(Capsule{{c.x - s * 0.3f, c.y - s * 0.3f}, {c.x + s * 0.3f, c.y + s * 0.3f}, s * 0.035f}, red);
}

void saleBadge(Canvas& canvas) {
    const float s = static_cast<float>(ShopPainter::kSize);
    const Vec2 c = canvas.centre();
    canvas.fill(RoundRect{c, s * 0.48f, s * 0.22f, s * 0.1f}, Color::hex(0xE0413A));
    canvas.fill(Stroke<RoundRect>{RoundRect{c, s * 0.44f, s * 0.18f, s * 0.08f}, s * 0.02f},
                Color::hex(0xFFE07A));
}

// The frame around the item chosen or the reward coming next: a gold outline with a soft glow.
void mark(Canvas& canvas) {
    const float s = static_cast<float>(ShopPainter::kSize);
    const Vec2 c = canvas.centre();
    canvas.fill(Stroke<RoundRect>{RoundRect{c, s * 0.46f, s * 0.46f, s * 0.12f}, s * 0.05f},
                Color::hex(0xFFD23F).withAlpha(0.45f));
    // Painted after the wider translucent band, whose outer part stays visible as the glow; that
    // band reaches about 62 of the 64 pixels to the edge.
    canvas.fill(Stroke<RoundRect>{RoundRect{c, s * 0.44f, s * 0.44f, s * 0.11f}, s * 0.025f},
                Color::hex(0xF5A300));
}

} // namespace

std::span<const std::string_view> ShopPainter::names() {
    return kNames;
}

std::optional<Image> ShopPainter::draw(std::string_view name) {
    Canvas canvas(kSize, kSize);
    for (int i = 0; i < kPacks; ++i) {
        if (name == kNames[static_cast<std::size_t>(i)]) {
            pack(canvas, i);
            return canvas.toImage();
        }
    }
    if (name == "adsfree") {
        adsFree(canvas);
        return canvas.toImage();
    }
    if (name == "sale") {
        saleBadge(canvas);
        return canvas.toImage();
    }
    if (name == "mark") {
        mark(canvas);
        return canvas.toImage();
    }
    // Unknown names end here, including ones that still carry the "UI/shop/" prefix.
    return std::nullopt;
}

} // namespace sl::art
