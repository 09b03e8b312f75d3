/*
 * Draws number pictures by layering one set of strokes from back to front: shadow, coloured rim,
 * white band, then a shaded face. Score and goal digits share that routine and differ in tones and
 * rim; the finished mark takes its own path through Glossy.
 */
#include "art/DigitPainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

namespace sl::art {

namespace {

Image drawDigit(int digit, const Tones& face, Color rim) {
    Canvas canvas(DigitPainter::kWidth, DigitPainter::kHeight);
    float w = static_cast<float>(DigitPainter::kWidth), h = static_cast<float>(DigitPainter::kHeight);
    Strokes strokes = Glyphs::digit(digit, {w * 0.2f, h * 0.12f, w * 0.8f, h * 0.84f}, w * 0.17f);
    // Sampled once, since the four fills below all read these distances.
    DistanceField field(strokes);
    canvas.fill(Moved<Ref<DistanceField>>{ref(field), {0.0f, 2.0f}}, Palette::shadow(), 2.5f);
    // Wider layers go first: with w = 48 the rim grows by 4.8 and the white by 2.4, leaving a 2.4
    // band of each showing.
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), w * 0.1f}, rim);
    canvas.fill(Grown<Ref<DistanceField>>{ref(field), w * 0.05f}, colors::white);
    canvas.fill(ref(field),
                Paint::linear({0.0f, h * 0.15f}, {0.0f, h * 0.85f}, face.light, face.base, face.dark));
    return canvas.toImage();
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
        // Both strokes share the point at 0.42 w, 0.74 h, which joins them into one tick.
        tick.lines.push_back({{w * 0.2f, h * 0.52f}, {w * 0.42f, h * 0.74f}, w * 0.09f});
        tick.lines.push_back({{w * 0.42f, h * 0.74f}, {w * 0.82f, h * 0.26f}, w * 0.09f});
        Glossy::drawShape(canvas, tick, Palette::candy(4),
                          GlossStyle{w * 0.06f, 0.35f, {0.0f, 2.0f}, 0.6f, 0.3f, false});
        return canvas.toImage();
    }
    Tones white{colors::white, colors::white, Color::hex(0xE8E0F0), Palette::ink()};
    return drawDigit(digit, white, Color::hex(0x5A2A6A));
}

} // namespace sl::art
