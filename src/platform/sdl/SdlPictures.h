#pragma once

#include "platform/sdl/PictureSource.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

// The renderer's textures of named pictures, each drawn once by the picture source and kept. A name
// the source has no picture for is logged once, remembered (so a test can fail on it) and drawn as
// nothing from then on.
class SdlPictures final {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SdlPictures(SDL_Renderer* renderer, PictureSource source);
    ~SdlPictures();
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    // The texture of a name, or nullptr when the name has no picture.
    const Texture* find(std::string_view name);

    // Every name asked for that has no picture, in name order.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    std::size_t loadedCount() const { return textures_.size(); }

  private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, DestroyTexture> owned;
        Texture texture;
    };

    std::unique_ptr<SDL_Texture, DestroyTexture> upload(const RgbaPicture& picture) const;

    SDL_Renderer* renderer_;
    PictureSource source_;
    std::map<std::string, Entry, std::less<>> textures_;
    std::set<std::string, std::less<>> missing_;
};

} // namespace sl
