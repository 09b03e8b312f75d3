#pragma once

#include "platform/sdl/PictureSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

// The renderer's textures of named pictures, each drawn once by the picture source and kept. A name
// the source has no picture for is logged once, remembered (so a test can fail on it) and drawn as
// nothing from then on.
//
// Transparent borders are cut off at upload (blending them costs as much as blending ink), and SDL's
// software renderer blends an unscaled copy several times faster than it scales while it
// blends, so a picture drawn at another size keeps a few copies made at the sizes it is drawn at
// (the board's cells and pieces keep theirs; a size not drawn for a while gives its place up).
class SdlPictures final {
  public:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using OwnedTexture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    struct Scaled {
        OwnedTexture texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    // A picture's texture holds only the part of it that has any coverage: `texture` is
    // textureWidth × textureHeight pixels from (left, top) of the width × height picture.
    struct Picture {
        OwnedTexture owned;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        int textureWidth = 0;
        int textureHeight = 0;
        // Every pixel fully covered: drawn as a plain copy when not faded.
        bool opaque = false;
        std::vector<Scaled> scaled;
    };

    static constexpr std::size_t kScaledCopies = 4;

    SdlPictures(SDL_Renderer* renderer, PictureSource source);
    ~SdlPictures();
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    // The picture of a name, or nullptr when the name has no picture.
    Picture* find(std::string_view name);
    // A copy of the picture at width × height, or nullptr when it keeps copies of enough other sizes
    // drawn lately (draw it scaled then). Switches the render target while it makes one: the caller
    // restores its clip rectangle when `made` comes back true.
    SDL_Texture* scaledCopy(Picture& picture, int width, int height, bool& made);
    void endFrame() { ++frame_; }

    // Every name asked for that has no picture, in name order.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    std::size_t loadedCount() const { return pictures_.size(); }

  private:
    std::unique_ptr<Picture> upload(const RgbaPicture& picture) const;
    OwnedTexture scale(const Picture& picture, int width, int height) const;

    SDL_Renderer* renderer_;
    PictureSource source_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    std::set<std::string, std::less<>> missing_;
    std::uint64_t frame_ = 0;
};

} // namespace sl
