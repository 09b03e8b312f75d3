#include "shell/LoadingPictures.h"

#include "platform/Random.h"

#include <array>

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
    // What each tip talks about: a striped candy, a wrapped candy, the colour bomb, a two-special combo.
    static constexpr std::array<const char*, kPictures> kNames{"Candy/A/skill/2", "Candy/E/skill/9",
                                                               "Candy/G", "Candy/C/skill/4"};
    return kNames.at(static_cast<std::size_t>(picture(place)));
}

std::string LoadingPictures::tipKey() const {
    return "LOADINGTEXT" + std::to_string(picture(0) + 1);
}

} // namespace sl
