// A program sees every room, but SDL only through the window room.
#include "SDL_image.h"
#include "common/Options.h"
#include "window/WindowGame.h"

#include <CLI/CLI.hpp>
