/*
 * Times each frame in milliseconds and, without vsync, sleeps off what remains.
 */
#include "platform/sdl/SdlFramePacer.h"

#include <SDL.h>

namespace sl {

void SdlFramePacer::beginFrame() {
    began_ = SDL_GetTicks64();
}

void SdlFramePacer::endFrame() const {
    const std::uint64_t took = SDL_GetTicks64() - began_;
    // The test keeps the unsigned subtraction from wrapping; 5 ms taken leaves 11 to sleep.
    if (!vsync_ && took < kFrameMilliseconds)
        SDL_Delay(static_cast<Uint32>(kFrameMilliseconds - took));
}

} // namespace sl
