#pragma once

#include <array>
#include <string>

namespace sl {

class Random;

// The two pictures of the loading screen. Each place draws one of four pictures, drawn again until it
// differs from the one that place showed last, so two loading screens in a row never show the same
// picture in the same place.
class LoadingPictures final {
  public:
    static constexpr int kPlaces = 2;
    static constexpr int kPictures = 4;

    // Draws the first pair from the presentation source.
    explicit LoadingPictures(Random& presentation);

    void Draw();
    // 0 … 3 in each place.
    int picture(int place) const { return shown_.at(static_cast<std::size_t>(place)); }
    // The picture's name ("Candy/G").
    std::string pictureName(int place) const;
    // The tip beside the pictures: "LOADINGTEXT" + (first picture + 1).
    std::string tipKey() const;

  private:
    Random& presentation_;
    std::array<int, kPlaces> shown_{-1, -1};
};

} // namespace sl
