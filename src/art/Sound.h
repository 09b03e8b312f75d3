#pragma once

#include <cstdint>
#include <vector>

namespace sl::art {

// A synthesised clip: 16-bit samples at `sampleRate`, `channels` interleaved (1 mono, 2 stereo).
struct Sound {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return static_cast<double>(frames()) / static_cast<double>(sampleRate); }
};

} // namespace sl::art
