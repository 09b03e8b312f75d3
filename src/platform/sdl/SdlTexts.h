#pragma once

#include "platform/Colour.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

class FontBook;

// Textures of set texts, made at the pixel size they are drawn at so they stay sharp on any window.
// Texts change (scores, counters), so a texture not drawn for a few seconds of frames is let go.
class SdlTexts final {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SdlTexts(SDL_Renderer* renderer, FontBook& fonts);
    ~SdlTexts();
    SdlTexts(const SdlTexts&) = delete;
    SdlTexts& operator=(const SdlTexts&) = delete;

    // The text set at pixelSize in the colour (its alpha is left to the drawing), broken at line
    // feeds and, when wrapWidth is above 0, wherever a line would pass that many pixels. Nullptr for
    // an empty text or one the font library cannot set.
    const Texture* find(const std::string& text, int pixelSize, Colour colour, int wrapWidth);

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
    using Key = std::tuple<std::string, int, std::uint32_t, int>;

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::map<Key, Entry> textures_;
    std::uint64_t frame_ = 0;
};

} // namespace sl
