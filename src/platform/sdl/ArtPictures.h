#pragma once

#include "platform/sdl/PictureSource.h"

namespace sl {

// The game's own pictures, drawn by the art room, by their names.
PictureSource artPictures();

} // namespace sl
