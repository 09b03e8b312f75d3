/*
 * Opens an SDL window with a renderer and translates between the three coordinate systems around
 * it: window points, output pixels and the reference screen. Events arrive in points, so
 * windowToScreen scales them to pixels before the letterbox maps them, and screenToWindow takes
 * the same steps backwards. Both sizes are asked of SDL on every call, so a resize needs no update
 * here. Frames are drawn through the renderer, then shown by present or read back by savePng.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/Camera.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>

namespace sl {

void SdlWindow::DestroyWindow::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlWindow::DestroyRenderer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlWindow::SdlWindow() : SdlWindow(Options{}) {}

SdlWindow::SdlWindow(const Options& options) {
    const bool software = options.software || SdlSystem::offscreen();
    // Drawn in software: the window's pixels stay plain memory, with no GPU driver loaded behind them.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        throw SdlError("Could not open the game window");
    SDL_SetWindowMinimumSize(window_.get(), 135, 240);
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // Vsync is asked for only with the accelerated renderer.
    if (options.vsync && !software)
        flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    // The retry passes the software flag alone, so a vsync request is dropped with the accelerated
    // renderer.
    if (!renderer_ && !software) // no accelerated renderer here: draw in software rather than not at all
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_)
        throw SdlError("Could not create the window's renderer");
    // This covers fills and lines, whose alpha would otherwise be ignored; textures carry a blend
    // mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

// Members are destroyed in reverse order of declaration, so the renderer goes before the window it
// draws to.
SdlWindow::~SdlWindow() = default;

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Letterbox SdlWindow::letterbox() const {
    return Letterbox(Camera::kReferenceSize, outputSize());
}

Vec2 SdlWindow::windowToScreen(Vec2 windowPoint) const {
    const Vec2 points = windowSize();
    const Vec2 pixels = outputSize();
    // A window 540 points wide with 1080 pixels of output gives a scale of 2, so x 100 becomes
    // pixel 200. A size of zero falls back to a scale of 1 instead of dividing by zero.
    const float sx = points.x > 0 ? pixels.x / points.x : 1;
    const float sy = points.y > 0 ? pixels.y / points.y : 1;
    return letterbox().toContent({windowPoint.x * sx, windowPoint.y * sy});
}

Vec2 SdlWindow::screenToWindow(Vec2 screen) const {
    // The letterbox works in output pixels, so it has to be applied before the scale to points,
    // which is 0.5 for 1080 pixels over 540 points.
    const Vec2 output = letterbox().toArea(screen);
    const Vec2 points = windowSize();
    const Vec2 pixels = outputSize();
    const float sx = pixels.x > 0 ? points.x / pixels.x : 1;
    const float sy = pixels.y > 0 ? points.y / pixels.y : 1;
    return {output.x * sx, output.y * sy};
}

void SdlWindow::pushMouse(Mouse action, Vec2 windowPoint) const {
    const int x = static_cast<int>(std::lround(windowPoint.x));
    const int y = static_cast<int>(std::lround(windowPoint.y));
    // Zeroed first, so the fields not set below, such as the relative motion, are 0 rather than
    // leftovers.
    SDL_Event event{};
    if (action == Mouse::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window_.get());
        event.motion.x = x;
        event.motion.y = y;
        // Marks the left button as held, which makes the motion a drag rather than a hover.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.type = action == Mouse::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window_.get());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = action == Mouse::Press ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

bool SdlWindow::vsync() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // Read from the renderer itself, so the answer reflects what was created, not what Options
    // asked for.
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlWindow::resize(int width, int height) {
    SDL_SetWindowSize(window_.get(), width, height);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_.get());
}

void SdlWindow::savePng(const std::filesystem::path& file) const {
    const Vec2 size = outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface)
        throw SdlError("Could not make room for the screenshot");
    // The surface has the same format as the read, and its pitch is passed along because a row may
    // take more bytes than its pixels need.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0)
        throw SdlError("Could not read the window's pixels");
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        throw SdlError("Could not write the screenshot " + file.string());
}

} // namespace sl
