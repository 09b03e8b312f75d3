#pragma once

#include "platform/sdl/SoundSource.h"

namespace sl {

// The game's own sounds, synthesised by the art room: every sound by its clip name, and the music
// tracks as "music/<index>". It knows its names without synthesising them, and stops composing a track
// when asked to, so the mixer makes the tracks in the background.
SoundSource artSounds();

} // namespace sl
