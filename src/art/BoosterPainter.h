#pragma once

#include "art/Canvas.h"
#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The booster and reward items: drawn into any canvas at a centre and size (`s` is the side of the
// square they fill), and as the reward pictures "Img/ShowIcon/boosters_icon_" + reward item id
// (284 × 200): 1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream, 6 gold, 7 a life, 8 infinite lives,
// 9 five more moves, 10 a line special, 11 a colour bomb, 12 the one-life item, 13 the five-lives item,
// 14 an hour of infinite lives.
class BoosterPainter {
  public:
    static constexpr int kRewardWidth = 284;
    static constexpr int kRewardHeight = 200;
    static constexpr int kFirstReward = 1;
    static constexpr int kLastReward = 14;
    static constexpr int kOneHour = 14;

    static std::optional<Image> reward(int itemId);
    // The items by name: "spoon", "shuffle", "brush", "dropper", "cream", "coins", "plus5", "line",
    // "bomb".
    static std::span<const std::string_view> items();
    // Draws the item of that name; false for an unknown name.
    static bool drawItem(Canvas& canvas, std::string_view name, Vec2 c, float s);
};

} // namespace sl::art
