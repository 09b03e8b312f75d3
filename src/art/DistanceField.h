#pragma once

#include "art/Box.h"
#include "art/Vec2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sl::art {

// A shape's distances sampled once at the pixel centres around it, so an expensive outline (a
// polygon with many corners) can be filled, outlined and shaded many times at the cost of a lookup.
// Between pixel centres the distance is interpolated; beyond the sampled margin it keeps growing with
// the distance to the sampled area.
class DistanceField {
  public:
    static constexpr int kMargin = 12;

    template <class S>
    explicit DistanceField(const S& shape) : area_(shape.box()) {
        x0_ = static_cast<int>(std::floor(area_.x0)) - kMargin;
        y0_ = static_cast<int>(std::floor(area_.y0)) - kMargin;
        width_ = static_cast<int>(std::ceil(area_.x1)) + kMargin - x0_;
        height_ = static_cast<int>(std::ceil(area_.y1)) + kMargin - y0_;
        values_.resize(static_cast<std::size_t>(width_) * height_);
        // Distances change by at most one per pixel, so blocks whose corners all lie far from the
        // edge are interpolated from their corners and only blocks near the edge are computed exactly.
        const int step = 4;
        const int cw = (width_ + step - 1) / step + 1, ch = (height_ + step - 1) / step + 1;
        std::vector<float> coarse(static_cast<std::size_t>(cw) * ch);
        auto at = [&](int x, int y) {
            return shape(Vec2{static_cast<float>(x + x0_) + 0.5f, static_cast<float>(y + y0_) + 0.5f});
        };
        for (int j = 0; j < ch; ++j) {
            for (int i = 0; i < cw; ++i) {
                coarse[static_cast<std::size_t>(j) * cw + i] = at(i * step, j * step);
            }
        }
        for (int j = 0; j + 1 < ch; ++j) {
            for (int i = 0; i + 1 < cw; ++i) {
                float d00 = coarse[static_cast<std::size_t>(j) * cw + i];
                float d10 = coarse[static_cast<std::size_t>(j) * cw + i + 1];
                float d01 = coarse[static_cast<std::size_t>(j + 1) * cw + i];
                float d11 = coarse[static_cast<std::size_t>(j + 1) * cw + i + 1];
                float nearest =
                    std::min(std::min(std::abs(d00), std::abs(d10)), std::min(std::abs(d01), std::abs(d11)));
                float farthest =
                    std::max(std::max(std::abs(d00), std::abs(d10)), std::max(std::abs(d01), std::abs(d11)));
                // One corner farther from the edge than the block is wide: the edge misses the block.
                // With every corner a block-width away, each pixel is more than a pixel from the edge,
                // so the anti-aliased rim is always computed exactly.
                bool far =
                    nearest > static_cast<float>(step) && farthest > static_cast<float>(step) * 1.42f + 0.5f;
                for (int y = j * step; y < std::min((j + 1) * step, height_); ++y) {
                    for (int x = i * step; x < std::min((i + 1) * step, width_); ++x) {
                        float v;
                        if (far) {
                            float tx = static_cast<float>(x - i * step) / step;
                            float ty = static_cast<float>(y - j * step) / step;
                            v = (d00 * (1 - tx) + d10 * tx) * (1 - ty) + (d01 * (1 - tx) + d11 * tx) * ty;
                        } else {
                            v = at(x, y);
                        }
                        values_[static_cast<std::size_t>(y) * width_ + x] = v;
                    }
                }
            }
        }
    }

    float operator()(Vec2 p) const {
        float fx = p.x - 0.5f - static_cast<float>(x0_), fy = p.y - 0.5f - static_cast<float>(y0_);
        float xf = std::floor(fx), yf = std::floor(fy);
        int xi = static_cast<int>(xf), yi = static_cast<int>(yf);
        float tx = fx - xf, ty = fy - yf;
        if (tx == 0.0f && ty == 0.0f && xi >= 0 && yi >= 0 && xi < width_ && yi < height_) {
            return values_[static_cast<std::size_t>(yi) * width_ + xi];
        }
        float top = sample(xi, yi) * (1.0f - tx) + sample(xi + 1, yi) * tx;
        float bottom = sample(xi, yi + 1) * (1.0f - tx) + sample(xi + 1, yi + 1) * tx;
        return top * (1.0f - ty) + bottom * ty;
    }
    Box box() const { return area_; }

  private:
    float sample(int x, int y) const {
        int cx = std::clamp(x, 0, width_ - 1), cy = std::clamp(y, 0, height_ - 1);
        float beyond = static_cast<float>(std::abs(x - cx) + std::abs(y - cy));
        return values_[static_cast<std::size_t>(cy) * width_ + cx] + beyond;
    }

    Box area_;
    int x0_ = 0;
    int y0_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

} // namespace sl::art
