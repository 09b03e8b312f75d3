#include "platform/sdl/ArtPictures.h"

#include "art/PictureLibrary.h"
#include "platform/sdl/BoardPictureNames.h"

namespace sl {

PictureSource artPictures() {
    return [](std::string_view name) -> std::optional<RgbaPicture> {
        std::optional<art::Image> image = art::drawPicture(name);
        if (!image) {
            const std::string translated = artNameOfBoardPicture(name);
            if (!translated.empty())
                image = art::drawPicture(translated);
        }
        if (!image)
            return std::nullopt;
        return RgbaPicture{image->width(), image->height(), std::move(image->pixels())};
    };
}

} // namespace sl
