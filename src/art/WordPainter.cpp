/*
 * Paints a praise word from a fixed list, whose order decides the colours and the starburst. The
 * word and its exclamation mark become one distance field, which the shadow, outline, white rim,
 * face and shine all reuse. The layers go from back to front, so a fill moved out of order would
 * hide another.
 */
#include "art/WordPainter.h"

#include "art/Canvas.h"
#include "art/DistanceField.h"
#include "art/Glyphs.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>
#include <string>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// The order matters: praise picks the tones by index, and the words from index 3 (perfect) on get
// the starburst.
constexpr std::array kWords{"good"sv, "great"sv, "nice"sv, "perfect"sv, "amazing"sv, "wonderful"sv};

} // namespace

std::span<const std::string_view> WordPainter::words() {
    return kWords;
}

std::optional<Image> WordPainter::praise(std::string_view word) {
    std::size_t index = 0;
    while (index < kWords.size() && kWords[index] != word) {
        ++index;
    }
    if (index == kWords.size()) {
        return std::nullopt;
    }
    Canvas canvas(kWidth, kHeight);
    const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
    // The mark is added before measuring, so the fit and the centring include it.
    std::string text(word);
    text += "!";
    // Fit the word: letters 6 units high, at most 80 % of the height.
    float unit = std::min(h * 0.8f / 6.0f, w * 0.9f / (static_cast<float>(text.size()) * 5.6f - 1.6f));
    // For "good!" the width decides the unit: 460.8 / (5 × 5.6 − 1.6) is about 17.5, below the
    // height's 21.3, which makes the weight about 21.8.
    float weight = unit * 1.25f;
    Vec2 origin{(w - Glyphs::textWidth(text, unit)) * 0.5f, (h - unit * 6.0f) * 0.5f};
    DistanceField field(Glyphs::text(text, origin, unit, weight));
    Tones face = Palette::candy(static_cast<int>(index) % 6 + 1);
    if (index >= 4) {
        face = index == 4 ? Palette::candy(5) : Palette::gold();
    }
    // A starburst behind the bigger words.
    if (index >= 3) {
        Vec2 c = canvas.centre();
        canvas.fill(Polygon::star(12, c, h * 0.75f, h * 0.45f, static_cast<float>(index) * 0.2f),
                    Paint::radial(c, h * 0.75f, face.light.withAlpha(0.8f), face.light.withAlpha(0.0f)),
                    3.0f);
    }
    canvas.fill(Moved<Ref<DistanceField>>{ref(field), {0.0f, unit * 0.6f}}, Palette::shadow(), 3.0f, 1.4f);
    // Growing by 0.55 and then 0.3 units leaves an outline ring 0.25 units wide around a white one
    // of 0.3.
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), unit * 0.55f}, face.outline);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), unit * 0.3f}, colors::white);
    canvas.fill(ref(field), Paint::linear({0.0f, origin.y}, {0.0f, origin.y + unit * 6.0f}, face.light,
                                          face.base, face.dark));
    // Shine across the upper half of the letters.
    canvas.paintOver(
        Intersection<Ref<DistanceField>, RoundRect>{
            ref(field), RoundRect{{w * 0.5f, origin.y + unit * 1.2f}, w, unit * 1.0f, 0.0f}},
        colors::white, 2.0f, 0.45f);
    return canvas.toImage();
}

} // namespace sl::art
