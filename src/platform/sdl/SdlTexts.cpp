/*
 * Turns a text into a cached texture on the first find and returns the cached one on later calls
 * with the same key. A miss runs fitted, which breaks and sizes the lines with measures from the
 * FontBook, then renders them to a surface and uploads that to the renderer. Each find stamps its
 * entry with frame_, and endFrame advances that counter and drops stale entries.
 */
#include "platform/sdl/SdlTexts.h"

#include "platform/Log.h"
#include "platform/TextFit.h"
#include "platform/sdl/FontBook.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string_view>

namespace sl {

void SdlTexts::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTexts::SdlTexts(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTexts::~SdlTexts() = default;

std::pair<std::string, int> SdlTexts::fitted(const std::string& text, int pixelSize, Box box, bool& cut) {
    cut = false;
    if (box.width <= 0)
        return {text, pixelSize};
    const TextFit::Font font{
        .width =
            [this, &text](std::string_view line, int size) {
                int w = 0, h = 0;
                // The font is picked by the whole text rather than this line, so the lines are
                // measured in the font that find later renders them with.
                TTF_SizeUTF8(fonts_.fontFor(text, size), std::string(line).c_str(), &w, &h);
                return w;
            },
        .lineHeight = [this, &text](int size) { return TTF_FontHeight(fonts_.fontFor(text, size)); },
        .lineSkip = [this, &text](int size) { return TTF_FontLineSkip(fonts_.fontFor(text, size)); },
    };
    const TextFit::Result fit = TextFit::Fit(text, box.width, box.height, pixelSize, box.leastSize, font);
    cut = fit.cut;
    return {fit.joined(), fit.pixelSize};
}

const SdlTexts::Texture* SdlTexts::find(const std::string& text, int pixelSize, Colour colour, Box box) {
    if (text.empty())
        return nullptr;
    // Alpha stays out of the key, so texts differing only in alpha share one texture. For example
    // r 255, g 128, b 0 packs to 0xFF8000.
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    Key key{text, pixelSize, rgb, box.width, box.height, box.leastSize};
    if (auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.texture;
    }
    bool cut = false;
    const auto [lines, size] = fitted(text, pixelSize, box, cut);
    if (lines.empty())
        return nullptr;
    TTF_Font* font = fonts_.fontFor(text, size);
    const SDL_Color ink{colour.r, colour.g, colour.b, 255};
    // Wrapped at line feeds only: the lines are already as they fit.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), ink, 0), SDL_FreeSurface);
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
    // The raw pointer is copied before the move below, which leaves the local owner null.
    entry.texture = {texture.get(), surface->w, surface->h, size, cut};
    entry.owned = std::move(texture);
    entry.lastUsed = frame_;
    // Map elements do not move when others are added, so the returned pointer holds until endFrame
    // erases its entry.
    return &textures_.emplace(std::move(key), std::move(entry)).first->second.texture;
}

void SdlTexts::endFrame() {
    ++frame_;
    // An entry last used in frame 10 stays while frame_ is 190 (a difference of 180) and goes at
    // 191.
    std::erase_if(textures_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace sl
