#pragma once

#include "platform/Colour.h"
#include "platform/sdl/ArtPictures.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace sl::test {

// Flat test pictures by name ("Test/red" …), 96 × 96 unless the name says "wide" (192 × 96); any
// other name goes to the game's own pictures.
inline PictureSource testPictures() {
    return [art = artPictures()](std::string_view name) -> std::optional<RgbaPicture> {
        static const std::map<std::string, Colour, std::less<>> colours{
            {"Test/red", {255, 0, 0, 255}},    {"Test/green", {0, 255, 0, 255}},
            {"Test/blue", {0, 0, 255, 255}},   {"Test/white", {255, 255, 255, 255}},
            {"Test/wide", {255, 255, 0, 255}}, {"Test/black", {0, 0, 0, 255}}};
        if (name == "Test/corner") { // clear but for a red top-left quarter: drawn from its covered part
            RgbaPicture picture{96, 96, std::vector<std::uint8_t>(96 * 96 * 4, 0)};
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    picture.pixels[(y * 96 + x) * 4] = 255;
                    picture.pixels[(y * 96 + x) * 4 + 3] = 255;
                }
            return picture;
        }
        const auto found = colours.find(name);
        if (found == colours.end())
            return art(name);
        RgbaPicture picture;
        picture.width = name == "Test/wide" ? 192 : 96;
        picture.height = 96;
        for (int i = 0; i < picture.width * picture.height; ++i)
            picture.pixels.insert(picture.pixels.end(),
                                  {found->second.r, found->second.g, found->second.b, found->second.a});
        return picture;
    };
}

// A software-drawn 540 × 960 window under SDL's offscreen driver with a renderer on it.
class SdlFixture : public ::testing::Test {
  protected:
    SdlFixture() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        sdl = std::make_unique<SdlSystem>();
        SdlWindow::Options options;
        options.software = true;
        window = std::make_unique<SdlWindow>(options);
        fonts = std::make_shared<FontBook>();
        renderer = std::make_unique<SdlRenderer>(window->renderer(), testPictures(), fonts);
        renderer->background = {0, 0, 0, 255};
    }

    // The drawn pixel at an output point (read before the frame is presented).
    Colour pixel(int x, int y) const {
        std::uint8_t rgba[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    // Keeps the frame for people to look at.
    void saveScreenshot(const std::string& name) const {
        const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        window->savePng(folder / (name + ".png"));
    }

    std::unique_ptr<SdlSystem> sdl;
    std::unique_ptr<SdlWindow> window;
    std::shared_ptr<FontBook> fonts;
    std::unique_ptr<SdlRenderer> renderer;
};

// A left-button mouse event as a window receives it: a press, a release, or a motion with the button
// held. `which` tells a mouse from a touch SDL turned into one (SDL_TOUCH_MOUSEID).
inline void pushMouse(Uint32 type, int x, int y, Uint32 windowId = 0, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = windowId;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = windowId;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
    }
    SDL_PushEvent(&event);
}

inline bool near(Colour actual, Colour expected, int tolerance = 8) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

inline std::string describe(Colour c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

} // namespace sl::test
