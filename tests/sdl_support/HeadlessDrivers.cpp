// The window tests run without a display or a sound device: SDL's offscreen video and dummy audio
// drivers are chosen before any test starts, unless the caller chose others.
#include <cstdlib>

namespace {

const bool kHeadlessDrivers = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

} // namespace

// System libraries SDL loads with dlopen (fonts, drivers) keep memory to the end of the process and
// are unloaded before the leak check, so their reports cannot be attributed. Leak checking stays on
// for every other test program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
