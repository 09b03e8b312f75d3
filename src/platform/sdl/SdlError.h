#pragma once

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace sl {

// A failure of SDL or one of its libraries: what we were doing, then SDL's own reason.
class SdlError : public std::runtime_error {
  public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace sl
