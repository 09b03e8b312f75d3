#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The world map: the four section pictures "Img/map/map1"…"map4" (540 × 1280, the road passing
// the 13 level buttons of the section) and the map's own pieces "Map/" + button/<set>/<type>
// (set 1 played or current, set 2 not yet played; type 1..9 from the level list), stars/<0..3>,
// avatar, cloud, current, event.
class MapPainter {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 1280;
    static constexpr int kSections = 4;
    static constexpr int kButtonTypes = 9;

    struct Point {
        int x;
        int y;
    };
    // The 52 level button places of the four-section cycle (x, y in section pixels, y from the top
    // of a 720-wide section), as the map's button table lists them.
    static std::span<const Point> buttonPlaces();

    static std::optional<Image> section(int m);
    // Names after "Map/".
    static std::span<const std::string_view> pieceNames();
    static std::optional<Image> piece(std::string_view name);
};

} // namespace sl::art
