#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace sl {

// A synthesised sound: interleaved 16-bit samples.
struct SoundClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

// Makes the sound or music track of a name, or nothing when there is no such sound.
using SoundSource = std::function<std::optional<SoundClip>(std::string_view name)>;

} // namespace sl
