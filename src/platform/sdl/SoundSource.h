#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

namespace sl {

// A synthesised sound: interleaved 16-bit samples.
struct SoundClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

// Where the mixer's clips come from. `make` gives the sound or music track of a name, or nothing when
// there is no such sound; it may be called off the main thread and may give up (nothing) once `stop` is
// requested. `has` tells whether a name has a clip without making it; a source without it is asked to
// make the clip instead, so its tracks are made on the spot rather than in the background.
struct SoundSource {
    using Make = std::function<std::optional<SoundClip>(std::string_view name, std::stop_token stop)>;
    using Has = std::function<bool(std::string_view name)>;

    SoundSource() = default;
    SoundSource(Make makeClip, Has hasClip) : make(std::move(makeClip)), has(std::move(hasClip)) {}
    // A plain maker of clips by name (tests' tones), which cannot be stopped.
    template <class F>
    requires std::invocable<F&, std::string_view> &&
        std::convertible_to<std::invoke_result_t<F&, std::string_view>, std::optional<SoundClip>>
        SoundSource(F makeClip) // NOLINT(google-explicit-constructor): a maker is a source
        : make([makeClip = std::move(makeClip)](std::string_view name, const std::stop_token&) mutable {
              return std::optional<SoundClip>(makeClip(name));
          }) {}

    explicit operator bool() const { return static_cast<bool>(make); }

    Make make;
    Has has;
};

} // namespace sl
