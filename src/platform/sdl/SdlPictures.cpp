#include "platform/sdl/SdlPictures.h"

#include "platform/Log.h"

#include <SDL.h>

namespace sl {

void SdlPictures::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlPictures::SdlPictures(SDL_Renderer* renderer, PictureSource source)
    : renderer_(renderer), source_(std::move(source)) {}

SdlPictures::~SdlPictures() = default;

const SdlPictures::Texture* SdlPictures::find(std::string_view name) {
    if (name.empty())
        return nullptr;
    if (auto found = textures_.find(name); found != textures_.end())
        return &found->second.texture;
    if (missing_.contains(name))
        return nullptr;
    std::optional<RgbaPicture> picture = source_ ? source_(name) : std::nullopt;
    auto owned = picture ? upload(*picture) : nullptr;
    if (!owned) {
        Log::get().warn("No picture named \"{}\": it is not drawn", name);
        missing_.emplace(name);
        return nullptr;
    }
    Entry entry;
    entry.texture = {owned.get(), picture->width, picture->height};
    entry.owned = std::move(owned);
    return &textures_.emplace(std::string(name), std::move(entry)).first->second.texture;
}

std::unique_ptr<SDL_Texture, SdlPictures::DestroyTexture>
SdlPictures::upload(const RgbaPicture& picture) const {
    const std::size_t expected = static_cast<std::size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected)
        return nullptr;
    // Uploaded in the renderer's own order of channels, so drawing never converts per frame.
    std::unique_ptr<SDL_Texture, DestroyTexture> texture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
    if (!texture) {
        Log::get().error("Could not make a texture: {}", SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> converted(expected);
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                      picture.width * 4, SDL_PIXELFORMAT_ARGB8888, converted.data(), picture.width * 4);
    SDL_UpdateTexture(texture.get(), nullptr, converted.data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace sl
