/*
 * Renders strings into textures through the font library and caches them by text, size, colour and
 * wrap width. A find that hits stamps the entry with the current frame number, while a miss
 * renders, uploads and stores a new one. endFrame advances that number and drops entries with too
 * old a stamp, so it belongs once in each frame.
 */
#include "platform/sdl/SdlTexts.h"

#include "platform/Log.h"
#include "platform/sdl/FontBook.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace sl {

void SdlTexts::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTexts::SdlTexts(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTexts::~SdlTexts() = default;

const SdlTexts::Texture* SdlTexts::find(const std::string& text, int pixelSize, Colour colour,
                                        int wrapWidth) {
    if (text.empty())
        return nullptr;
    // Alpha stays out of the key, so a fading text keeps one texture: {255, 128, 0} packs to
    // 0xFF8000 at any alpha.
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    Key key{text, pixelSize, rgb, wrapWidth};
    if (auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.texture;
    }
    TTF_Font* font = fonts_.fontFor(text, pixelSize);
    const SDL_Color ink{colour.r, colour.g, colour.b, 255};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink,
                                       static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0)),
        SDL_FreeSurface);
    if (!surface) {
        Log::get().warn("Could not set the text \"{}\": {}", text, SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SDL_Texture, DestroyTexture> texture(
        SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry entry;
    entry.texture = {texture.get(), surface->w, surface->h};
    entry.owned = std::move(texture);
    entry.lastUsed = frame_;
    // Map entries do not move when others are inserted, so the returned pointer holds until
    // endFrame erases this entry.
    return &textures_.emplace(std::move(key), std::move(entry)).first->second.texture;
}

// A texture last used in frame 10 stays while frame_ is at most 190 and goes at 191.
void SdlTexts::endFrame() {
    ++frame_;
    std::erase_if(textures_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace sl
