/*
 * Composites scaled pictures into the canvas buffer and converts the finished buffer to an Image.
 * The buffer holds four premultiplied floats per pixel, row by row, and starts fully transparent.
 * Colour is divided by alpha only in toImage(), which leaves the canvas unchanged, so drawing can
 * go on afterwards.
 */
#include "art/Canvas.h"

#include <cstdint>

namespace sl::art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::draw(const Image& image, float x, float y, float scale, float opacity) {
    if (image.width() == 0 || image.height() == 0 || scale <= 0.0f) {
        return;
    }
    const int iw = image.width(), ih = image.height();
    // Premultiply once so filtering does not bleed dark fringes from transparent pixels.
    std::vector<float> src(static_cast<std::size_t>(iw) * ih * 4);
    const auto& bytes = image.pixels();
    for (std::size_t i = 0; i < src.size(); i += 4) {
        float alpha = static_cast<float>(bytes[i + 3]) / 255.0f;
        src[i] = static_cast<float>(bytes[i]) / 255.0f * alpha;
        src[i + 1] = static_cast<float>(bytes[i + 1]) / 255.0f * alpha;
        src[i + 2] = static_cast<float>(bytes[i + 2]) / 255.0f * alpha;
        src[i + 3] = alpha;
    }
    // Texels beyond the picture count as transparent, so the filter fades its border out and no
    // read leaves the array.
    auto texel = [&](int tx, int ty) -> const float* {
        static constexpr float kNone[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (tx < 0 || ty < 0 || tx >= iw || ty >= ih) {
            return kNone;
        }
        return &src[(static_cast<std::size_t>(ty) * iw + tx) * 4];
    };
    // Rounding outwards takes in partly covered pixels, and clamping to the canvas keeps index()
    // in range. A picture wholly outside gives an empty loop.
    int xs = std::max(0, static_cast<int>(std::floor(x)));
    int ys = std::max(0, static_cast<int>(std::floor(y)));
    int xe = std::min(width_, static_cast<int>(std::ceil(x + static_cast<float>(iw) * scale)));
    int ye = std::min(height_, static_cast<int>(std::ceil(y + static_cast<float>(ih) * scale)));
    for (int py = ys; py < ye; ++py) {
        // Maps the pixel's centre back to source rows. With y = 10 and scale 2, row 10 gives 0.5 /
        // 2 - 0.5 = -0.25, so v0 is -1 and fv is 0.75: three quarters of row 0 mixed with the
        // transparent row above it.
        float v = (static_cast<float>(py) + 0.5f - y) / scale - 0.5f;
        int v0 = static_cast<int>(std::floor(v));
        float fv = v - static_cast<float>(v0);
        for (int pxl = xs; pxl < xe; ++pxl) {
            float u = (static_cast<float>(pxl) + 0.5f - x) / scale - 0.5f;
            int u0 = static_cast<int>(std::floor(u));
            float fu = u - static_cast<float>(u0);
            const float* a = texel(u0, v0);
            const float* b = texel(u0 + 1, v0);
            const float* c = texel(u0, v0 + 1);
            const float* d = texel(u0 + 1, v0 + 1);
            float s[4];
            for (int k = 0; k < 4; ++k) {
                float top = a[k] * (1 - fu) + b[k] * fu;
                float bot = c[k] * (1 - fu) + d[k] * fu;
                // Opacity scales colour and alpha alike, which keeps the sample premultiplied for
                // the blend below.
                s[k] = (top * (1 - fv) + bot * fv) * opacity;
            }
            if (s[3] <= 0.0f) {
                continue;
            }
            float* dst = &data_[index(pxl, py)];
            float keep = 1.0f - s[3];
            for (int k = 0; k < 4; ++k) {
                dst[k] = s[k] + dst[k] * keep;
            }
        }
    }
}

Image Canvas::toImage() const {
    Image img(width_, height_);
    auto& out = img.pixels();
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        float a = std::clamp(data_[i + 3], 0.0f, 1.0f);
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        // Handled apart because the division below needs a non-zero alpha.
        if (a <= 0.0f) {
            out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
            continue;
        }
        out[i] = byte(data_[i] / a);
        out[i + 1] = byte(data_[i + 1] / a);
        out[i + 2] = byte(data_[i + 2] / a);
        out[i + 3] = byte(a);
    }
    return img;
}

} // namespace sl::art
