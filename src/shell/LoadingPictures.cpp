#include "shell/LoadingPictures.h"

#include "platform/Random.h"

namespace sl {

LoadingPictures::LoadingPictures(Random& presentation) : presentation_(presentation) {
    Draw();
}

void LoadingPictures::Draw() {
    for (int& shown : shown_) {
        int next = presentation_.range(0, kPictures);
        while (next == shown)
            next = presentation_.range(0, kPictures);
        shown = next;
    }
}

std::string LoadingPictures::pictureName(int place) const {
    return "Img/Loading/loading_" + std::to_string(picture(place));
}

std::string LoadingPictures::tipKey() const {
    return "LOADINGTEXT" + std::to_string(picture(0) + 1);
}

} // namespace sl
