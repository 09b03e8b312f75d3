#pragma once

#include <nlohmann/json.hpp>

namespace sl {

class Game;

// What the player holds, to tell what an action granted: gold, the eight boosters, lives, seconds
// of infinite lives, the backpack's life items, the second currency and the ads-free flag.
struct Inventory {
    int gold = 0;
    int boosters[8] = {};
    int lives = 0;
    int infiniteSeconds = 0;
    int love1 = 0;
    int love5 = 0;
    int secondCurrency = 0;
    int adsFree = 0;

    static Inventory Of(Game& game);
    // What `after` holds more than `before`, as a list of {"name", "count"} objects.
    static nlohmann::ordered_json Granted(const Inventory& before, const Inventory& after);
};

} // namespace sl
