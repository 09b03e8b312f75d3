/*
 * Starts SDL's video and event subsystems, then SDL_ttf, for the lifetime of the object, and takes
 * them down in reverse order.
 */
#include "platform/sdl/SdlSystem.h"

#include "platform/sdl/SdlError.h"

#include <SDL_ttf.h>
#include <cstdlib>
#include <string_view>

namespace sl {

SdlSystem::SdlSystem() : subsystems_(SDL_INIT_VIDEO | SDL_INIT_EVENTS) {
    // A portrait phone game: no screensaver rules, and the window keeps its own letterbox.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(subsystems_) != 0)
        throw SdlError("Could not start SDL's video");
    if (TTF_Init() != 0) {
        // A constructor that throws gets no destructor call, so the subsystems started above are
        // given back here.
        SDL_QuitSubSystem(subsystems_);
        throw SdlError("Could not start the font library");
    }
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

bool SdlSystem::offscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "offscreen";
}

void SdlSystem::useOffscreenDrivers() {
    // The last argument overwrites a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace sl
