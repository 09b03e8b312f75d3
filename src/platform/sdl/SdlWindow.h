#pragma once

#include "platform/Geometry.h"
#include "platform/Letterbox.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace sl {

// The game's window and its renderer: portrait 540 × 960 by default, resizable, high-DPI aware, with
// vsync. The game always sees the 540 × 960 reference screen; the window letterboxes it into
// whatever size it has, in real pixels (twice as many on a high-DPI display).
class SdlWindow final {
  public:
    struct Options {
        std::string title = "Sugarlane";
        int width = 540;
        int height = 960;
        bool vsync = true;
        // SDL's software renderer whatever the display offers: the same pixels on every machine
        // (tests and screenshots). Chosen by itself under the offscreen driver.
        bool software = false;
    };

    // Needs a live SdlSystem. Throws SdlError when no window or renderer can be made.
    SdlWindow();
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    // The window's size in the units its events use (points), and in drawn pixels.
    Vec2 windowSize() const;
    Vec2 outputSize() const;
    // The reference screen's place in the drawn pixels.
    Letterbox letterbox() const;
    // A point of a window event (points) on the reference screen (pixels, origin top left).
    Vec2 windowToScreen(Vec2 windowPoint) const;
    // The way back: a reference screen point as a window point.
    Vec2 screenToWindow(Vec2 screen) const;

    // The left mouse button as this window's events bring it: pressed, moved while held, released.
    enum class Mouse { Press, Move, Release };
    // Queues a left-button event at a window point (points, rounded to whole ones), as if the
    // player's mouse had made it.
    void pushMouse(Mouse action, Vec2 windowPoint) const;

    // Whether present waits for the display's refresh.
    bool vsync() const;

    void resize(int width, int height);
    void present();

    // Saves what was drawn since the last present as a PNG (the whole window, bars included).
    // Throws SdlError when the pixels cannot be read or the file not written.
    void savePng(const std::filesystem::path& file) const;

  private:
    struct DestroyWindow {
        void operator()(SDL_Window* window) const;
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* renderer) const;
    };

    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
};

} // namespace sl
