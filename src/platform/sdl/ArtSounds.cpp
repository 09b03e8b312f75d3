/*
 * Supplies a SoundSource made of two functions, one that synthesises a clip by name and one that
 * only says whether the name exists; both treat names starting with "music/" as tracks and the
 * rest as plain sounds.
 */
#include "platform/sdl/ArtSounds.h"

#include "art/MusicComposer.h"
#include "art/SoundLibrary.h"

#include <charconv>
#include <string_view>

namespace sl {
namespace {

constexpr std::string_view kMusicPrefix = "music/";

std::optional<SoundClip> toClip(std::optional<art::Sound> sound) {
    if (!sound)
        return std::nullopt;
    return SoundClip{sound->sampleRate, sound->channels, std::move(sound->samples)};
}

// The track index of a "music/<index>" name; nothing for any other name, -1 for a bad index.
std::optional<int> trackIndex(std::string_view name) {
    if (!name.starts_with(kMusicPrefix))
        return std::nullopt;
    const std::string_view digits = name.substr(kMusicPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest must be a number: "music/3" gives 3, while "music/3x" and "music/" give -1.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return -1;
    return index;
}

} // namespace

SoundSource artSounds() {
    return {[](std::string_view name, std::stop_token stop) -> std::optional<SoundClip> {
                // A bad index is still a value, so -1 goes to the music side and is not looked up
                // as a sound.
                if (const std::optional<int> track = trackIndex(name))
                    return toClip(art::synthesizeMusic(*track, std::move(stop)));
                return toClip(art::synthesizeSound(name));
            },
            [](std::string_view name) {
                if (const std::optional<int> track = trackIndex(name))
                    return art::MusicComposer::has(*track);
                return art::SoundLibrary::has(name);
            }};
}

} // namespace sl
