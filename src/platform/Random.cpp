/*
 * Advances a four-word state by one step per draw and takes integers and floats from the upper
 * bits of the result.
 */
#include "platform/Random.h"

namespace sl {

namespace {

std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

// Spreads one seed over four words. Successive splitMix results differ, so the state cannot become
// all zero, which next() would never leave.
void Random::reseed(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitMix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    // An empty range returns without a draw, so the sequence does not move on.
    if (hi <= lo)
        return lo;
    // Widened before subtracting, as hi - lo can overflow an int. For range(10, 16) the span is 6,
    // and top bits of 0x80000000 pick 3, giving 13.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Multiply-shift of the top 32 bits: spans here are at most 2^32, and it costs no division.
    const std::uint64_t pick = ((next() >> 32) * span) >> 32;
    return static_cast<int>(lo + static_cast<std::int64_t>(pick));
}

float Random::value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216,
    // still below 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

float Random::range(float lo, float hi) {
    return hi <= lo ? lo : lo + (hi - lo) * value();
}

} // namespace sl
