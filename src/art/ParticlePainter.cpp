/*
 * Draws the small pictures that effects scatter, one per kind and colour number. The draw method
 * rejects a bad colour first, picks tones for it, then paints the shape for the kind on a square
 * canvas. All shape sizes are fractions of half the canvas side, so they scale with it. The list
 * of kinds and the branches of the draw method have to stay in step, because callers learn the
 * names from that list.
 */
#include "art/ParticlePainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// The views point at string literals, so the span handed out stays valid for the whole run.
constexpr std::array kKinds{"spark"sv, "star"sv, "confetti"sv, "crumb"sv, "tear"sv, "heart"sv};

Tones tonesOf(int colour) {
    return colour >= 1 && colour <= 6 ? Palette::candy(colour) : Palette::gold();
}

} // namespace

std::span<const std::string_view> ParticlePainter::kinds() {
    return kKinds;
}

std::optional<Image> ParticlePainter::draw(std::string_view kind, int colour) {
    if (colour < 0 || colour >= kColours)
        return std::nullopt;
    Canvas canvas(kSize, kSize);
    const Vec2 c = canvas.centre();
    const float r = kSize * 0.5f;
    const Tones tones = tonesOf(colour);
    if (kind == "spark") {
        canvas.fill(Circle{c, r * 0.9f}, tones.light.withAlpha(0.35f), r * 0.5f);
        canvas.fill(Polygon::star(4, c, r * 0.95f, r * 0.2f), tones.light, 1.0f);
        canvas.fill(Circle{c, r * 0.22f}, colors::white, 1.5f);
    } else if (kind == "star") {
        Glossy::drawShape(canvas, Polygon::softStar(5, c, r * 0.92f, r * 0.45f), tones);
    } else if (kind == "confetti") {
        canvas.fill(RoundRect{c, r * 0.36f, r * 0.7f, r * 0.12f}, tones.base, 1.0f);
        canvas.fill(RoundRect{c - Vec2{r * 0.12f, 0}, r * 0.1f, r * 0.6f, r * 0.08f}, tones.light, 1.0f);
    } else if (kind == "crumb") {
        // Crumbs in colour 0 take caramel tones, where the other coloured kinds take gold.
        const Tones crumb = colour == 0 ? Palette::caramel() : tones;
        Glossy::drawShape(canvas, Polygon::regular(5, c, r * 0.7f, 0.4f), crumb);
    } else if (kind == "tear") {
        // Tear and heart use fixed tones and ignore the colour, so any number but 0 gives nothing,
        // matching coloured().
        if (colour != 0)
            return std::nullopt;
        Glossy::drawShape(canvas, Polygon::drop(c + Vec2{0, r * 0.1f}, r * 0.62f), Palette::ice());
    } else if (kind == "heart") {
        if (colour != 0)
            return std::nullopt;
        Glossy::drawShape(canvas, Polygon::heart(c, r * 1.5f), Palette::candy(1));
    } else {
        return std::nullopt;
    }
    return canvas.toImage();
}

} // namespace sl::art
