/*
 * Fills a canvas with a two-tone checkerboard, then draws the pictures over it row by row, each
 * centred in the cell given by its index.
 */
#include "art/ContactSheet.h"

#include "art/Canvas.h"
#include "art/Shapes.h"

#include <algorithm>

namespace sl::art {

Image ContactSheet::compose(const std::vector<Image>& pictures, int columns, int cell) {
    columns = std::max(1, columns);
    // Rounds up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows. An empty list still gets one
    // row.
    int rows = std::max(1, static_cast<int>((pictures.size() + static_cast<std::size_t>(columns) - 1) /
                                            static_cast<std::size_t>(columns)));
    Canvas canvas(columns * cell, rows * cell);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            bool dark = (x + y) % 2 == 0;
            Box b{static_cast<float>(x * cell), static_cast<float>(y * cell),
                  static_cast<float>((x + 1) * cell), static_cast<float>((y + 1) * cell)};
            canvas.fill(Everywhere{b}, Color::hex(dark ? 0x5A6470 : 0x6C7683), 0.001f);
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& img = pictures[i];
        // A 0 × 0 picture would divide by zero below. A skipped picture leaves its cell blank,
        // since positions follow the index.
        if (img.width() == 0 || img.height() == 0) {
            continue;
        }
        // A 160 × 80 picture in a 64 cell gets scale 0.4, so 64 × 32 with 16 above and below.
        float scale = std::min(1.0f, static_cast<float>(cell) /
                                         static_cast<float>(std::max(img.width(), img.height())));
        float w = static_cast<float>(img.width()) * scale, h = static_cast<float>(img.height()) * scale;
        float x =
            static_cast<float>(static_cast<int>(i) % columns * cell) + (static_cast<float>(cell) - w) * 0.5f;
        float y =
            static_cast<float>(static_cast<int>(i) / columns * cell) + (static_cast<float>(cell) - h) * 0.5f;
        canvas.draw(img, x, y, scale);
    }
    return canvas.toImage();
}

} // namespace sl::art
