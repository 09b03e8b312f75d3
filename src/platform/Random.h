#pragma once

#include <cstdint>

namespace sl {

// A seeded uniform source. The algorithm is our own (xoshiro256**), so a seed gives the same sequence
// on every compiler and standard library: the window and the headless runs see the same boards.
class Random final {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);

    // An integer in [lo, hi); lo when the range is empty.
    int range(int lo, int hi);
    // A float in [lo, hi).
    float range(float lo, float hi);
    // A float in [0, 1).
    float value();

    std::uint64_t next();

  private:
    std::uint64_t s_[4]{};
};

// The sources of a run: game rules draw from one, presentation (loading pictures, music choice)
// from the other, so what is shown never shifts what is played.
struct Randoms final {
    explicit Randoms(std::uint64_t seed)
        : rules(seed), presentation(seed ^ 0x9E3779B97F4A7C15ull), tasks(seed ^ 0xC2B2AE3D27D4EB4Full) {}
    Random rules;
    Random presentation;
    // The daily tasks' draws: a task drawn on the day's first start never shifts the boards.
    Random tasks;
};

} // namespace sl
