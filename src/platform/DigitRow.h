#pragma once

namespace sl {

// A number shown as a row of digit pictures ("Img/score/…", "UI/goal/…"). Each digit picture is
// kPictureWidth × kPictureHeight pixels and holds its glyph, outline and shadow within its width, so
// digits set side by side one picture width apart never touch. World pictures are drawn 96 pixels to
// a 0.76-unit cell.
struct DigitRow {
    static constexpr int kPictureWidth = 48;
    static constexpr int kPictureHeight = 64;
    static constexpr float kWorldUnitsPerPixel = 0.76f / 96;

    // The distance between digit centres for digits drawn at `scale` (world units).
    static constexpr float WorldStep(float scale) { return kPictureWidth * kWorldUnitsPerPixel * scale; }
    // The centre of digit `index` of `count`, the row centred on 0.
    static constexpr float Centre(int index, int count, float step) {
        return step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
    }
};

} // namespace sl
