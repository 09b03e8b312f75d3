#pragma once

#include "platform/sdl/SoundSource.h"

namespace sl {

// The game's own sounds, synthesised by the art room: every sound by its clip name, and the music
// tracks as "music/<index>".
SoundSource artSounds();

} // namespace sl
