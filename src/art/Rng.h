#pragma once

#include <cstdint>

namespace sl::art {

// A tiny fixed-seed generator for sprinkles, crumbs and stars, so every picture is the same every run.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761U + 0x6D2B79F5U) {}

    // Uniform in [0, 1).
    float next() {
        state_ = state_ * 1664525U + 1013904223U;
        std::uint32_t x = state_ ^ (state_ >> 15);
        return static_cast<float>(x >> 8) / static_cast<float>(1U << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

} // namespace sl::art
