#pragma once

namespace sl {

class DbKeyStore;
class UserManager;

// The reward item ids shared by sign-in, lottery, daily tasks, video rewards and shop offers.
// 1 … 5 are the board boosters by booster number, 9 … 11 the pre-level boosters.
enum class RewardItem : int {
    Spoon = 1,
    Xipai = 2,
    Brush = 3,
    Dropper = 4,
    Cream = 5,
    Gold = 6,
    Lives = 7,
    InfiniteLives = 8, // in half hours
    Play1 = 9,
    Play2 = 10,
    Play3 = 11,
    Love1 = 12, // one-life item, shop only
    Love5 = 13, // five-lives item, shop only
};

// Who grants: the map's SendReward (sign-in, daily tasks, video rewards) or the shop's buyForID
// (confirmed bundles). They differ on id 6 and only the shop grants the backpack items.
enum class RewardRoute { Map, Shop };

struct RewardItems {
    // Grants n of reward item id; false (nothing granted) for an id the route does not know. Sounds
    // and the animations of the reward belong to the caller. Boosters go through buySkill at price 0,
    // so n = -1 and -2 grant the time-limited boosters.
    static bool grant(UserManager& user, DbKeyStore& db, int id, int n, RewardRoute route);
};

} // namespace sl
