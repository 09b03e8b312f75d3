#pragma once

#include <cstdint>

namespace sl {

// SDL's video and event subsystems and the font library, up for as long as this lives. SDL counts
// its initialisations, so several can live at once (a test per window) and the last one out shuts
// everything down. Audio is the mixer's business (SdlAudio).
class SdlSystem final {
  public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // SDL's offscreen driver (no display; tests, screenshots).
    static bool offscreen();
    // Chooses SDL's offscreen video and dummy audio drivers, before SDL starts: no display or sound
    // device needed.
    static void useOffscreenDrivers();

  private:
    std::uint32_t subsystems_;
};

} // namespace sl
