#pragma once

#include "art/Sound.h"

#include <optional>
#include <stop_token>

namespace sl::art {

// The music tracks by the music player's index: 0 level track A, 1 map, 2 win, 3 boss, 4 lose,
// 5 level track B, 7 title (6 is not used and gives nothing). Each is a few bars of chords, bass,
// melody and light drums, 44100 Hz stereo, 10–20 s long, and loops seamlessly: notes that ring past
// the end are wrapped round to the start, so the last sample leads straight into the first.
//
// Composing a track takes a good part of a second, so players make it off their main thread: a stop
// asked for through `stop` ends the work within a bar, giving nothing.
class MusicComposer {
  public:
    static constexpr int kTracks = 8;
    static bool has(int index);
    static std::optional<Sound> compose(int index, std::stop_token stop = {});
};

std::optional<Sound> synthesizeMusic(int index, std::stop_token stop = {});

} // namespace sl::art
