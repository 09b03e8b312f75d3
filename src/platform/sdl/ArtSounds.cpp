/*
 * Answers a sound request by its name: what follows "music/" is read as a track index for the
 * composer, and other names go to the sound library.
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

} // namespace

SoundSource artSounds() {
    return [](std::string_view name) -> std::optional<SoundClip> {
        if (name.starts_with(kMusicPrefix)) {
            const std::string_view digits = name.substr(kMusicPrefix.size());
            int index = -1;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole rest must be a number: "music/3" gives 3, while "music/" and "music/3b"
            // give nothing and are not tried as sound names.
            if (error != std::errc{} || end != digits.data() + digits.size())
                return std::nullopt;
            return toClip(art::synthesizeMusic(index));
        }
        return toClip(art::synthesizeSound(name));
    };
}

} // namespace sl
