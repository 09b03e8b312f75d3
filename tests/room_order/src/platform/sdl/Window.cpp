// A backend that reads the game's tables.
#include "art/Canvas.h"
#include "data/DataTable.h"
#include "platform/local/LocalAdService.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
