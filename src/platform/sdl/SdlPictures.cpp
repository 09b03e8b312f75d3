/*
 * Makes textures of named pictures on first request and keeps them, each with a few resized
 * copies. find() looks in the kept pictures, then among the names known to fail, and asks the
 * source last; upload() trims the pixels and makes the texture. scaledCopy() later has scale()
 * draw that texture at another size. Drawing relies on the texture resting with blending on, so
 * scale() puts that back after its copy. The frame counter stamps each use of a copy and so
 * decides which size may be replaced.
 */
#include "platform/sdl/SdlPictures.h"

#include "platform/Log.h"

#include <SDL.h>
#include <algorithm>

namespace sl {

void SdlPictures::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlPictures::SdlPictures(SDL_Renderer* renderer, PictureSource source)
    : renderer_(renderer), source_(std::move(source)) {}

SdlPictures::~SdlPictures() = default;

// A source without the name and a failed upload end the same way: the name goes into missing_ and
// is not tried again. The returned pointer stays valid while this object lives, since the map
// holds each picture by unique_ptr and nothing is erased from it.
SdlPictures::Picture* SdlPictures::find(std::string_view name) {
    if (name.empty())
        return nullptr;
    if (auto found = pictures_.find(name); found != pictures_.end())
        return found->second.get();
    if (missing_.contains(name))
        return nullptr;
    std::optional<RgbaPicture> drawn = source_ ? source_(name) : std::nullopt;
    std::unique_ptr<Picture> picture = drawn ? upload(*drawn) : nullptr;
    if (!picture) {
        Log::get().warn("No picture named \"{}\": it is not drawn", name);
        missing_.emplace(name);
        return nullptr;
    }
    return pictures_.emplace(std::string(name), std::move(picture)).first->second.get();
}

std::unique_ptr<SdlPictures::Picture> SdlPictures::upload(const RgbaPicture& drawn) const {
    const int w = drawn.width, h = drawn.height;
    const std::size_t expected = static_cast<std::size_t>(w) * h * 4;
    if (w <= 0 || h <= 0 || drawn.pixels.size() != expected)
        return nullptr;
    auto picture = std::make_unique<Picture>();
    picture->width = w;
    picture->height = h;
    // The bounds start inside out, so the first covered pixel sets all four, and right stays -1
    // when there is none. With ink in columns 3 to 6 the texture is 6 - 3 + 1 = 4 pixels wide.
    int left = w, top = h, right = -1, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t alpha = drawn.pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
            opaque = opaque && alpha == 255;
            if (alpha == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    picture->opaque = opaque;
    if (right < 0)
        return picture; // nothing to draw: a picture all the same, with no texture
    picture->left = left;
    picture->top = top;
    picture->textureWidth = right - left + 1;
    picture->textureHeight = bottom - top + 1;
    // Uploaded in the renderer's own order of channels, so drawing never converts per frame.
    OwnedTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           picture->textureWidth, picture->textureHeight));
    if (!texture) {
        Log::get().error("Could not make a texture: {}", SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(picture->textureWidth) *
                                        picture->textureHeight * 4);
    // The source pointer starts at the first covered corner but steps by the whole picture's row,
    // w * 4 bytes, while the result is packed at the trimmed width.
    SDL_ConvertPixels(picture->textureWidth, picture->textureHeight, SDL_PIXELFORMAT_RGBA32,
                      drawn.pixels.data() + (static_cast<std::size_t>(top) * w + left) * 4, w * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), picture->textureWidth * 4);
    SDL_UpdateTexture(texture.get(), nullptr, converted.data(), picture->textureWidth * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    picture->texture = texture.get();
    picture->owned = std::move(texture);
    return picture;
}

SdlPictures::OwnedTexture SdlPictures::scale(const Picture& picture, int width, int height) const {
    OwnedTexture copy(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy)
        return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy.get());
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // A straight filtered copy, alpha included: blending happens when the copy is drawn.
    Uint8 alpha = 255;
    // The texture may still carry the fade of its last draw; without full alpha here that fade
    // would be baked into the copy.
    SDL_GetTextureAlphaMod(picture.texture, &alpha);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, picture.texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}

SDL_Texture* SdlPictures::scaledCopy(Picture& picture, int width, int height, bool& made) {
    made = false;
    if (width <= 0 || height <= 0)
        return nullptr;
    for (Scaled& scaled : picture.scaled) {
        if (scaled.width == width && scaled.height == height) {
            scaled.lastUsed = frame_;
            return scaled.texture.get();
        }
    }
    Scaled* slot = nullptr;
    if (picture.scaled.size() < kScaledCopies) {
        slot = &picture.scaled.emplace_back();
    } else {
        // A size drawn only while something grew or shrank gives its place to the size of now.
        auto oldest =
            std::min_element(picture.scaled.begin(), picture.scaled.end(),
                             [](const Scaled& a, const Scaled& b) { return a.lastUsed < b.lastUsed; });
        // The oldest size gives way only if it went unused in this frame and the one before: at
        // frame 10, a last use in 9 refuses and a last use in 8 is replaced. Otherwise five sizes
        // drawn every frame would keep remaking copies.
        if (frame_ - oldest->lastUsed < 2)
            return nullptr;
        slot = &*oldest;
    }
    slot->texture = scale(picture, width, height);
    slot->width = width;
    slot->height = height;
    slot->lastUsed = frame_;
    made = true;
    if (!slot->texture) {
        // An entry with no texture must not stay, or the next search for this size would match it
        // and return null without trying again.
        picture.scaled.erase(picture.scaled.begin() + (slot - picture.scaled.data()));
        return nullptr;
    }
    return slot->texture.get();
}

} // namespace sl
