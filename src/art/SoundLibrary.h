#pragma once

#include "art/Sound.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The game's sound effects, synthesised: one recipe per sound key of the "Audio" table (pops for
// candies rising in pitch with the cascade, chimes for rewards, whooshes for panels, knocks and
// cracks for blockers, sung "ooh"s for the praise words). 44100 Hz mono; mostly under 0.6 s.
class SoundLibrary {
  public:
    static std::span<const std::string_view> keys();
    // Whether a key (or clip file name) has a recipe, without synthesising it.
    static bool has(std::string_view key);
    // The clip of a sound key; "Audio/" in front and ".mp3" at the end are ignored, so a clip's
    // file name works too. Nothing for an unknown key.
    static std::optional<Sound> synthesize(std::string_view key);
};

std::optional<Sound> synthesizeSound(std::string_view key);

} // namespace sl::art
