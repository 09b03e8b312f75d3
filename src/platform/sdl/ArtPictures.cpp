/*
 * Wraps the art library's drawing as a PictureSource; an undrawn name gives nullopt, and the local
 * image gives up its pixels.
 */
#include "platform/sdl/ArtPictures.h"

#include "art/PictureLibrary.h"

namespace sl {

PictureSource artPictures() {
    return [](std::string_view name) -> std::optional<RgbaPicture> {
        std::optional<art::Image> image = art::drawPicture(name);
        if (!image)
            return std::nullopt;
        return RgbaPicture{image->width(), image->height(), std::move(image->pixels())};
    };
}

} // namespace sl
