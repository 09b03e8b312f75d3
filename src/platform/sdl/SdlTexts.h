#pragma once

#include "platform/Colour.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

class FontBook;

// Textures of set texts, made at the pixel size they are drawn at so they stay sharp on any window.
// A text with a box is fitted into it first (TextFit: wrapped, set smaller, at last cut short), with
// the fonts' own measures. Texts change (scores, counters), so a texture not drawn for a few seconds
// of frames is let go.
class SdlTexts final {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The size the text was set at, and whether it was cut short to fit its box.
        int pixelSize = 0;
        bool cut = false;
    };
    // The box a text is fitted into, in pixels; a width of 0 or less: no box (line feeds break only),
    // a height of 0 or less: as many lines as the text needs.
    struct Box {
        int width = 0;
        int height = 0;
        int leastSize = 1;
    };

    SdlTexts(SDL_Renderer* renderer, FontBook& fonts);
    ~SdlTexts();
    SdlTexts(const SdlTexts&) = delete;
    SdlTexts& operator=(const SdlTexts&) = delete;

    // The text set at pixelSize (or smaller, to fit its box) in the colour (its alpha is left to the
    // drawing). Nullptr for an empty text or one the font library cannot set.
    const Texture* find(const std::string& text, int pixelSize, Colour colour, Box box);

    // Ends a frame: textures unused for kKeepFrames frames go.
    void endFrame();
    std::size_t size() const { return textures_.size(); }

    static constexpr std::uint64_t kKeepFrames = 180;

  private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, DestroyTexture> owned;
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, std::uint32_t, int, int, int>;

    // The text's lines as they fit the box, and the size they are set at.
    std::pair<std::string, int> fitted(const std::string& text, int pixelSize, Box box, bool& cut);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::map<Key, Entry> textures_;
    std::uint64_t frame_ = 0;
};

} // namespace sl
