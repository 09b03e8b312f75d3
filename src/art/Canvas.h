#pragma once

#include "art/Box.h"
#include "art/Color.h"
#include "art/Image.h"
#include "art/Paint.h"
#include "art/Vec2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sl::art {

// A picture being drawn: premultiplied float colour per pixel, painted shape by shape with
// anti-aliased edges ("source over"), then turned into an Image.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 centre() const { return {static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f}; }
    Box area() const { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Paints `shape` with `paint`. `feather` widens the soft edge (1 = one pixel of anti-aliasing;
    // larger for glows and shadows); `opacity` scales the result.
    template <class S>
    void fill(const S& shape, const Paint& paint, float feather = 1.0f, float opacity = 1.0f) {
        forCoverage(shape, feather,
                    [&](int x, int y, Vec2 p, float cov) { blend(x, y, paint.at(p), cov * opacity); });
    }

    // Paints `shape` with a colour computed per pixel by `colourAt(p)`, for shading that depends on
    // the distance to an edge or on any other rule.
    template <class S, class F>
    void shade(const S& shape, F&& colourAt, float feather = 1.0f) {
        forCoverage(shape, feather, [&](int x, int y, Vec2 p, float cov) { blend(x, y, colourAt(p), cov); });
    }

    // Removes what lies under `shape` (for holes and cut-outs).
    template <class S>
    void erase(const S& shape, float feather = 1.0f) {
        forCoverage(shape, feather, [&](int x, int y, Vec2, float cov) {
            float keep = 1.0f - cov;
            float* px = &data_[index(x, y)];
            for (int k = 0; k < 4; ++k) {
                px[k] *= keep;
            }
        });
    }

    // Paints `shape` with `paint` only where the canvas already has colour (keeps the alpha), for
    // shading and stripes that must stay inside what was drawn before.
    template <class S>
    void paintOver(const S& shape, const Paint& paint, float feather = 1.0f, float opacity = 1.0f) {
        forCoverage(shape, feather, [&](int x, int y, Vec2 p, float cov) {
            float* px = &data_[index(x, y)];
            float dstA = px[3];
            if (dstA <= 0.0f) {
                return;
            }
            Color c = paint.at(p);
            float t = std::clamp(cov * opacity * c.a, 0.0f, 1.0f);
            px[0] += (c.r * dstA - px[0]) * t;
            px[1] += (c.g * dstA - px[1]) * t;
            px[2] += (c.b * dstA - px[2]) * t;
        });
    }

    // Draws another picture with its top-left corner at (x, y), scaled by `scale` (sampled with
    // bilinear filtering) and faded by `opacity`.
    void draw(const Image& image, float x, float y, float scale = 1.0f, float opacity = 1.0f);

    // "Source over" of a straight colour with the given coverage.
    void blend(int x, int y, const Color& c, float coverage) {
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        if (a <= 0.0f) {
            return;
        }
        float* px = &data_[index(x, y)];
        float keep = 1.0f - a;
        px[0] = c.r * a + px[0] * keep;
        px[1] = c.g * a + px[1] * keep;
        px[2] = c.b * a + px[2] * keep;
        px[3] = a + px[3] * keep;
    }
    float alphaAt(int x, int y) const { return data_[index(x, y) + 3]; }
    Image toImage() const;

  private:
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    template <class S, class F>
    void forCoverage(const S& shape, float feather, F&& visit) {
        Box b = shape.box().grown(feather + 1.0f).intersected(area());
        if (b.empty()) {
            return;
        }
        int xs = static_cast<int>(std::floor(b.x0)), xe = static_cast<int>(std::ceil(b.x1));
        int ys = static_cast<int>(std::floor(b.y0)), ye = static_cast<int>(std::ceil(b.y1));
        xs = std::max(xs, 0);
        ys = std::max(ys, 0);
        xe = std::min(xe, width_);
        ye = std::min(ye, height_);
        const float inv = 1.0f / std::max(feather, 1e-3f);
        // Distances change by at most about one per pixel, so one look at a block's centre tells
        // whether the whole block lies outside the shape (skip it) or inside (no per-pixel test).
        constexpr int kBlock = 8;
        const float reach = static_cast<float>(kBlock) * 0.7072f * 1.5f + 0.5f * feather;
        for (int by = ys; by < ye; by += kBlock) {
            for (int bx = xs; bx < xe; bx += kBlock) {
                int bxe = std::min(bx + kBlock, xe), bye = std::min(by + kBlock, ye);
                Vec2 mid{static_cast<float>(bx + bxe) * 0.5f, static_cast<float>(by + bye) * 0.5f};
                float dm = shape(mid);
                if (dm > reach) {
                    continue;
                }
                const bool solid = dm < -reach;
                for (int y = by; y < bye; ++y) {
                    for (int x = bx; x < bxe; ++x) {
                        Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                        float cov = solid ? 1.0f : std::clamp(0.5f - shape(p) * inv, 0.0f, 1.0f);
                        if (cov > 0.0f) {
                            visit(x, y, p, cov);
                        }
                    }
                }
            }
        }
    }

    int width_;
    int height_;
    std::vector<float> data_;
};

} // namespace sl::art
