// The window composes the game on the backends, but calls SDL through them only.
#include "art/Canvas.h"
#include "platform/sdl/SdlWindow.h"
#include "shell/Game.h"
#include "window/GameView.h"

#include <SDL2/SDL.h>
